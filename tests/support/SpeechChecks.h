#pragma once
// What the tests of reading aloud check again and again: the boxes shown from
// some point on were spoken in the same order, each as it opened and silenced
// as it closed.

#include "platform/fake/FakePlatform.h"
#include "speech/ReadAloud.h"
#include "speech/SpokenText.h"

#include <QString>

namespace speechtest {

// Keeps every box open `ms` on the manual clock, besides what the test's own
// handler does while it is open.
inline void holdBoxes(lim::fake::FakePlatform &fp, qint64 ms)
{
    fp.messages->whileOpen = [&fp, ms, inner = fp.messages->whileOpen](const lim::fake::Message &m) {
        if (inner) inner(m);
        fp.clock->advance(ms);
    };
}

// Empty when the boxes shown from `firstBox` and the utterances from
// `firstSaid` match one to one, each box held open `heldMs`.
inline QString boxesSpoken(const lim::fake::FakePlatform &fp, qsizetype firstBox, qsizetype firstSaid, qint64 heldMs)
{
    const auto &boxes = fp.messages->shown;
    const auto &said = fp.speech->said;
    if (boxes.size() - firstBox != said.size() - firstSaid)
        return QStringLiteral("%1 boxes, %2 spoken: %3")
            .arg(boxes.size() - firstBox)
            .arg(said.size() - firstSaid)
            .arg(fp.speech->texts().mid(firstSaid).join(QStringLiteral(" | ")));
    for (qsizetype i = 0; i < boxes.size() - firstBox; ++i) {
        const auto &u = said[firstSaid + i];
        if (u.text != lim::spokenText(boxes[firstBox + i].text)) return QStringLiteral("box %1 spoken as: %2").arg(i).arg(u.text);
        if (u.stoppedAt != u.saidAt + heldMs)
            return QStringLiteral("box %1 said at %2, silenced at %3").arg(i).arg(u.saidAt).arg(u.stoppedAt);
    }
    return {};
}

} // namespace speechtest
