#pragma once
// What the reading voice is given for a text the game shows: the same words,
// shaped so that espeak-ng reads them as a person would. Words it would say
// wrong are given in its own phoneme input ([[...]]), so the text is for
// espeak-ng and no other engine.

#include <QList>
#include <QString>

namespace lim {

QString spokenText(const QString &shown);

// One row of the table of spoken forms: the words as shown, what the voice
// is given, and how that is meant to sound (in letters, the stress marked
// with an acute accent), for the check against the voice.
struct SpokenRow {
    QString shown, spoken, heard;
};
QList<SpokenRow> spokenTable();

} // namespace lim
