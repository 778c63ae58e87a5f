/*
 * Builds the frame around the two game windows and runs what they share: menus, action panel,
 * status bar, music players and the pause. The constructor wires everything up, but its handlers
 * reach the game windows and dialogs through m_game only when used, because those are created
 * later. bringUp() decides which game window is in front; m_front then directs the keys caught by
 * the application-wide event filter and picks the music after a minimise. N11Click() stops the
 * chase and stores its running timers in the chase window, whose own button restarts them.
 */
#include "MainUnit.h"

#include "AboUnit.h"
#include "AwUnit.h"
#include "ExUnit.h"
#include "Game.h"
#include "HelpUnit.h"
#include "SndUnit.h"
#include "SubUnit.h"

#include "scene/Art.h"
#include "windows/GameStatusBar.h"
#include "start/Scale.h"
#include "speech/ReadAloudMenu.h"
#include "windows/ScreenPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QMenuBar>

namespace ep3 {

namespace {

struct CursorPicture {
    // Serves twice: as the label's object name and as the SVG's file name under icons.
    const char *name;
    int top;
    const char *hint;
};

// The action cursors of the earlier episodes, asleep for the chase.
const CursorPicture kCursorPictures[] = {
    {"Norml", 48, "И куда ты пойдёшь ?"},
    {"Look", 104, "Ты и так всё видишь"},
    {"Take", 160, "Держи руль и пистолет"},
    {"Talk", 216, "Действуй молча"},
    {"Use", 272, "Предметы сейчас не нужны"},
};

// What the chase asks of the player and how he does it.
const char *const HintText =
    "Догони и расстреляй катер бандитов! Лодка управляется мышью: курсор выше — лодка вверх, курсор ниже — вниз. "
    "Левая и правая кнопки мыши — огонь, пробел тоже стреляет. Мины не взрываются, но обходи их: они портят обшивку. "
    "Пауза — PAUSE, звук — S, музыка — M";

} // namespace

TMainForm::TMainForm(Game &game)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_game(game)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Лимбасто"));

    // Menus.
    N11 = menuBar()->addMenu(QStringLiteral("Игра"));
    savepoint = N11->addAction(QStringLiteral("Загрузить/Сохранить"));
    savepoint->setEnabled(false);
    N11->addSeparator();
    N1 = N11->addAction(QStringLiteral("Выход"));
    hintItem = N11->addAction(QStringLiteral("Подсказка"));
    // F2 works while the menus are greyed (the intro) too, and whatever the
    // keyboard layout: the window holds the key as well.
    hintItem->setShortcut(QKeySequence(Qt::Key_F2));
    hintItem->setShortcutContext(Qt::WindowShortcut);
    addAction(hintItem);
    N6 = menuBar()->addMenu(QStringLiteral("Опции"));
    N7 = N6->addAction(QStringLiteral("Скорость героя"));
    N7->setEnabled(false);
    N8 = N6->addAction(QStringLiteral("Звуковая панель"));
    lim::addScaleMenu(N6, m_game.platform.settings.get(), [this] { return m_game.restartFromHere(); });
    lim::addReadAloudItem(N6, m_game.platform);
    N22 = menuBar()->addMenu(QStringLiteral("Справка"));
    N2 = N22->addAction(QStringLiteral("Помощь"));
    N22->addSeparator();
    N10 = N22->addAction(QStringLiteral("О программе"));
    for (QMenu *m : {N11, N6, N22})
        connect(m, &QMenu::aboutToShow, this, &TMainForm::N11Click);
    setTopMenusEnabled(false);

    connect(N1, &QAction::triggered, this, &QWidget::close);
    connect(hintItem, &QAction::triggered, this, &TMainForm::HintClick);
    // The dialogs do not exist yet at this point, so each handler follows its m_game pointer only
    // when the item is triggered.
    connect(N8, &QAction::triggered, this, [this] { m_game.runModal(*m_game.soundpanel); });
    connect(N2, &QAction::triggered, this, [this] { m_game.runModal(*m_game.helper); });
    connect(N10, &QAction::triggered, this, [this] { m_game.runModal(*m_game.aboutbox); });

    // Hidden commands: they belong to the window, not to a visible menu, so
    // their shortcut works while they stay out of sight.
    mmUp = new QAction(QStringLiteral("mmUp"), this);
    mmDown = new QAction(QStringLiteral("mmDown"), this);
    mmFire = new QAction(QStringLiteral("mmFire"), this);
    mmFire->setShortcut(QKeySequence(Qt::Key_Space));
    mmFire->setShortcutContext(Qt::WindowShortcut);
    addAction(mmUp);
    addAction(mmDown);
    addAction(mmFire);
    // WorkForm stays null until the loader has created the chase window, and these actions exist
    // before that.
    connect(mmUp, &QAction::triggered, this, [this] { if (m_game.WorkForm) m_game.WorkForm->mmUpClick(); });
    connect(mmDown, &QAction::triggered, this, [this] { if (m_game.WorkForm) m_game.WorkForm->mmDownClick(); });
    connect(mmFire, &QAction::triggered, this, [this] { if (m_game.WorkForm) m_game.WorkForm->mmFireClick(); });

    // Client area: the game windows on the left, the panel on the right,
    // the status bar along the bottom.
    auto *client = new QWidget(this);
    client->setFixedSize(553, 382);
    setCentralWidget(client);

    mdiArea = new QWidget(client);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setGeometry(0, 0, 512, 363);
    mdiArea->setAutoFillBackground(true);
    QPalette dark = mdiArea->palette();
    dark.setColor(QPalette::Window, QColor(0x3B, 0x33, 0x52));
    mdiArea->setPalette(dark);

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(512, 0, 40, 361);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Clicks on the bare panel and on the pictures below end in the same eventFilter() branch,
    // which pauses the chase.
    Panel1->installEventFilter(this);
    for (const CursorPicture &c : kCursorPictures) {
        auto *picture = new QLabel(Panel1);
        picture->setObjectName(QString::fromLatin1(c.name));
        picture->setGeometry(0, c.top, 41, 41);
        picture->setPixmap(QPixmap::fromImage(lim::renderSvg(QStringLiteral(":/ep3/icons/%1.svg").arg(QLatin1String(c.name)), QSize(41, 41))));
        picture->setToolTip(QString::fromUtf8(c.hint));
        picture->setCursor(Qt::ForbiddenCursor);
        picture->installEventFilter(this);
        cursorPictures << picture;
    }

    // Panels count from 0. TWorkForm::knakClick() rewrites panels 1 and 2 for the award, and panel
    // 2 is read out as the task when the chase starts, so their order matters.
    StatusBar1 = new lim::GameStatusBar(
        {{90, QStringLiteral("ЛИМБАСТО")},
         {210, QStringLiteral("ЧАСТЬ III. КАК ДОГНАТЬ БАНДИТОВ ?")},
         {170, QStringLiteral("уворачивайся и стреляй")},
         {50, QString()}},
        lim::renderSvg(QStringLiteral(":/ep3/icons/emblem.svg"), QSize(14, 14)), client);
    QFont narrow(QStringLiteral("DejaVu Sans Condensed"));
    narrow.setPixelSize(11);
    StatusBar1->setFont(narrow); // the long part title fits its panel
    StatusBar1->setGeometry(0, 382 - lim::GameStatusBar::Height, 553, lim::GameStatusBar::Height);

    // Together with the fixed 553 x 382 client widget this keeps the player from resizing the
    // frame; the pictures and controls lie at fixed pixel positions.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Music players: open now, never rewind by themselves.
    lim::Media &media = *m_game.platform.media;
    Chaseplayer = media.createPlayer();
    Chaseplayer->open(QStringLiteral("..\\Music\\MusLvl3.MID"));
    WinPlayer = media.createPlayer();
    WinPlayer->open(QStringLiteral("..\\Music\\MusLvl4.MID"));
    Chaseplayer->onEnd = [this] { ChaseplayerNotify(); };
    WinPlayer->onEnd = [this] { ChaseplayerNotify(); };

    // Every key goes to the game window in front before its controls see it.
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm()
{
    // Taken off before the members go, so that no event of the closing program enters a
    // half-destroyed frame.
    qApp->removeEventFilter(this);
    if (Chaseplayer) Chaseplayer->stop();
    if (WinPlayer) WinPlayer->stop();
}

void TMainForm::setTopMenusEnabled(bool on)
{
    for (QMenu *m : {N11, N6, N22})
        m->menuAction()->setEnabled(on);
}

// Records which of the five chase timers run, then stops them; btPauseClick() reads the list back
// in the same order. A call while already paused must return early, or it would record five
// stopped timers and the chase could not resume. The steering timers are not in the list, as
// tmmoveTimer() stops itself once it sees the pause button.
void TMainForm::N11Click()
{
    TWorkForm *w = m_game.WorkForm;
    if (m_game.state.Paused || !w) return;
    w->SavedTimers = {w->Timer1->isActive(), w->MentTimer->isActive(), w->BanditTimer->isActive(),
                      w->upDownTimer->isActive(), w->BulletTimer->isActive()};
    w->Timer1->stop();
    w->MentTimer->stop();
    w->BanditTimer->stop();
    w->upDownTimer->stop();
    w->BulletTimer->stop();
    w->lbPause->show();
    w->btPause->show();
    // During the intro the focus stays where it is, since Button1 on the panel ends that pause.
    if (!w->introShown()) w->btPause->setFocus();
    m_game.state.Paused = 1;
}

void TMainForm::HintClick()
{
    // A box over the chase: it pauses first, as a menu opened does.
    N11Click();
    m_game.platform.messages->info(QString::fromUtf8(HintText));
}

// The test on length() keeps a track of length 0 from matching 0 >= 0 and restarting over and
// over. The end of the award music restarts nothing unless the chase music also stands at its end.
void TMainForm::ChaseplayerNotify()
{
    // Both players report here; only the chase music starts over.
    if (Chaseplayer->isOpen() && Chaseplayer->length() > 0 && Chaseplayer->position() >= Chaseplayer->length()) {
        Chaseplayer->rewind();
        Chaseplayer->play();
    }
}

// Ends in a pause, so a restored chase waits for its pause button instead of running on unseen.
void TMainForm::ApplicationMinimize()
{
    if (m_game.state.MusicOn) {
        Chaseplayer->stop();
        WinPlayer->stop();
    }
    N11Click();
}

// Brings back only the music that suits the window in front; the pause taken on minimising stays.
void TMainForm::ApplicationRestore()
{
    if (!m_game.state.MusicOn) return;
    if (m_front && m_front == static_cast<QWidget *>(m_game.WorkForm)) {
        Chaseplayer->play();
    } else if (m_front && m_front == static_cast<QWidget *>(m_game.AwardForm)) {
        Chaseplayer->stop();
        WinPlayer->play();
    }
}

// Either pointer may still be null: the loader brings up the award before the chase exists.
// m_front is set before FormActivate() runs, so activeGameWindow() already names the new window by
// then.
void TMainForm::bringUp(QWidget *gameWindow)
{
    for (QWidget *w : {static_cast<QWidget *>(m_game.WorkForm), static_cast<QWidget *>(m_game.AwardForm)})
        if (w && w != gameWindow) w->hide();
    gameWindow->setGeometry(0, 0, 510, 360);
    gameWindow->show();
    gameWindow->raise();
    m_front = gameWindow;
    if (gameWindow == static_cast<QWidget *>(m_game.WorkForm)) m_game.WorkForm->FormActivate();
    if (gameWindow == static_cast<QWidget *>(m_game.AwardForm)) m_game.AwardForm->FormActivate();
}

void TMainForm::closeEvent(QCloseEvent *e)
{
    // Pauses before asking; if the player decides to stay, the chase remains paused until its
    // button is pressed.
    N11Click();
    // The close is refused whatever the answer, because leaving goes through process->quit() and
    // not through the window closing.
    e->ignore();
    if (m_game.runModal(*m_game.areyousure) == QDialog::Accepted)
        m_game.platform.process->quit();
}

void TMainForm::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    const bool minimized = windowState() & Qt::WindowMinimized;
    // The window state also changes on maximising, for example. Acting only when the minimised
    // flag flips keeps the music from being started or stopped twice.
    if (minimized == m_minimized) return;
    m_minimized = minimized;
    if (minimized) ApplicationMinimize();
    else ApplicationRestore();
}

void TMainForm::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Centres on the first showing only, so a window the player has moved keeps its place when
    // shown again.
    if (m_centred) return;
    m_centred = true;
    lim::centreOnScreen(*this);
}

// Does two jobs: turns clicks on the action panel into a pause, and hands key presses to the game
// window in front.
bool TMainForm::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && (watched == Panel1 || cursorPictures.contains(watched))) {
        if (Panel1->isEnabled()) N11Click(); // the sleeping cursors only pause the chase
        // The click is consumed even when the panel is disabled after the chase.
        return true;
    }
    if (e->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // Seen once, at the widget the key is aimed at (not again while it
        // travels up to the parents).
        auto *target = static_cast<QWidget *>(watched);
        QWidget *focus = QApplication::focusWidget();
        // With no focus widget, the frame itself counts as the target. isAncestorOf() looks only
        // within one window, so keys typed in a dialog do not reach the game.
        const bool aimed = focus ? target == focus : target == this;
        if (aimed && (target == this || isAncestorOf(target))) {
            auto *key = static_cast<QKeyEvent *>(e);
            if (m_front == static_cast<QWidget *>(m_game.WorkForm)) m_game.WorkForm->FormKeyDown(*key);
            else if (m_front == static_cast<QWidget *>(m_game.AwardForm)) m_game.AwardForm->FormKeyDown(*key);
        }
    }
    // The key still goes on to its control afterwards, so a focused button keeps working.
    return QMainWindow::eventFilter(watched, e);
}

} // namespace ep3
