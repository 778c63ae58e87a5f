#pragma once
// A hotspot's answers as a table row: the text for look, talk, take and walk,
// the answers to items in the hand, and the texts the scene's actions on it
// show. Both scene episodes write their scenes this way, so a reader checks a
// scene against its description by reading its tables top to bottom.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace lim {

struct ItemAnswer {
    QList<int> items; // item codes (`CursorMode` 5 and up)
    const char *text;
};

// A text that an action shows, under the name the action asks for it by.
// Lines of one name are shown one after another, in the order they stand.
struct NamedText {
    const char *name;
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
    QList<NamedText> lines = {};   // what the scene's actions here show
};

// Which answer counts when two of a row's item answers list the same item:
// Episode 1 takes the first, Episode 2 the last.
enum class ItemMatch : std::uint8_t {
    First,
    Last
};

// The text of the row for `mode` (an action or an item code); nullptr where
// the row has none, and the scene decides (a refusal, an action, or silence).
const char *answerFor(const HotspotAnswers &row, int mode, ItemMatch match = ItemMatch::First);

// The row's line of that name, and every line of that name in order. A name
// the row does not have is a slip in the scene's code: the program stops.
QString line(const HotspotAnswers &row, const char *name);
QStringList lines(const HotspotAnswers &row, const char *name);

} // namespace lim
