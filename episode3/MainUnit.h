#pragma once
// The frame window: menus (three of which pause the chase when opened), the
// right-hand panel of sleeping action cursors, the status bar, the two music
// players, and the pause action every part of the program uses.

#include "platform/Platform.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace lim {
class GameStatusBar;
}

namespace ep3 {

class Game;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Game &game);
    ~TMainForm() override;

    // Top menus; opening any of them pauses the chase.
    QMenu *N11;         // "Игра"
    QMenu *N6;          // "Опции"
    QMenu *N22;         // "Справка"
    QAction *savepoint; // "Загрузить/Сохранить", never enabled
    QAction *N1;        // "Выход"
    QAction *N7;        // "Скорость героя", never enabled
    QAction *N8;        // "Звуковая панель"
    QAction *N2;        // "Помощь"
    QAction *N10;       // "О программе"
    QAction *hintItem;  // "Подсказка" (F2): the goal and the controls
    // Hidden commands of the chase; mmFire answers to Space.
    QAction *mmUp;
    QAction *mmDown;
    QAction *mmFire;

    QFrame *Panel1;                 // right-hand panel
    QList<QLabel *> cursorPictures; // Norml, Look, Take, Talk, Use
    lim::GameStatusBar *StatusBar1;
    QWidget *mdiArea; // where the game windows lie, one in front

    std::unique_ptr<lim::MediaPlayer> Chaseplayer; // chase music, loops
    std::unique_ptr<lim::MediaPlayer> WinPlayer;   // award music, once

    // The pause action.
    void N11Click();
    void HintClick();
    void ChaseplayerNotify();
    void ApplicationMinimize();
    void ApplicationRestore();
    // The three top menus are enabled during the chase only.
    void setTopMenusEnabled(bool on);

    // Brings a game window to the front, maximised; the other one is hidden.
    void bringUp(QWidget *gameWindow);
    QWidget *front() const { return m_front; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    Game &m_game;
    QWidget *m_front = nullptr;
    bool m_minimized = false;
    bool m_centred = false;
};

} // namespace ep3
