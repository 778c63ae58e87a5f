/*
 * Creates the episode's windows and moves the hero between scenes. createWindows() must run before
 * any scene change, since it makes the picture store, the main window and the scenes.
 * takePassage() finds the way on the world map and hands the hero's entry place and picture to
 * changeScene(), which closes the old scene, has bringToFront() swap the two, and opens the new
 * one. `m_front` is the scene now shown, null before the first, and `state` carries the scene
 * number and what is in the hand.
 */
#include "Game.h"

#include "speech/ReadAloud.h"

#include "Abouter.h"
#include "AnimUnit.h"
#include "ChumUnit.h"
#include "Closer.h"
#include "Helpiner.h"
#include "HelpLockUnit.h"
#include "IsleUnit.h"
#include "LockPanelUnit.h"
#include "MainUnit.h"
#include "Musicer.h"
#include "PalmUnit.h"
#include "Saver.h"
#include "DedHomeUnit.h"
#include "DedHouseUnit.h"
#include "HiGrassUnit.h"
#include "IllWormHomeUnit.h"
#include "IllWormHouseUnit.h"
#include "LabTreeUnit.h"
#include "LabUnit.h"
#include "LilyUnit.h"
#include "PodvalUnit.h"
#include "SeaUnit1.h"
#include "TrashCanUnit.h"
#include "Speeder.h"
#include "WorldMap.h"

#include "saves/AutoSave.h"
#include "start/HeldAction.h"
#include "windows/LoaderWindow.h"

#include <QAction>
#include <QDialog>
#include <QFrame>
#include <functional>

namespace ep2 {

// The windows Game owns; scenes belong to the main window's scene area.
struct Game::Windows {
    // Declared before `main` so that it is destroyed after it, members being destroyed in reverse
    // order.
    std::unique_ptr<TAnimation> animation;
    std::unique_ptr<TMainForm> main;
};

Game::Game(lim::Platform &p) : platform(p), m_windows(std::make_unique<Windows>())
{
    // Every box of the episode is read aloud when the player has it on.
    lim::speakMessages(platform);
    runModal = [](QDialog &d) { return d.exec(); };
    // Stays null on a platform without gamepads, so users of `pads` must test it.
    if (platform.gamepads) pads = std::make_unique<lim::PadInput>(*platform.gamepads, *platform.timers);
}

Game::~Game()
{
    // Its timers and its view of the game go first.
    autosave.reset();
    // Dialogs and scenes are children of the main window and go with it.
    m_windows->main.reset();
}

lim::LoaderWindow::Layout Game::loaderLayout()
{
    lim::LoaderWindow::Layout layout;
    layout.title = QStringLiteral("Загружается модуль: ");
    layout.note = QStringLiteral("пожалуйста, подождите...");
    // One step for each row in createWindows(), which advances the loader once per row; a row
    // added there needs one more here.
    layout.steps = 23;
    return layout;
}

void Game::createWindows(lim::LoaderWindow *loader)
{
    // The picture store is not a window; every window copies from it, so it comes first.
    m_windows->animation = std::make_unique<TAnimation>();
    Animation = m_windows->animation.get();

    auto place = [](TSceneForm *form) {
        form->setGeometry(0, 0, 553, 363);
        form->hide();
    };
    // Makes a scene reachable by its number as well as placing it. The form's own number is the
    // key, so two scenes must not share one.
    auto scene = [this, place](auto *form) {
        scenes[form->number()] = form;
        place(form);
        return form;
    };

    // The creators run in the loop below, not while the table is built, so each reads MainForm at
    // its turn. The main window must stay the first row, because later rows take it or its scene
    // area as parent. The animation row creates nothing, as the store already exists, but still
    // counts as a loader step.
    const std::vector<std::pair<const char *, std::function<void()>>> rows = {
        {"главный", [this] {
             m_windows->main = std::make_unique<TMainForm>(*this);
             MainForm = m_windows->main.get();
             fmLockHelp = new TfmLockHelp(MainForm);
         }},
        {"замок", [this] { fmLockPanel = new TfmLockPanel(*this); }},
        {"остров", [=, this] {
             // The island is placed like the others but not entered in `scenes`; IsleForm is the
             // pointer kept to it.
             IsleForm = new TIsleForm(*this, MainForm->sceneArea());
             place(IsleForm);
         }},
        {"лаборатория", [=, this] { scene(new TLabForm(*this, MainForm->sceneArea())); }},
        {"анимация", [] {}},
        {"у моря", [=, this] { scene(new TSeaForm(*this, MainForm->sceneArea())); }},
        {"у пальмы", [=, this] { scene(new TPalmForm(*this, MainForm->sceneArea())); }},
        {"у дома больного червя", [=, this] { scene(new TIllWormHouseForm(*this, MainForm->sceneArea())); }},
        {"в гостях у больного червя", [=, this] { scene(new TIllWormHomeForm(*this, MainForm->sceneArea())); }},
        {"на мусорке", [=, this] { scene(new TTrashCanForm(*this, MainForm->sceneArea())); }},
        {"у дома черведеда", [=, this] { scene(new TDedHouseForm(*this, MainForm->sceneArea())); }},
        {"у черведеда в гостях", [=, this] { scene(new TDedHomeForm(*this, MainForm->sceneArea())); }},
        {"звуковая панель (самый крупный)", [this] { soundpanel = new Tsoundpanel(*this); }},
        {"у белой лилии", [=, this] { scene(new TLilyForm(*this, MainForm->sceneArea())); }},
        {"у высокой травы", [=, this] { scene(new THighGrassForm(*this, MainForm->sceneArea())); }},
        {"у хинного дерева", [=, this] { scene(new TLabTreeForm(*this, MainForm->sceneArea())); }},
        {"в подвале", [=, this] { scene(new TPodvalForm(*this, MainForm->sceneArea())); }},
        {"кейс", [this] { Chumodan = new TChumodan(*this); }},
        {"выход из программы", [this] { areyousure = new Tareyousure(MainForm); }},
        {"сохранение игры", [this] { savegame = new Tsavegame(*this); }},
        {"регулятор скорости", [this] { velocity = new Tvelocity(*this); }},
        {"справка", [this] { helper = new Thelper(*this); }},
        {"о программе", [this] { aboutbox = new Taboutbox(*this); }},
    };
    for (const auto &[module, create] : rows) {
        // The name is set before the work, so it tells what is being created. Without a loader the
        // windows are made all the same.
        if (loader) loader->setModule(QString::fromUtf8(module));
        create();
        if (loader) loader->advance();
    }
    // The small windows' texts are read as the game opens them.
    for (QWidget *w : std::initializer_list<QWidget *>{areyousure, helper, aboutbox, soundpanel, velocity, fmLockHelp})
        lim::readWhenOpened(platform, *w);

    // The callbacks read the windows when they are called, so this comes after the rows that make
    // them. `m_front` is tested first because it is null until a scene is shown.
    autosave = std::make_unique<lim::AutoSave>(platform, lim::wsg::Layout::Type2, lim::AutoSave::Source{
                                                                                      // As the menu's save: never on the island, whose scene a file cannot hold.
                                                                                      [this] { return m_front && m_front->number() >= 0 && MainForm->savepoint->isEnabled(); },
                                                                                      [this] { return sceneAs<TLabForm>(ScreenLab)->mainWindowLocked(); },
                                                                                      [this] { return savegame->gameLines(); },
                                                                                  });
}

void Game::bringToFront(TSceneForm *target)
{
    // A scene brought to the front again is not hidden and keeps its pictures; one that is left
    // gives them up, and restorePictures() brings them back on the next visit.
    if (m_front && m_front != target) {
        m_front->hide();
        m_front->releasePictures(*Animation);
    }
    m_front = target;
    target->restorePictures(*Animation);
    target->show();
    // The cursor panel and the lamps stay above every scene.
    MainForm->Panel1->raise();
    MainForm->idea->raise();
    MainForm->idea2->raise();
}

void Game::changeScene(TSceneForm *target, const Entry &hero)
{
    TSceneForm *from = m_front;
    if (from) {
        // The walk is stopped before the scene is left, or its timer could go on moving the hero
        // in a hidden scene.
        from->gotimer->stop();
        from->onLeave();
    }
    bringToFront(target);
    target->setPointer(PointerGo);
    target->worm->moveTo(hero.left, hero.top);
    target->worm->setPicture(Animation->picture(hero.picture));
    // A scene with a negative number leaves CurrentScreen at the last numbered one; without the
    // test, -1 would be stored as 255.
    if (target->number() >= 0) state.CurrentScreen = std::uint8_t(target->number());
    // Comes last, so the scene's own start finds the hero placed and CurrentScreen up to date.
    target->onEnter();
}

void Game::takePassage(int to)
{
    // With no scene in front the search starts from -1. A missing passage stops a debug build at
    // the assertion; a release build stays where it is.
    const Passage *p = passage(m_front ? m_front->number() : -1, to);
    Q_ASSERT_X(p, "takePassage", "no such passage on the world map");
    if (!p) return;
    TSceneForm *target = scene(to);
    // A passage that names no place for the hero leaves him where he last stood in the target
    // scene.
    const QPoint at = p->hero.value_or(target->worm->rect().topLeft());
    changeScene(target, {at.x(), at.y(), QString::fromUtf8(p->picture)});
}

void Game::playCorrectSound()
{
    if (state.SoundOn == 1) soundpanel->playVerno();
}

int itemPointer(int itemCode)
{
    // Indexed by distance from ItemKnife: the knife gives 20, the next code 15, the one after it
    // 24. The order must follow the item codes up to ItemHoleCoconut, and a code outside that
    // range, such as a plain mode, gets PointerGo.
    static const int pointers[] = {20, 15, 24, 22, 27, 23, 26, 13, 18, 12, 21, 17, 28, 29, 11, 16, 14, 25, 19};
    return itemCode >= ItemKnife && itemCode <= ItemHoleCoconut ? pointers[itemCode - ItemKnife] : PointerGo;
}

// Returns false while `autosave` is not yet created. What the hand holds is passed on as a start
// argument, so the restarted game can take it up again.
bool Game::restartAtNewScale()
{
    // A moment the automatic save cannot hold leaves the choice for the next start.
    return autosave && autosave->restartFromHere({lim::handArgument(state.CursorMode)});
}

} // namespace ep2
