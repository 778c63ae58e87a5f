/*
 * Builds the main window and joins its menu, action panel and keys to the rest of the game.
 * Choosing an action, by icon or by key, ends in select(), which keeps the stored mode, the lit
 * icon and the front scene's pointer in agreement. The first show event runs FormShow(), which
 * enters the palm scene, loads a saved game if one was named and then starts the music. Hints and
 * held Space share each scene's hotspot overlay, so endGlow() clears a hint's glow before the
 * targets are shown. Closing always goes through a question and an autosave.
 */
#include "MainUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "HintTable.h"
#include "IsleUnit.h"
#include "Abouter.h"
#include "Closer.h"
#include "Helpiner.h"
#include "Musicer.h"
#include "Speeder.h"
#include "PalmUnit.h"
#include "Saver.h"
#include "SceneForm.h"

#include "scene/ActionPanel.h"
#include "scene/HotspotOverlay.h"
#include "saves/AutoSave.h"
#include "windows/GameStatusBar.h"
#include "start/HeldAction.h"
#include "scene/LampPanel.h"
#include "start/Scale.h"
#include "speech/ReadAloud.h"
#include "speech/ReadAloudMenu.h"
#include "windows/ScreenPlace.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

namespace ep2 {

namespace {
constexpr int GlowMs = 3000;
} // namespace

TMainForm::TMainForm(Game &g) : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint), game(g)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Лимбасто"));

    m_client = new QWidget(this);
    m_client->setFixedSize(553, 382);
    setCentralWidget(m_client);

    idea = new lim::LampPanel(game.Animation->picture(QStringLiteral("lamp")), {8, 8}, m_client);
    auto *actions = new lim::ActionPanel(*game.Animation, QRect(512, 0, 40, 361), 48, m_client);
    // Opaque, so a boat sailing past the scene's right edge passes behind it.
    actions->setAutoFillBackground(true);
    Panel1 = actions;
    Norml = actions->Norml;
    Look = actions->Look;
    Take = actions->Take;
    Talk = actions->Talk;
    Use = actions->Use;
    Norml->onClick = [this] { NormlClick(); };
    Look->onClick = [this] { LookClick(); };
    Take->onClick = [this] { TakeClick(); };
    Talk->onClick = [this] { TalkClick(); };
    Use->onClick = [this] { UseClick(); };
    idea2 = new lim::LampPanel(game.Animation->picture(QStringLiteral("lamp2")), {464, 8}, m_client);

    StatusBar1 = new lim::GameStatusBar({{90, QStringLiteral("ЛИМБАСТО")},
                                         {210, QStringLiteral("ЧАСТЬ II. КАК ПОПАСТЬ НА ОСТРОВ ?")},
                                         {170, QStringLiteral("раздобудь ключ от лодки")},
                                         {50, QString()}},
                                        game.Animation->picture(QStringLiteral("emblem")), m_client);
    // Placed along the bottom edge inside the client area, so the bar takes its height out of the
    // 382 pixels.
    StatusBar1->setGeometry(0, 382 - lim::GameStatusBar::Height, 553, lim::GameStatusBar::Height);

    QMenu *gameMenu = menuBar()->addMenu(QStringLiteral("Игра"));
    savepoint = gameMenu->addAction(QStringLiteral("Загрузить/Сохранить"), this, [this] { game.runModal(*game.savegame); });
    gameMenu->addSeparator();
    // Goes through closeEvent() like the close box, so the player is asked here too.
    N1 = gameMenu->addAction(QStringLiteral("Выход"), this, [this] { close(); });
    hintItem = gameMenu->addAction(QStringLiteral("Подсказка"), this, [this] { HintClick(); });
    // The key, not a letter: it works whatever the keyboard layout.
    hintItem->setShortcut(QKeySequence(Qt::Key_F2));
    // endGlow() stops the timer on its first tick, so each start gives one glow of 3000 ms.
    glowTimer = game.platform.timers->create(GlowMs);
    glowTimer->onTick = [this] { endGlow(); };
    QMenu *options = menuBar()->addMenu(QStringLiteral("Опции"));
    options->addAction(QStringLiteral("Скорость героя"), this, [this] { game.runModal(*game.velocity); });
    options->addAction(QStringLiteral("Звуковая панель"), this, [this] { game.runModal(*game.soundpanel); });
    lim::addScaleMenu(options, game.platform.settings.get(), [this] { return game.restartAtNewScale(); });
    lim::addReadAloudItem(options, game.platform);
    QMenu *help = menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Помощь"), this, [this] { game.runModal(*game.helper); });
    help->addSeparator();
    help->addAction(QStringLiteral("О программе"), this, [this] { game.runModal(*game.aboutbox); });

    // The pointers every window chooses by number: the actions', then the items'.
    lim::registerActionPointers(game.cursors, QStringLiteral(":/ep2/cursors"), PointerRight);
    // clang-format off
    static const struct { int number; const char *name; int x, y; } pointers[] = {
        {11, "ANCHOR", 5, 5}, {12, "BEAKER", 15, 15},
        {13, "BEER", 15, 15}, {14, "BOATKEY", 15, 15}, {15, "BOOT", 15, 15}, {16, "CAN", 15, 15},
        {17, "COCONUT", 15, 15}, {18, "CORK", 15, 15}, {19, "HOLECOCONUT", 15, 15}, {20, "KNIFE", 24, 6},
        {21, "LEAVES", 15, 15}, {22, "MAGNET", 0, 0}, {23, "PODVALKEY", 15, 15}, {24, "ROPE", 15, 15},
        {25, "ROPMAGNET", 15, 15}, {26, "SACK", 15, 15}, {27, "SCREW", 15, 15}, {28, "SCREWDRIVER", 28, 28},
        {29, "TUBING", 15, 15},
    };
    // clang-format on
    for (const auto &p : pointers)
        game.cursors.add(p.number, QStringLiteral(":/ep2/cursors/%1.svg").arg(QLatin1String(p.name)), {p.x, p.y});

    game.state.CursorMode = ModeWalk;
    game.state.CurrentScreen = ScreenPalm;

    adjustSize();
    // The fixed client area sets the size, with the menu bar added to it; the player cannot resize
    // the window.
    setFixedSize(sizeHint());
}

TMainForm::~TMainForm() = default;

// Does nothing while there is no scene in front.
void TMainForm::setFrontPointer(int number)
{
    if (TSceneForm *s = game.front()) s->setPointer(number);
}

void TMainForm::select(int mode)
{
    // The mode is stored in eight bits, so a value above 255 would be cut.
    game.state.CursorMode = std::uint8_t(mode);
    Panel1->showMode(mode);
    setFrontPointer(lim::actionPointer(mode));
}

void TMainForm::NormlClick() { select(ModeWalk); }

// Keys of play are caught here and acted on at once; other events, and all keys while no scene is
// in front, take the usual route.
bool TMainForm::event(QEvent *e)
{
    // Before the focus chain: Tab moves the highlight on the scene, not the focus.
    if (e->type() != QEvent::KeyPress || !game.front()) return QMainWindow::event(e);
    const lim::PlayKey k = lim::playKey(*static_cast<QKeyEvent *>(e));
    switch (k) {
    case lim::PlayKey::None: return QMainWindow::event(e);
    case lim::PlayKey::Next: game.front()->stepHighlight(1); break;
    case lim::PlayKey::Previous: game.front()->stepHighlight(-1); break;
    case lim::PlayKey::Click: game.front()->clickHighlight(); break;
    case lim::PlayKey::Case: UseClick(); break;
    case lim::PlayKey::Walk: NormlClick(); break;
    case lim::PlayKey::Look: LookClick(); break;
    case lim::PlayKey::Take: TakeClick(); break;
    case lim::PlayKey::Talk: TalkClick(); break;
    }
    // Reports the key as handled, so it does not go on to keyPressEvent(). Held Space therefore
    // works only as long as playKey() answers None for it.
    return true;
}
void TMainForm::LookClick() { select(ModeLook); }
void TMainForm::TakeClick() { select(ModeTake); }
void TMainForm::TalkClick() { select(ModeTalk); }

void TMainForm::ChangeCursorClick()
{
    // walk -> look -> take -> talk -> walk; an item in the hand is dropped to walk.
    select(lim::nextActionMode(game.state.CursorMode));
}

void TMainForm::UseClick()
{
    // The tooltip doubles as the flag for a closed case. This text must stay identical to the one
    // set in itemsNoLongerNeeded(), or the case would open again.
    if (Use->toolTip() == QStringLiteral("Предметы уже не нужны")) return;
    game.runModal(*game.Chumodan);
}

void TMainForm::itemsNoLongerNeeded()
{
    Use->setCursor(Qt::ForbiddenCursor);
    Use->setToolTip(QStringLiteral("Предметы уже не нужны"));
    savepoint->setEnabled(false);
}

// Undoes each of the three changes of itemsNoLongerNeeded(). Replacing the tooltip is what lets
// UseClick() open the case again.
void TMainForm::itemsNeededAgain()
{
    Use->unsetCursor();
    Use->setToolTip(QStringLiteral("Кейс"));
    savepoint->setEnabled(true);
}

void TMainForm::Button1Click()
{
    // When the load fails nothing is put in the hand. The hand comes after a successful load,
    // which would otherwise reset it to walk.
    if (!game.savegame->loadCommandLine(game.platform.process->firstArgument())) return;
    // A restart at a new scale carries what the player held.
    holdAgain(lim::handFromArguments(game.platform.process->laterArguments()));
}

void TMainForm::holdAgain(int mode)
{
    switch (mode) {
    case ModeLook: LookClick(); break;
    case ModeTake: TakeClick(); break;
    case ModeTalk: TalkClick(); break;
    default: game.Chumodan->holdInHand(mode); // walk, as the load left it, unless the case holds that item
    }
}

void TMainForm::FormShow()
{
    game.bringToFront(game.scene(ScreenPalm));
    game.scene(ScreenPalm)->onEnter();
    setFrontPointer(PointerGo);
    // The list is used without a null test, so all its scenes must be built before the window is
    // first shown.
    for (TSceneForm *s : game.scenes) s->setPointer(PointerGo);
    // Set before the load, so that values from a saved game are not overwritten; the music test
    // below then sees the final setting.
    game.state.MusicOn = 1;
    game.state.SoundOn = 1;
    if (!game.platform.process->firstArgument().isEmpty()) Button1Click();
    // Started by the end of Episode 1: this game is now the one to go on with.
    else game.autosave->saveSoon();
    if (game.state.MusicOn == 1) game.soundpanel->startMusic();
    // Reads out the third panel, the current task. The index follows the order in which the
    // constructor lists the panels.
    lim::readTask(game.platform, StatusBar1->panels()[2].text);
}

void TMainForm::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (m_shown) return;
    // Set before the work begins, so another show event, even one arriving during FormShow(), does
    // not start the game a second time.
    m_shown = true;
    lim::centreOnScreen(*this);
    FormShow();
}

void TMainForm::closeEvent(QCloseEvent *e)
{
    // Every close request is refused; the player is asked instead.
    e->ignore();
    if (!game.areyousure->confirm(game.runModal)) return;
    // Nothing is asked, and the game is kept all the same.
    game.autosave->leave();
    // The program ends through this call, not through the close event, which stays refused. It
    // must follow the autosave, which would otherwise be lost.
    game.platform.process->quit();
}

void TMainForm::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    const auto *change = static_cast<QWindowStateChangeEvent *>(e);
    // Old and new states are compared so that only crossing into or out of the minimised state
    // counts; other state changes leave the music alone.
    const bool wasMin = change->oldState() & Qt::WindowMinimized;
    const bool isMin = windowState() & Qt::WindowMinimized;
    if (isMin && !wasMin) ApplicationEvents1Minimize();
    if (!isMin && wasMin) ApplicationEvents1Restore();
}

void TMainForm::ApplicationEvents1Minimize()
{
    // MusicOn itself is left alone, so on restoring the window it still tells whether the music
    // should resume.
    if (game.state.MusicOn == 1) game.soundpanel->bluesplayer->stop();
}

void TMainForm::ApplicationEvents1Restore()
{
    if (game.state.MusicOn == 1) game.soundpanel->bluesplayer->play();
}

void TMainForm::HintClick()
{
    TSceneForm *front = game.front();
    if (!front) return;
    // No step of a game that cannot be finished any more leads anywhere.
    if (sayIfLost(game)) return;
    const std::vector<lim::HintRow> rows = hintRows(game);
    const int scene = hintScene(game);
    // Asked at level 0 only to learn which row applies now. The row is needed by
    // hintLevels.next(), and a negative one means there is no hint to give.
    const lim::Hint first = lim::hintAt(rows, hintPassages(), scene, 0);
    if (first.row < 0) return;
    // The level comes from hintLevels, so asking again about the same row and scene can say more
    // than before.
    const lim::Hint h = lim::hintAt(rows, hintPassages(), scene, hintLevels.next(first.row, scene));
    if (h.level == 2 && h.step.kind == lim::HintStep::Click) {
        // The step's target is matched by name among the front scene's targets; if none matches,
        // the player still gets the text.
        for (const lim::SceneTarget &t : front->targets())
            if (t.name == h.step.target) {
                // Clears an earlier glow and its timer first, so the new target gets its full
                // time.
                endGlow();
                front->hotspots->showGlow(t);
                glowTimer->start();
            }
    }
    // A box of its own, not the scene's say: a hint stops no walk.
    game.platform.messages->info(h.text);
}

void TMainForm::endGlow()
{
    glowTimer->stop();
    // Only overlays showing a glow are hidden; one showing the targets for held Space stays.
    for (TSceneForm *s : game.scenes)
        if (s && s->hotspots->glowing()) s->hotspots->hide();
    // The island form is checked on its own, besides the list of scenes, and may not exist yet.
    if (game.IsleForm && game.IsleForm->hotspots->glowing()) game.IsleForm->hotspots->hide();
}

void TMainForm::keyPressEvent(QKeyEvent *e)
{
    // The key, not its letter, so any keyboard layout works.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        // Stops the glow timer too, so a running hint does not mix with the targets about to be
        // shown.
        endGlow();
        if (TSceneForm *scene = game.front()) scene->hotspots->showTargets(scene->targets());
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TMainForm::keyReleaseEvent(QKeyEvent *e)
{
    // Holding a key can produce repeated releases on some platforms; counting those would make the
    // targets vanish while Space is still down.
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) {
        // The front scene may have changed while Space was held, so the overlay is hidden on all
        // scenes and not just on the present one.
        for (TSceneForm *scene : game.scenes)
            if (scene) scene->hotspots->hide();
        if (TSceneForm *scene = game.front()) scene->hotspots->hide();
        return;
    }
    QMainWindow::keyReleaseEvent(e);
}

} // namespace ep2
