#pragma once
// The actions of both scene episodes: their `CursorMode` values, their
// pointers, the right button's cycle through them, and the action-cursor
// panel shown beside the scene: four action icons and the case, one above the
// other, the icon of the selected action highlighted. Both episodes use these
// names; each adds its items' codes and pointers and its right-exit pointer.

#include <QFrame>
#include <cstdint>

namespace lim {

class CursorRegistry;
class IconButton;
class PictureStore;

// `CursorMode` values; 5 and up are items in the hand, 3 is never used.
enum ActionMode : std::uint8_t {
    ModeLook = 0,
    ModeTalk = 1,
    ModeTake = 2,
    ModeWalk = 4
};

// Pointer numbers of the actions and of the left exit.
enum ActionPointer {
    PointerEye = 5,
    PointerTake = 6,
    PointerTalk = 7,
    PointerLeft = 8,
    PointerGo = 9
};

// The right-click cycle: walk -> look -> take -> talk -> walk; an item in the
// hand goes back to walk.
int nextActionMode(int mode);

// The pointer of an action mode (PointerGo for walk); -1 for an item.
int actionPointer(int mode);

// Registers the six action pointers (EYE, TAKE, TALK, LEFT, GO, RIGHT) from
// `folder` (e.g. ":/ep1/cursors"); only the right-exit pointer's number differs.
void registerActionPointers(CursorRegistry &cursors, const QString &folder, int rightNumber);

class ActionPanel : public QFrame {
    Q_OBJECT
public:
    // Icons at x -1, the first at `firstTop` and the others 56 px below each other.
    ActionPanel(const PictureStore &pictures, const QRect &geometry, int firstTop, QWidget *parent);

    IconButton *Norml; // "Марш"
    IconButton *Look;  // "Осмотр"
    IconButton *Take;  // "Обыск"
    IconButton *Talk;  // "Допрос"
    IconButton *Use;   // "Кейс"

    // Highlights the icon of an action mode; any other value shows all four plain.
    void showMode(int mode);
};

} // namespace lim
