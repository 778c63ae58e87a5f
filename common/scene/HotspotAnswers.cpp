/*
 * Picks texts out of a hotspot's table row, either by the mode in hand or by a line's name. An
 * absent answer is an ordinary nullptr for the caller, while an absent name ends the program.
 */
#include "scene/HotspotAnswers.h"

#include "scene/ActionPanel.h"

#include <QtGlobal>

namespace lim {

const char *answerFor(const HotspotAnswers &row, int mode, ItemMatch match)
{
    switch (mode) {
    case ModeLook: return row.look;
    case ModeTalk: return row.talk;
    case ModeTake: return row.take;
    case ModeWalk: return row.walk;
    default: {
        // A mode that is no action counts as an item code. Without the break a later match
        // overwrites an earlier one, which is how Last wins.
        const char *text = nullptr;
        for (const ItemAnswer &a : row.items) {
            if (!a.items.contains(mode)) continue;
            text = a.text;
            if (match == ItemMatch::First) break;
        }
        return text ? text : row.anyItem;
    }
    }
}

QStringList lines(const HotspotAnswers &row, const char *name)
{
    QStringList found;
    for (const NamedText &l : row.lines)
        if (qstrcmp(l.name, name) == 0) found << QString::fromUtf8(l.text);
    if (found.isEmpty()) qFatal("hotspot %s has no line \"%s\"", row.name, name);
    return found;
}

QString line(const HotspotAnswers &row, const char *name)
{
    const QStringList found = lines(row, name);
    // qFatal does not return, so first() below has exactly one element.
    if (found.size() != 1) qFatal("hotspot %s has %d lines \"%s\", not one", row.name, int(found.size()), name);
    return found.first();
}

} // namespace lim
