#pragma once
// The restore fuzzer's two halves, one per scene episode, each built over its
// own explorer and monkey.

#include <QByteArray>

namespace fuzzrestore {

// Restores `file` into a new game of the episode with its load button and
// plays on with `actions` of the monkey's steps, its checks after each.
// Answers the faults the monkey counted; a refused file plays nothing.
long long playZari(const QByteArray &file, unsigned seed, int actions);
long long playZelvo(const QByteArray &file, unsigned seed, int actions);

} // namespace fuzzrestore
