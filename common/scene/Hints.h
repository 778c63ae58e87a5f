#pragma once
// Hints for a stuck player, written once for both scene episodes. Each
// episode keeps one table: a row per puzzle step in the order of the
// solution, with when it is done and when it can be done, and three texts
// that say more each time the player asks in the same state: where to look,
// what to use, and the exact step (whose target glows on the scene). When the
// step lies on another scene, the exact step is the way there. What each
// step gives into the case tells a game that can no longer be finished.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace lim {

// What the player does: a click in a mode or with an item on a scene's
// target (an exit by its name, "left edge" or "right edge"), an item taken
// onto another in the case, or a button of a window pressed.
struct HintStep {
    enum Kind : std::uint8_t {
        Click,
        Combine,
        Press
    } kind = Click;
    int mode = 4;    // Click: the action (walk 4) or the item code
    QString target;  // Click: the target; Combine: the item taken; Press: the button's name
    QString other{}; // Combine: the item it goes onto
};

struct HintRow {
    const char *step;           // the puzzle step, for a reader
    int scene;                  // where it is done; -1 anywhere (the case, a panel)
    std::function<bool()> done; // it is behind the player
    std::function<bool()> open; // what it needs is at hand; empty: always
    std::vector<int> needs;     // the rows (by index) that must be done before it
    const char *where, *what, *exact;
    // The exact step in the game's state now (the panel's keys differ as they stand).
    std::function<HintStep()> action;
    std::vector<int> gives{}; // the items (by code) its doing puts in the case
};

// A way between two scenes: a walk on `target` of scene `from` leads into `to`.
struct HintPassage {
    int from, to;
    const char *target;
    const char *text; // the exact step's text on the way
};

struct Hint {
    int row = -1;  // the table's row, -1 when none applies
    int level = 0; // 0 where to look, 1 what to use, 2 the exact step
    QString text;
    HintStep step;
    int scene = -1; // the scene the step is done on, -1 anywhere
};

// The way on: the row that comes next and, when the hero must first go
// elsewhere, the passage to take. It is the first move of a shortest plan
// from the scene in front that does every row not done (each in its turn
// after the rows it needs, a walk through a passage or a row one move
// each), the first such plan in the table's order. Empty when every row is
// done or none can be.
struct HintPlan {
    int row;
    const HintPassage *way; // nullptr: the row is done here
};
std::optional<HintPlan> nextMove(std::span<const HintRow> rows, std::span<const HintPassage> passages, int scene);
std::optional<int> nextRow(std::span<const HintRow> rows, std::span<const HintPassage> passages, int scene);

// The first passage on a shortest way from scene `from` to `to`; nullptr when
// there is none or they are the same.
const HintPassage *wayTo(std::span<const HintPassage> passages, int from, int to);
// How many passages that way has; -1 when there is none.
int stepsTo(std::span<const HintPassage> passages, int from, int to);

// A game that can no longer be finished, as only a file from elsewhere can
// make one: a row still needed (the last ones, and what a needed row waits
// for) that cannot be done, because an item its step wants is neither in the
// case nor given by a row that can be, or a row it waits for cannot be done.
// The first such row; -1 when the end can still be reached. Click modes from
// `firstItem` on are item codes; `codeOf` names the code of a case picture
// (a combination's two).
int lostRow(std::span<const HintRow> rows, int firstItem, const std::function<bool(int)> &holds,
            const std::function<int(const QString &)> &codeOf);
// What the player hears of such a game, after its load and when asking for a hint.
extern const char *const LostGameText;

// The hint at `level` for the scene in front.
Hint hintAt(std::span<const HintRow> rows, std::span<const HintPassage> passages, int scene, int level);

// Asked again in the same state, a hint says more; a new state starts again
// from where to look. The state is what the hint depends on: its row and the
// scene in front. Kept outside the game: asking changes nothing in it.
class HintLevels {
public:
    int next(int row, int scene);

private:
    std::optional<std::pair<int, int>> m_state;
    int m_level = 0;
};

} // namespace lim
