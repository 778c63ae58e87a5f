#include "scene/HotspotAnswers.h"

#include "scene/ActionPanel.h"

namespace lim {

const char *answerFor(const HotspotAnswers &row, int mode)
{
    switch (mode) {
    case ModeLook: return row.look;
    case ModeTalk: return row.talk;
    case ModeTake: return row.take;
    case ModeWalk: return row.walk;
    default:
        for (const ItemAnswer &a : row.items)
            if (a.items.contains(mode)) return a.text;
        return row.anyItem;
    }
}

} // namespace lim
