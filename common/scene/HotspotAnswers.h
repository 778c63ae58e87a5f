#pragma once
// A hotspot's answers as a table row: the text for look, talk, take and walk,
// and the answers to items in the hand. Both scene episodes write their scenes
// this way, so a reader can check a scene against its description row by row.

#include <QList>

namespace lim {

struct ItemAnswer {
    QList<int> items; // item codes (`CursorMode` 5 and up)
    const char *text;
};

struct HotspotAnswers {
    const char *name;
    const char *look = nullptr;
    const char *talk = nullptr;
    const char *take = nullptr;
    const char *walk = nullptr;
    QList<ItemAnswer> items = {};
    const char *anyItem = nullptr; // any item not listed above
};

// The text of the row for `mode` (an action or an item code); nullptr where
// the row has none, and the scene decides (a refusal, an action, or silence).
const char *answerFor(const HotspotAnswers &row, int mode);

} // namespace lim
