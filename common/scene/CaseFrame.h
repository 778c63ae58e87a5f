#pragma once
// The furniture both scene episodes' cases share: the item area with its
// lining, the column of three action icons (look, take, close), the map panel
// under its label "Карта" and the lamp. The case never closes from its title
// bar or with Esc; every key reaches the case first, for the developers'
// shortcut. Played by keyboard, the arrows go through the items and icons,
// Enter clicks, C closes it as the close icon does. What lies in the case and how items answer is each episode's own.

#include "scene/PlayKeys.h"
#include "windows/GameDialog.h"

class QFrame;
class QLabel;

namespace lim {

class CursorRegistry;
class IconButton;
class LampPanel;
class PictureStore;
class SceneCanvas;

struct CaseLayout {
    QRect itemArea; // the sunken frame round the items (`Bevel2`)
    int column;     // left of the right-hand column: icons, label, map panel
    QPoint lamp;    // the case's lamp
    QString lining; // picture resource drawn in the item area
};

class CaseFrame : public GameDialog {
    Q_OBJECT
public:
    CaseFrame(const PictureStore &pictures, const CursorRegistry &cursors, const CaseLayout &layout,
              QWidget *parent = nullptr);

    // The items lie here, as named components.
    SceneCanvas *canvas() const { return m_canvas; }
    // The case's own pointer, by registered number.
    int pointer() const { return m_pointer; }
    void setPointer(int number);
    // The plain arrow, number 0 (the final state of Episode 1's case).
    void setArrowPointer();
    // The item or icon the keyboard has highlighted.
    const Highlight &highlight() const { return m_highlight; }

    IconButton *Look;    // "Рассмотреть предмет"
    IconButton *Take;    // "Взять предмет"
    IconButton *OkImage; // "Закрыть кейс"
    QLabel *Label1;      // "Карта"
    QFrame *Panel2;      // the map panel, 74 x 145
    LampPanel *Lamp;

    virtual void LookClick() = 0;
    virtual void TakeClick() = 0;
    virtual void OkImageClick() = 0;
    virtual void FormKeyDown(QKeyEvent *e) = 0;

protected:
    // The title bar's close and Esc come here; by default they do nothing.
    virtual void closeRequested() {}

    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void reject() override;

private:
    const CursorRegistry &m_cursors;
    SceneCanvas *m_canvas;
    Highlight m_highlight;
    int m_pointer = -1;
};

} // namespace lim
