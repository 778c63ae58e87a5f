#pragma once
// `TChumodan`: the case. Which item the player owns is the visibility of its
// picture here. In the case the player looks at items, takes one into the hand
// for a scene, or uses one item on another; the answers are a table in
// ChumUnit.cpp, one row per picture.

#include "Game.h"

#include "scene/PlayKeys.h"
#include "windows/GameDialog.h"
#include "scene/SceneCanvas.h"

class QFrame;
class QPushButton;

namespace lim {
class IconButton;
}

namespace ep2 {

class TChumodan : public lim::GameDialog {
    Q_OBJECT
public:
    explicit TChumodan(Game &game);

    // An item picture by name ("picCoconut"), also `hiddenKey` and `rustykey`.
    lim::ImageComponent &item(const QString &name) const;
    lim::SceneCanvas *canvas() const { return m_canvas; }
    const lim::Highlight &highlight() const { return m_highlight; }
    // The case's own pointer, by registered number.
    int pointer() const { return m_pointer; }

    lim::IconButton *Look;    // "Рассмотреть предмет"
    lim::IconButton *Take;    // "Взять предмет"
    lim::IconButton *OkImage; // "Закрыть кейс"
    QFrame *Lamp;             // the case's own lamp
    QPushButton *Button1;     // "CHEAT"

    void FormShow() override;
    void LookClick();
    void TakeClick();
    void OkImageClick();
    // The item `code` taken out of the case into the hand, as closing the case
    // with it in the hand gives it; false, and nothing changes, when the case
    // does not hold it.
    bool holdInHand(int code);
    // Whether the case holds the item `code`.
    bool holds(int code) const;
    // The item code of a case picture; -1 for none.
    static int codeOf(const QString &picture);
    // An item taken from a scene into the case. The case holds one of each
    // thing, in the form a restore shows it in: a game loaded from elsewhere
    // may already carry the magnet on its lace or a coconut, and a coconut
    // with holes shows them.
    void takeIn(const QString &picture);
    // A left click on an item picture.
    void itemClick(const QString &picture);
    // The hidden shortcut: Shift+Ctrl+Alt with any key shows or hides "CHEAT".
    void FormKeyDown(QKeyEvent *e);
    void Button1Click();

    // What a look at the cup shows.
    QString beakerText() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend struct CaseChanges;
    void setPointer(int number);
    // Closing's steps before the case goes: the scene takes its pointer and mode.
    void handToScene();
    void success(const QString &text, void (*change)(TChumodan &));

    Game &game;
    lim::SceneCanvas *m_canvas;
    int m_pointer = PointerTake;
    lim::Highlight m_highlight; // the keyboard's item
};

} // namespace ep2
