/*
 * Runs one scene window: it builds the picture, hotspots and hero from a `SceneData`, then turns
 * clicks, keys and timer ticks into walks, answers and scene changes. `state.CursorMode` is shared
 * by all of these: in walk mode a click on the picture starts `gotimer`, in other modes it goes to
 * `m_dispatcher`. Each tick moves the hero one step until `stopWalk` either leaves through an exit
 * or calls `walkStopped`. `takeExit` hides this window before showing the next, and `showEvent`
 * ends in `NormlClick`, so every new showing begins in walk mode. Keyboard play presses the same
 * canvas points as the mouse.
 */
#include "SceneWindow.h"

#include "AnimUnit.h"
#include "AboUnit.h"
#include "ExxUnit.h"
#include "HelpUnit.h"
#include "NewsUnit.h"
#include "SaveUnit.h"
#include "SndPUnit.h"
#include "VeloUnit.h"
#include "HintTable.h"

#include "scene/ActionPanel.h"
#include "scene/HotspotOverlay.h"
#include "windows/GameStatusBar.h"
#include "scene/IconButton.h"
#include "scene/LampPanel.h"
#include "start/Scale.h"
#include "speech/ReadAloud.h"
#include "speech/ReadAloudMenu.h"
#include "windows/ScreenPlace.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace ep1 {

namespace {
constexpr int HeroWidth = 160;
constexpr int HeroHeight = 139;
constexpr int Step = 30;
constexpr QSize Client(561, 386);
constexpr QRect PictureRect(48, 3, 510, 360);
constexpr int GlowMs = 3000;
} // namespace

TSceneWindow::TSceneWindow(Game &g, const SceneData &d)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      gotimer(g.platform.timers->create(g.state.Speed)), game(g), state(g.state), m_data(d),
      m_dispatcher({lim::ItemMatch::First, [this](const QString &text) { say(text); }, {}})
{
    setObjectName(QString::fromLatin1(d.screen.name).replace(QLatin1String("Screen"), QLatin1String("Form")));
    setWindowTitle(QString::fromUtf8(d.caption));
    gotimer->onTick = [this] { gotimerTimer(); };

    auto *client = new QWidget(this);
    client->setFixedSize(Client);
    setCentralWidget(client);

    canvas = new lim::SceneCanvas(client);
    canvas->setGeometry(QRect(QPoint(0, 0), Client));
    // The picture itself is drawn when the window is first shown: five
    // scenes rendered up front would keep the newspaper waiting.
    build(screenRow());
    // The background came first and set `screenPicture`, which `targets` needs. The rows must
    // include a Hero: `worm` is used unchecked by the walk and by `placeHero`.
    for (const lim::SceneComponent &row : m_data.components) build(row);

    Panel1 = new lim::ActionPanel(*game.Animation, QRect(0, 0, 40, 366), 51, client);
    Panel1->Norml->onClick = [this] { NormlClick(); };
    Panel1->Look->onClick = [this] { LookClick(); };
    Panel1->Take->onClick = [this] { TakeClick(); };
    Panel1->Talk->onClick = [this] { TalkClick(); };
    Panel1->Use->onClick = [this] { UseClick(); };

    Lamp = new lim::LampPanel(game.Animation->picture(QStringLiteral("lamp")), {520, 8}, client);
    Lamp->setObjectName(QStringLiteral("Lamp"));

    StatusBar1 = new lim::GameStatusBar({{90, QStringLiteral("ЛИМБАСТО")},
                                         {125, QStringLiteral("ЧАСТЬ I. КУДА ИДТИ ?")},
                                         {125, QStringLiteral("найди 3 части карты")},
                                         {125, QStringLiteral("*/3 карты найдено")},
                                         {50, QString()}},
                                        game.Animation->picture(QStringLiteral("emblem")), client);
    StatusBar1->setGeometry(0, 367, Client.width(), lim::GameStatusBar::Height);
    if (!d.tahomaStatus) StatusBar1->setFont(font());

    QMenu *gameMenu = menuBar()->addMenu(QStringLiteral("Игра"));
    N3 = gameMenu->addAction(QStringLiteral("Загрузить/Сохранить"), this, [this] { N3Click(); });
    gameMenu->addSeparator();
    N1 = gameMenu->addAction(QStringLiteral("Выход"), this, [this] { N1Click(); });
    hintItem = gameMenu->addAction(QStringLiteral("Подсказка"), this, [this] { HintClick(); });
    hintItem->setShortcut(QKeySequence(Qt::Key_F2));
    QMenu *options = menuBar()->addMenu(QStringLiteral("Опции"));
    N7 = options->addAction(QStringLiteral("Скорость героя"), this, [this] { N7Click(); });
    N8 = options->addAction(QStringLiteral("Звуковая панель"), this, [this] { N8Click(); });
    lim::addScaleMenu(options, game.platform.settings.get(), [this] { return game.restartAtNewScale(); });
    lim::addReadAloudItem(options, game.platform);
    QMenu *help = menuBar()->addMenu(QStringLiteral("Справка"));
    N2 = help->addAction(QStringLiteral("Помощь"), this, [this] { N2Click(); });
    help->addSeparator();
    N10 = help->addAction(QStringLiteral("О программе"), this, [this] { N10Click(); });

    hotspots = new lim::HotspotOverlay(*canvas);
    // Stopping itself in the tick makes this timer fire once. It hides the overlay only while it
    // is still glowing, so a display of all targets that has replaced the glow is left alone.
    glowTimer = game.platform.timers->create(GlowMs);
    glowTimer->onTick = [this] {
        glowTimer->stop();
        if (hotspots->glowing()) hotspots->hide();
    };

    adjustSize();
    // Done last, because the filled menu bar adds its own height to the client's fixed 386 pixels.
    setFixedSize(sizeHint());
}

TSceneWindow::~TSceneWindow() = default;

// Made afresh on each call, so the constructor and the first showing work from the same
// description. `WhenSeen` puts off the drawing until `dressWhenSeen` runs in `showEvent`.
lim::SceneComponent TSceneWindow::screenRow() const
{
    lim::SceneComponent row = lim::background(m_data.screen, m_data.picture, lim::WhenSeen, PictureRect);
    row.later = m_data.screenLater;
    return row;
}

void TSceneWindow::build(const lim::SceneComponent &row)
{
    lim::ImageComponent &c = lim::addComponent(*canvas, *game.Animation, row);
    switch (row.kind) {
    case lim::ComponentKind::Background:
        screenPicture = &c;
        c.onMouseDown = [this](Qt::MouseButton b, QPoint p) { ScreenMouseDown(b, p); };
        c.onMouseMove = [this](QPoint p) { ScreenMouseMove(p); };
        break;
    case lim::ComponentKind::Hotspot:
        // The handler keeps a reference to the row, so a hotspot's row must stay in place as long
        // as the window lives. The temporary from `screenRow` may be passed to `build` only
        // because the Background case captures no row.
        c.onMouseDown = [this, &row](Qt::MouseButton b, QPoint) { hotspotDown(row, b); };
        break;
    case lim::ComponentKind::Hero: worm = &c; break;
    case lim::ComponentKind::Sprite: break;
    }
    // Over a large hotspot, walk mode shows the plain walk pointer.
    if (row.style & lim::WalkPointer)
        c.onMouseMove = [this](QPoint) {
            if (state.CursorMode == ModeWalk) setPointer(PointerGo);
        };
}

// `mode` is compared with `state.CursorMode` at the click. That field also holds item numbers (see
// `holdItem`), so an action can be tied to an item in the hand as well as to look, take or talk.
void TSceneWindow::act(const QString &hotspot, int mode, std::function<void()> action)
{
    m_dispatcher.act(hotspot, mode, std::move(action));
}

void TSceneWindow::changesWhen(const QString &hotspot, std::function<bool()> changed)
{
    m_dispatcher.changesWhen(hotspot, std::move(changed));
}

// Unlike a click on the picture, this neither clears what is pending nor touches the walk; a walk
// under way ends only if the answer goes through `say`. `row.answers` must not be null.
void TSceneWindow::hotspotDown(const lim::SceneComponent &row, Qt::MouseButton button)
{
    if (otherButton(button)) return;
    m_dispatcher.click(m_dispatcher.current(*row.answers, row.later), state.CursorMode);
}

// The item's number takes the place of the action mode, so choosing any action afterwards puts the
// item out of the hand. It must fit in eight bits.
void TSceneWindow::holdItem(int item, int pointer)
{
    Panel1->Take->setPicture(QStringLiteral("hand"));
    setPointer(pointer);
    state.CursorMode = std::uint8_t(item);
}

void TSceneWindow::placeHero(int left, int top, const QString &picture)
{
    worm->moveTo(left, top);
    worm->setPicture(game.Animation->picture(picture));
}

void TSceneWindow::setPointer(int number)
{
    // Mouse moves ask for a pointer constantly, so an unchanged one costs nothing. Setting the
    // cursor past this method would leave `m_pointer` wrong, and the next request could then be
    // skipped.
    if (number == m_pointer) return;
    m_pointer = number;
    centralWidget()->setCursor(game.cursors.cursor(number));
}

// ---- action selection ----

void TSceneWindow::NormlClick()
{
    startAnimations();
    state.CursorMode = ModeWalk;
    Panel1->showMode(ModeWalk);
    setPointer(PointerGo);
    // `takeExit` does not record the scene change itself; it is noted here, because showing the
    // next window runs its `NormlClick`.
    state.CurrentScreen = m_data.number;
    // The same interval again keeps a walk in progress on its rhythm.
    if (gotimer->interval() != state.Speed) gotimer->setInterval(state.Speed);
    updateMapCounter();
    walkSelected();
}

void TSceneWindow::LookClick() { select(ModeLook); }
void TSceneWindow::TakeClick() { select(ModeTake); }
void TSceneWindow::TalkClick() { select(ModeTalk); }

// Leaves `gotimer` alone, so a walk in progress goes on to its target while another action is
// chosen. Walk mode needs more than this and must go through `NormlClick`.
void TSceneWindow::select(int mode)
{
    state.CursorMode = std::uint8_t(mode);
    Panel1->showMode(mode);
    setPointer(lim::actionPointer(mode));
}

void TSceneWindow::changecursor()
{
    const int next = lim::nextActionMode(state.CursorMode);
    if (next == ModeWalk) NormlClick();
    else select(next);
}

void TSceneWindow::holdAgain(int mode)
{
    if (mode == ModeLook || mode == ModeTake || mode == ModeTalk) {
        select(mode);
        return;
    }
    // Walk needs no work, since showing the scene has already selected it. If the case gives 0 for
    // the item, the hand stays empty and walk mode remains.
    if (mode == ModeWalk || !game.Chumodan) return;
    // As the case gives it when it closes with the item in the hand.
    if (const int pointer = game.Chumodan->holdInHand(mode)) {
        Panel1->showMode(-1);
        setPointer(pointer);
    }
}

void TSceneWindow::UseClick()
{
    if (!game.Chumodan) return; // nothing to open before the case exists
    Panel1->showMode(-1);
    // The case answers with a pointer number, not a mode. The eye and the take pointer are
    // therefore turned into full selections below, which also set the mode and light the icon;
    // with an item in the hand no action icon stays lit.
    const int chosen = game.Chumodan->openFromScene();
    setPointer(chosen);
    if (chosen == PointerEye) LookClick();
    else if (chosen == PointerTake) TakeClick();
    // The case standing open in its final state leaves walk or talk as it was:
    // its icon lights again.
    else if (state.CursorMode == ModeWalk || state.CursorMode == ModeTalk) Panel1->showMode(state.CursorMode);
}

// ---- what can be clicked ----

std::vector<lim::SceneTarget> TSceneWindow::targets() const
{
    // The bands where a walk click leaves (see stopWalk), on the canvas.
    lim::SceneEdges edges{screenPicture, {}, {}};
    // Mouse positions count from the picture's edge, canvas positions from the window's, hence the
    // added 48. The left band covers x 0 to 19; the right one starts at 48 + 491 = 539 and its 19
    // pixels end with the picture at 558. Keep these in step with `stopWalk` and
    // `ScreenMouseMove`.
    if (m_data.leftExit) edges.left = QRect(PictureRect.left(), PictureRect.top(), 20, PictureRect.height());
    if (m_data.rightExit) edges.right = QRect(PictureRect.left() + 491, PictureRect.top(), 19, PictureRect.height());
    return lim::sceneTargets(*canvas, m_data.components, edges);
}

void TSceneWindow::clickTarget(const lim::SceneTarget &target)
{
    // Outside walk mode a press in an exit band would be answered as a click on the picture and no
    // walk would start, so the mode has to change before the press.
    if ((target.kind == lim::TargetKind::ExitLeft || target.kind == lim::TargetKind::ExitRight) && state.CursorMode != ModeWalk)
        NormlClick();
    canvas->press(target.press);
}

void TSceneWindow::stepHighlight(int by)
{
    // The targets are gathered anew for each key, as the scene may have changed since the last
    // one. With none there is no result and the pointer stays put.
    if (const auto t = m_highlight.step(targets(), by)) lim::pointTo(*canvas, t->press);
}

void TSceneWindow::clickHighlight()
{
    if (const auto t = m_highlight.current(targets())) clickTarget(*t);
}

bool TSceneWindow::event(QEvent *e)
{
    // Before the focus chain: Tab moves the highlight here, not the focus.
    if (e->type() != QEvent::KeyPress) return QMainWindow::event(e);
    const lim::PlayKey k = lim::playKey(*static_cast<QKeyEvent *>(e));
    switch (k) {
    case lim::PlayKey::None: return QMainWindow::event(e);
    case lim::PlayKey::Next: stepHighlight(1); break;
    case lim::PlayKey::Previous: stepHighlight(-1); break;
    case lim::PlayKey::Click: clickHighlight(); break;
    case lim::PlayKey::Case: UseClick(); break;
    case lim::PlayKey::Walk: NormlClick(); break;
    // Only keys that choose look, take or talk may arrive here; a new `PlayKey` of another sort
    // needs its own case above.
    default: select(lim::playKeyMode(k)); break;
    }
    return true;
}

// ---- messages ----

void TSceneWindow::say(const QString &text)
{
    // Only the timer stops, not the walk as `stopWalk` would end it: no exit is taken and
    // `walkStopped` is not called.
    gotimer->stop();
    game.platform.messages->info(text);
}

void TSceneWindow::successSignal(const QString &text)
{
    game.playSuccessSound();
    Lamp->show();
    say(text);
    Lamp->hide();
}

void TSceneWindow::updateMapCounter()
{
    static const char *const percent[] = {"", "33 %", "67 %", "100%"};
    // Before the case exists nothing counts as found. The clamp keeps the index inside the four
    // entries; two pieces, for example, give "67 %".
    const int found = game.Chumodan ? std::clamp(game.Chumodan->mapPiecesFound(), 0, 3) : 0;
    if (found > 0) state.mapCounter = QString::fromLatin1(percent[found]);
    StatusBar1->setPanelText(3, found > 0 ? state.mapCounter + QStringLiteral(" карты найдено") : QStringLiteral("карта не найдена"));
    // The task and how far it has come, heard when it changes.
    lim::readTask(game.platform, StatusBar1->panels()[2].text + u'\n' + StatusBar1->panels()[3].text);
}

// ---- mouse ----

bool TSceneWindow::otherButton(Qt::MouseButton button)
{
    // True means the click is used up and the caller must do nothing more. Buttons beyond the
    // usual three are swallowed without effect.
    switch (button) {
    case Qt::LeftButton: return false;
    case Qt::RightButton: changecursor(); return true;
    case Qt::MiddleButton: UseClick(); return true;
    default: return true;
    }
}

void TSceneWindow::ScreenMouseDown(Qt::MouseButton button, QPoint point)
{
    if (otherButton(button)) return;
    if (gotimer->interval() != state.Speed) gotimer->setInterval(state.Speed);
    // Comes before the click is handled, so that what an earlier click left waiting cannot run at
    // the end of this one's walk.
    clearPending();
    if (state.CursorMode == ModeWalk) {
        WalkDirection = point.x() - worm->left() >= 0;
        WalkTargetX = point.x();
        // A new click during a walk only changes where it goes, not its pace.
        gotimer->setEnabled(true);
    } else {
        m_dispatcher.click(m_dispatcher.current(m_data.screen, m_data.screenLater), state.CursorMode);
    }
}

void TSceneWindow::ScreenMouseMove(QPoint point)
{
    if (state.CursorMode != ModeWalk) return;
    // The same limits as in `stopWalk`, `> 490` being `>= 491` in whole pixels, so the arrow
    // appears exactly where a click would leave.
    if (point.x() < 20 && m_data.leftExit) setPointer(PointerLeft);
    else if (point.x() > 490 && m_data.rightExit) setPointer(PointerRight);
    else setPointer(PointerGo);
}

// ---- walking ----

void TSceneWindow::gotimerTimer()
{
    if (WalkDirection) stepRight();
    else stepLeft();
}

void TSceneWindow::stepRight()
{
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upright") : QStringLiteral("downright")));
    worm->moveTo(worm->left() + Step, worm->top());
    StepPhase = !StepPhase;
    // The hero moves before the test, so every walk takes at least one step, even from the edge.
    // From 200 to a target of 250 he goes to 230, then 260, and stops 10 past it. The 190 is his
    // width of 160 plus the next step of 30: from 368 he may still go on to 398, where his right
    // side meets the picture's edge at 558.
    if (worm->left() < WalkTargetX && worm->left() + 190 <= 558) return;
    stopWalk();
}

void TSceneWindow::stepLeft()
{
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upleft") : QStringLiteral("downleft")));
    worm->moveTo(worm->left() - Step, worm->top());
    StepPhase = !StepPhase;
    // The mirror of `stepRight`: another step is allowed only if it keeps him at 48 or more. From
    // 200 to a target of 150 he goes to 170, then 140, and stops.
    if (worm->left() > WalkTargetX && worm->left() - 30 >= 48) return;
    stopWalk();
}

void TSceneWindow::stopWalk()
{
    // With a right exit, a click at 500 sends a hero coming from the left only as far as the edge
    // limit lets him, at most 398, so his own position could not tell that he was meant to leave.
    gotimer->stop();
    // Where the player clicked decides the exit, not where the hero stopped.
    if (WalkDirection && WalkTargetX >= 491 && m_data.rightExit) takeExit(*m_data.rightExit);
    else if (!WalkDirection && WalkTargetX < 20 && m_data.leftExit) takeExit(*m_data.leftExit);
    // A hero who has just left must not act on this scene any more.
    else walkStopped();
    clearPending();
}

void TSceneWindow::takeExit(const SceneExit &exit)
{
    // Hiding first lets this scene run `FormHide` and release its pictures before the next one
    // restores its own. The hero is placed before `show`, so he is never seen at his old spot
    // there.
    hide();
    TSceneWindow *next = game.scene(exit.to);
    next->placeHero(exit.left, exit.top, QString::fromLatin1(exit.picture));
    next->show();
    next->raise();
    next->activateWindow();
}

// ---- menu and window ----

void TSceneWindow::N1Click() { close(); }
void TSceneWindow::N3Click() { game.runModal(*game.savegame); }
void TSceneWindow::N7Click() { game.runModal(*game.velocity); }
void TSceneWindow::N8Click() { game.runModal(*game.soundpanel); }
void TSceneWindow::N2Click() { game.runModal(*game.helper); }
void TSceneWindow::N10Click() { game.runModal(*game.aboutbox); }

void TSceneWindow::HintClick()
{
    // No step of a game that cannot be finished any more leads anywhere.
    if (sayIfLost(game)) return;
    const std::vector<lim::HintRow> rows = hintRows(game);
    const int scene = m_data.number;
    // Asked at level 0 just to learn which row applies now. `hintLevels` then says how far to go
    // for that row in this scene, and the second call fetches the text for that level.
    const lim::Hint first = lim::hintAt(rows, hintPassages(), scene, 0);
    if (first.row < 0) return;
    const lim::Hint h = lim::hintAt(rows, hintPassages(), scene, game.hintLevels.next(first.row, scene));
    if (h.level == 2 && h.step.kind == lim::HintStep::Click) {
        for (const lim::SceneTarget &t : targets())
            if (t.name == h.step.target) {
                hotspots->showGlow(t);
                // Stopping before starting gives a repeated hint its full 3000 ms instead of the
                // rest of the previous glow.
                glowTimer->stop();
                glowTimer->start();
            }
    }
    // A box of its own, not `say`: a hint stops no walk.
    game.platform.messages->info(h.text);
}

void TSceneWindow::keyPressEvent(QKeyEvent *e)
{
    // Held Space shows what can be clicked; the key, not its letter, so any layout works.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        // A glow still counting down must not interfere with the display that the held key is
        // about to show.
        glowTimer->stop();
        hotspots->showTargets(targets());
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TSceneWindow::keyReleaseEvent(QKeyEvent *e)
{
    // A held key can send repeated releases too; without this test the targets would vanish while
    // Space is still down.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        hotspots->hide();
        return;
    }
    QMainWindow::keyReleaseEvent(e);
}

void TSceneWindow::FormCloseQuery()
{
    // Nothing here starts the walk again, so a player who decides to stay finds the hero standing.
    gotimer->stop();
    game.areyousure->ask();
}

void TSceneWindow::closeEvent(QCloseEvent *e)
{
    // A scene window never closes; the player is asked instead.
    e->ignore();
    FormCloseQuery();
}

void TSceneWindow::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return; // a restore from the task bar is no new showing
    canvas->restorePictures(*game.Animation);
    // First showing only: the pictures put off by the constructor are drawn now. Later showings
    // rely on `restorePictures` alone, which undoes the release made in `hideEvent`.
    if (!m_placed) {
        m_placed = true;
        const lim::SceneComponent scenePicture = screenRow();
        lim::dressWhenSeen(*canvas, *game.Animation, std::span(&scenePicture, 1));
        lim::dressWhenSeen(*canvas, *game.Animation, m_data.components);
        lim::centreOnScreen(*this);
    }
    NormlClick();
}

void TSceneWindow::hideEvent(QHideEvent *e)
{
    QMainWindow::hideEvent(e);
    // A minimised window keeps its pictures and its state, because `showEvent` skips the matching
    // restore and would not bring them back.
    if (e->spontaneous()) return;
    FormHide();
    canvas->releasePictures(*game.Animation);
}

void TSceneWindow::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(e);
    // Only leaving the minimised state counts. `sceneRestored` clears its own flag before it
    // restores the other windows, so their reports arriving here do not start the restore again.
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized()) game.Form1->sceneRestored();
}

} // namespace ep1
