// The five scene windows: walking and exits, the pointers, the shared action
// mode, the case's hand-back, the map counter, the success signal, closing,
// and minimising the whole program from any of them.

#include "HotspotClicks.h"
#include "ZariFixture.h"

#include "scene/ActionPanel.h"
#include "windows/GameStatusBar.h"
#include "scene/IconButton.h"
#include "scene/LampPanel.h"

#include <QCheckBox>

using namespace ep1;
using namespace ep1test;

namespace {

// A case that hands back what the test chose, and holds some map pieces.
struct FakeCase : CaseWindow {
    // What openFromScene returns; the scene is expected to take it over as its pointer. It is
    // separate from mode, so a test can set the two independently.
    int chosen = PointerTake;
    // Written into the shared state as the case closes, so the scene finds the new mode already
    // there when it gets the pointer back.
    int mode = ModeTake;
    int pieces = 0;
    int opened = 0;
    // Must point at the running game's state before a scene opens the case, because openFromScene
    // writes through it without a null check. The tests that open the case set it right after
    // building the fake.
    GameState *state = nullptr;
    // Stands in for a whole visit to the case: it counts the opening, leaves the chosen mode in
    // the shared state and returns the pointer at once, with no window shown.
    int openFromScene() override
    {
        ++opened;
        state->CursorMode = std::uint8_t(mode);
        return chosen;
    }
    // The scenes turn this number into the text of their fourth status panel: 0 gives "карта не
    // найдена" and 3 gives "100% карты найдено".
    int mapPiecesFound() const override { return pieces; }
    // What the scenes put into it, by name.
    lim::ImageComponent &item(const QString &name) const override
    {
        // An item is made the first time it is asked for, so a scene can name whatever item it
        // likes and get a valid reference. A second request for the same name returns the same
        // component.
        if (!contents.component(name)) contents.add(name, {});
        return contents[name];
    }
    void mapperClick() override { ++mapChecks; }
    int holdInHand(int) override { return 0; } // no scene here restarts
    // Mutable because item() is const yet has to add the components it is asked for.
    mutable lim::SceneCanvas contents;
    int mapChecks = 0;
};

// Gives the picture names in the fixed order walk, look, take, talk, so one list comparison checks
// the whole panel. The chosen mode's icon has an "x" in front of its name; with an item in the
// hand none has it.
QStringList icons(const TSceneWindow &s)
{
    return {s.Panel1->Norml->pictureName(), s.Panel1->Look->pictureName(), s.Panel1->Take->pictureName(),
            s.Panel1->Talk->pictureName()};
}

} // namespace

// Qt Test runs each slot once, or once per row when a slot of the same name ending in _data
// exists. Each run builds its own Zari, so a walk, a mode or a message from one run can't reach
// the next. Time moves by the fake clock, which lets the tests check steps to the millisecond.
class ScenesTest : public QObject {
    Q_OBJECT

private slots:
    // The screen column is the index that game.scene() takes, from 0 for the lake to 4 for the
    // wooden building; the later tables use the same numbers.
    void eachSceneIsAWindowOfItsOwn_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("picture");
        // clang-format off
        QTest::newRow("lake") << 0 << "Лимбасто - [У озера]" << "LakeScreen";
        QTest::newRow("building") << 1 << "Лимбасто - [У каменного здания]" << "BuildScreen";
        QTest::newRow("inside") << 2 << "Лимбасто - [Внутри каменного здания]" << "InsideScreen";
        QTest::newRow("dog") << 3 << "Лимбасто - [У собачьей будки]" << "DogScreen";
        QTest::newRow("kipaut") << 4 << "Лимбасто - [У деревянного здания]" << "KipautScreen";
        // clang-format on
    }
    void eachSceneIsAWindowOfItsOwn()
    {
        QFETCH(int, screen);
        QFETCH(QString, caption);
        QFETCH(QString, picture);
        // The intro is not played here, so the windows can be examined as built, before one of
        // them has been shown. That is why no scene counts as visible further down.
        Zari z;
        TSceneWindow &s = *z.game.scene(screen);
        QVERIFY(s.isWindow());
        QCOMPARE(s.windowTitle(), caption);
        QCOMPARE(s.centralWidget()->size(), QSize(561, 386));
        QVERIFY(s.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(s.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(s.screenPicture->name(), picture);
        // The picture sits at (48, 3) inside the 561 by 386 canvas. Its coordinates and the
        // canvas's differ by that offset, which the pointer test below has to add by hand.
        QCOMPARE(s.screenPicture->rect(), QRect(48, 3, 510, 360));
        QVERIFY(s.screenPicture->picture().isNull()); // drawn when first shown
        QCOMPARE(s.Panel1->geometry(), QRect(0, 0, 40, 366));
        QCOMPARE(s.Lamp->geometry(), QRect(520, 8, 33, 33));
        QVERIFY(!s.Lamp->isVisibleTo(&s));
        QCOMPARE(s.StatusBar1->geometry().topLeft(), QPoint(0, 367));
        QCOMPARE(s.StatusBar1->panels().size(), 5);
        QCOMPARE(s.StatusBar1->panels()[1].text, QStringLiteral("ЧАСТЬ I. КУДА ИДТИ ?"));
        QCOMPARE(s.StatusBar1->panels()[2].text, QStringLiteral("найди 3 части карты"));
        // The hero is there, and clicks on him reach the picture beneath.
        QVERIFY(s.worm && !s.worm->isEnabled());
        QVERIFY(s.canvas->hitTest(s.worm->center()) != s.worm);
        QCOMPARE(z.visibleScenes(), 0);
        // Shown, it draws its picture.
        z.enter(screen, s.worm->rect().topLeft());
        QVERIFY(!s.screenPicture->picture().isNull());
        QCOMPARE(s.StatusBar1->panels()[3].text, QStringLiteral("карта не найдена"));
    }

    // The hero moves 30 pixels a step. In the building scene a click at x 480 takes him from 336
    // through 366 to 396, where he stays, while x 500 carries him out to the dog yard. A click at
    // x 20 takes nine steps, from 336 to 66.
    void walkingAndExits_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("hero");
        QTest::addColumn<int>("clickX");
        QTest::addColumn<int>("endScreen");
        QTest::addColumn<QPoint>("endHero");
        QTest::addColumn<QString>("endPicture");

        QTest::newRow("lake: x 500 leaves right at the bound") << 0 << QPoint(376, 152) << 500 << 1 << QPoint(72, 216) << "upright";
        QTest::newRow("lake: x 480 stops at the bound") << 0 << QPoint(376, 152) << 480 << 0 << QPoint(406, 152) << "upright";
        // From 376 the steps land on 346, 316, 286, 256 and 226. The last one is allowed because
        // it starts at 256, not below 240; the next row shows that no further step starts from
        // 226.
        QTest::newRow("lake: the shore stops him at 226") << 0 << QPoint(376, 152) << 200 << 0 << QPoint(226, 152) << "upleft";
        QTest::newRow("lake: no step below 240") << 0 << QPoint(226, 152) << 195 << 0 << QPoint(226, 152) << "upleft";
        QTest::newRow("building: x 500 leaves right") << 1 << QPoint(336, 208) << 500 << 3 << QPoint(82, 216) << "upright";
        QTest::newRow("building: x 480 stays") << 1 << QPoint(336, 208) << 480 << 1 << QPoint(396, 208) << "downright";
        QTest::newRow("building: x 10 leaves left") << 1 << QPoint(336, 208) << 10 << 0 << QPoint(376, 152) << "upleft";
        QTest::newRow("building: x 20 stays at 66") << 1 << QPoint(336, 208) << 20 << 1 << QPoint(66, 208) << "upleft";
        QTest::newRow("building: a short walk overshoots by a step") << 1 << QPoint(336, 208) << 340 << 1 << QPoint(366, 208) << "upright";
        // Both edges of the room lead to the same spot in front of the building, unlike the
        // outdoor scenes, where left and right lead to different places.
        QTest::newRow("inside: left edge back out") << 2 << QPoint(336, 168) << 5 << 1 << QPoint(136, 216) << "upleft";
        QTest::newRow("inside: right edge back out") << 2 << QPoint(336, 168) << 495 << 1 << QPoint(136, 216) << "upleft";
        QTest::newRow("dog yard: left to the building") << 3 << QPoint(192, 216) << 10 << 1 << QPoint(376, 216) << "upleft";
        // The right exit of the dog yard waits for the dog to sleep: zari_yard.
        QTest::newRow("wooden building: left to the dog yard") << 4 << QPoint(208, 224) << 10 << 3 << QPoint(376, 216) << "upleft";
        // x 479 is the last ground before the brick wall.
        QTest::newRow("wooden building: the wall stops him at 388") << 4 << QPoint(208, 224) << 479 << 4 << QPoint(388, 224) << "upright";
        // One step from 367 lands exactly on 397. In the row above, a seventh step from 388 would
        // have ended at 418, so he stops before taking it.
        QTest::newRow("wooden building: never past 397") << 4 << QPoint(367, 224) << 479 << 4 << QPoint(397, 224) << "downright";
        // The steps land on 238, 268 and 298: reaching 268 does not end the walk yet, one more
        // step follows.
        QTest::newRow("wooden building: the stopping step is taken") << 4 << QPoint(208, 224) << 268 << 4 << QPoint(298, 224) << "upright";
    }
    void walkingAndExits()
    {
        QFETCH(int, screen);
        QFETCH(QPoint, hero);
        QFETCH(int, clickX);
        QFETCH(int, endScreen);
        QFETCH(QPoint, endHero);
        QFETCH(QString, endPicture);

        Zari z;
        z.playIntro();
        z.enter(screen, hero);
        z.clickGround(clickX);
        z.walkOut();
        QCOMPARE(z.visibleScenes(), 1);
        QCOMPARE(z.front().number(), Screen(endScreen));
        QCOMPARE(int(z.state().CurrentScreen), endScreen);
        QCOMPARE(z.front().worm->rect().topLeft(), endHero);
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture(endPicture));
        // Every scene is checked, not just the front one, because a timer left running in the
        // scene he walked out of would go on stepping a hidden hero.
        for (TSceneWindow *s : z.game.scenes) QVERIFY(!s->gotimer->isActive());
        // A message here would mean that the click was answered as something other than a walk.
        QVERIFY(z.messages().isEmpty());
        // Leaving a scene must hide its window and reset the next one to walking. Rows that end
        // where they began skip this part.
        if (endScreen != screen) {
            QVERIFY(!z.game.scene(screen)->isVisible());
            QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
            QCOMPARE(z.front().pointer(), int(PointerGo));
            QCOMPARE(icons(z.front()), (QStringList{"xgo", "eye", "hand", "ques"}));
        }
    }

    // Follows one walk from 96 on a 200 ms beat, with steps due at 200, 400, 600 and 800 ms. The
    // clicks at 300 and 500 ms fall between two steps on purpose: had they restarted the timer,
    // the following step would come 100 ms late and the checks would still find the old position.
    void stepsKeepTheirCadence()
    {
        Zari z;
        z.playIntro();
        z.enter(ScreenBuilding, {96, 208});
        TSceneWindow &b = z.front();
        z.state().Speed = 200;
        z.clickGround(400);
        QCOMPARE(b.gotimer->interval(), 200);
        z.fp.clock->advance(199);
        QCOMPARE(b.worm->left(), 96);
        z.fp.clock->advance(1);
        QCOMPARE(b.worm->left(), 126);
        QCOMPARE(b.worm->picture(), z.game.Animation->picture("upright"));
        // A new click halfway through a step changes the target, not the pace.
        z.fp.clock->advance(100);
        z.clickGround(250);
        z.fp.clock->advance(100);
        QCOMPARE(b.worm->left(), 156);
        QCOMPARE(b.worm->picture(), z.game.Animation->picture("downright"));
        // Turning back with a click also keeps the pace.
        z.fp.clock->advance(100);
        z.clickGround(20);
        z.fp.clock->advance(100);
        QCOMPARE(b.worm->left(), 126);
        QCOMPARE(b.worm->picture(), z.game.Animation->picture("upleft"));
        // A new speed applies from the next click on.
        z.state().Speed = 100;
        // Speed is already 100, yet 200 ms bring a single step, from 126 to 96. Had the running
        // walk picked up the new value, there would have been two steps and he would stand at 66.
        z.fp.clock->advance(200);
        QCOMPARE(b.worm->left(), 96);
        z.clickGround(20);
        // Now 100 ms are enough for a step, since the click has put the new interval into force.
        z.fp.clock->advance(100);
        QCOMPARE(b.worm->left(), 66);
    }

    // These rows also cover the building's own look and talk answers, which is why the table after
    // this one has no row for that scene.
    void aMessageStopsTheWalk_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer");
        QTest::newRow("look") << int(ModeLook) << "Ты находишься рядом с очень некрасивым зданием. Ты ему тоже не нравишься";
        QTest::newRow("talk") << int(ModeTalk)
                              << "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения";
        QTest::newRow("take") << int(ModeTake) << "Не трогай зря";
        QTest::newRow("pole in hand") << int(ItemPole) << "Это тебе ничем не поможет";
    }
    void aMessageStopsTheWalk()
    {
        QFETCH(int, mode);
        QFETCH(QString, answer);
        Zari z;
        z.playIntro();
        z.enter(ScreenBuilding, {96, 208});
        TSceneWindow &b = z.front();
        z.clickGround(400);
        z.fp.clock->advance(z.state().Speed);
        QCOMPARE(b.worm->left(), 126);
        // The mode is set directly in the shared state while the walk is running, so the second
        // click is the first thing the scene hears of it.
        z.state().CursorMode = std::uint8_t(mode);
        z.clickGround(300);
        QCOMPARE(z.messages(), QStringList{answer});
        QVERIFY(!b.gotimer->isActive());
        // Time for five more steps passes, to show that the walk has really ended and is not just
        // between two steps.
        z.fp.clock->advance(5 * z.state().Speed);
        QCOMPARE(b.worm->left(), 126);
    }

    void sceneAnswersLookAndTalk_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("talk");
        const QString crocodiles = "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения";
        QTest::newRow("lake") << 0
                              << "Ты находишься на берегу небольшого тихого озера. Рядом лежит большой камень. Из-под камня что-то торчит, но трудно понять что."
                              << crocodiles;
        QTest::newRow("inside") << 2
                                << "Ты находишься внутри очень некрасивого здания. Из маленького круглого окошка луч света падает на пол, выхватывая из почти кромешной тьмы какие-то контуры"
                                << "- Эг-ге-гей! - орешь ты\n- Эг-ге-гей! - отвечает эхо";
        QTest::newRow("dog") << 3 << "Ты находишься рядом с конурой. Злобный червепёс преграждает путь и как-то жадно на тебя смотрит"
                             << "Ты громко кричишь. Даже эхо не отвечает";
        QTest::newRow("kipaut") << 4 << "Ты находишься рядом со странным дощатым зданием" << crocodiles;
    }
    // Both clicks land on the same ground point, so only the mode chosen through the panel decides
    // which text comes. The messages are compared as one list, which checks their order and that
    // nothing else was said.
    void sceneAnswersLookAndTalk()
    {
        QFETCH(int, screen);
        QFETCH(QString, look);
        QFETCH(QString, talk);
        Zari z;
        z.playIntro();
        z.enter(screen, z.game.scene(screen)->worm->rect().topLeft());
        z.front().LookClick();
        z.clickGround(260);
        z.front().TalkClick();
        z.clickGround(260);
        QCOMPARE(z.messages(), (QStringList{look, talk}));
    }

    void rightClickCyclesAndMiddleOpensTheCase()
    {
        Zari z;
        z.playIntro();
        TSceneWindow &lake = z.front();
        const struct {
            int mode, pointer;
            QStringList icons;
        } cycle[] = {
            {ModeLook, PointerEye, {"go", "xeye", "hand", "ques"}},
            {ModeTake, PointerTake, {"go", "eye", "xhand", "ques"}},
            {ModeTalk, PointerTalk, {"go", "eye", "hand", "xques"}},
            {ModeWalk, PointerGo, {"xgo", "eye", "hand", "ques"}},
        };
        // Starts from walking, as the intro leaves it, and four right clicks come back to it.
        // State, pointer and icons are checked after each click because they are kept in different
        // places and could drift apart.
        for (const auto &step : cycle) {
            z.clickGround(260, Qt::RightButton);
            // CursorMode is a one-byte value; as an int it matches the other side's type, which
            // QCOMPARE requires.
            QCOMPARE(int(z.state().CursorMode), step.mode);
            QCOMPARE(lake.pointer(), step.pointer);
            QCOMPARE(icons(lake), step.icons);
        }
        // An item in the hand goes back to walk.
        z.state().CursorMode = ItemDogFood;
        lake.setPointer(PointerDogFood);
        z.clickGround(260, Qt::RightButton);
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(lake.pointer(), int(PointerGo));

        FakeCase chum;
        chum.state = &z.state();
        z.game.Chumodan = &chum;
        z.clickGround(260, Qt::MiddleButton);
        QCOMPARE(chum.opened, 1);
        // The middle click must go to the case alone and not be answered by the picture as an
        // ordinary click too.
        QVERIFY(z.messages().isEmpty());
    }

    void theModeIsOneForAllWindows()
    {
        Zari z;
        z.playIntro();
        // Take is chosen in the lake window, then the dog window is cycled. It has to arrive at
        // talk, the mode after take; with a mode of its own it would go from walk to look.
        z.game.LakeForm->TakeClick();
        TSceneWindow &dog = *z.game.DogForm;
        // The next window goes on from the mode chosen in the first.
        dog.changecursor();
        QCOMPARE(int(z.state().CursorMode), int(ModeTalk));
        QCOMPARE(icons(dog), (QStringList{"go", "eye", "hand", "xques"}));
        // A scene change always selects walk.
        z.enter(ScreenDog, {192, 216});
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenDog));
        QCOMPARE(dog.pointer(), int(PointerGo));
    }

    void pointerOverTheEdges_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QList<int>>("pointers"); // at x 10, 250, 500
        // At x 10 the lake gives 9, the same as mid-picture, because there is no way out on its
        // left; the wooden building does so at x 500, where the brick wall ends the ground.
        QTest::newRow("lake") << 0 << QList<int>{9, 9, 14};
        QTest::newRow("building") << 1 << QList<int>{8, 9, 14};
        QTest::newRow("inside") << 2 << QList<int>{8, 9, 14};
        QTest::newRow("dog") << 3 << QList<int>{8, 9, 14};
        QTest::newRow("kipaut") << 4 << QList<int>{8, 9, 9};
    }
    void pointerOverTheEdges()
    {
        QFETCH(int, screen);
        QFETCH(QList<int>, pointers);
        Zari z;
        z.playIntro();
        z.enter(screen, z.game.scene(screen)->worm->rect().topLeft());
        TSceneWindow &s = z.front();
        // Where hotspots cover the whole height (the lake's water and sky at
        // the left edge) the picture's own rule still stands.
        auto moveOver = [&](int x) {
            // Searches the column from the bottom row upwards for a point where the picture itself
            // lies on top, and moves the mouse there through the canvas as a player would. The 48
            // and 3 turn picture coordinates into canvas ones.
            for (int y = 359; y >= 0; --y)
                if (s.canvas->hitTest({48 + x, 3 + y}) == s.screenPicture) return s.canvas->move({48 + x, 3 + y});
            // Reached when hotspots cover the whole column. The picture's handler is then called
            // directly, with picture coordinates, so no offset is added.
            s.screenPicture->onMouseMove({x, 200});
        };
        const int xs[] = {10, 250, 500};
        for (int i = 0; i < 3; ++i) {
            moveOver(xs[i]);
            QCOMPARE(s.pointer(), pointers[i]);
        }
        // Other modes keep their own pointer.
        s.LookClick();
        moveOver(10);
        QCOMPARE(s.pointer(), int(PointerEye));
    }

    // Large hotspots reach down to the ground: over them the walk pointer
    // shows, not the edge's arrow, and another mode keeps its own.
    void walkPointerOverTheLargeHotspots_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("otherMode");
        QTest::newRow("building") << int(ScreenBuilding) << "awebuilding" << int(ModeLook);
        QTest::newRow("inside") << int(ScreenInside) << "cabinet" << int(ModeLook);
        QTest::newRow("dog yard") << int(ScreenDog) << "doghouse" << int(ModeTalk);
        QTest::newRow("wooden building") << int(ScreenKipaut) << "building" << int(ModeTalk);
    }
    void walkPointerOverTheLargeHotspots()
    {
        QFETCH(int, screen);
        QFETCH(QString, hotspot);
        QFETCH(int, otherMode);
        Zari z;
        z.playIntro();
        z.enter(screen, z.game.scene(screen)->worm->rect().topLeft());
        TSceneWindow &s = z.front();
        // Brings up the left arrow first. Otherwise the walk pointer seen over the hotspot might
        // just be the one left from entering the scene, and the check would prove nothing.
        s.canvas->move(z.groundAt(s, 10));
        QCOMPARE(s.pointer(), int(PointerLeft));
        s.canvas->move(pointOn(s, hotspot));
        QCOMPARE(s.pointer(), int(PointerGo));
        if (otherMode == ModeLook) s.LookClick();
        else s.TalkClick();
        // Moved again after the mode change, since it is the mouse move that could wrongly put the
        // walk pointer back.
        s.canvas->move(pointOn(s, hotspot));
        QCOMPARE(s.pointer(), otherMode == ModeLook ? int(PointerEye) : int(PointerTalk));
    }

    void caseHandsBackAPointer_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("caseMode");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("icons");
        QTest::newRow("take") << int(PointerTake) << int(ModeTake) << int(ModeTake) << QStringList{"go", "eye", "xhand", "ques"};
        QTest::newRow("look") << int(PointerEye) << int(ModeLook) << int(ModeLook) << QStringList{"go", "xeye", "hand", "ques"};
        // No icon carries the "x" here: an item in the hand is none of the four panel modes.
        QTest::newRow("shovel") << int(PointerShovel) << int(ItemShovel) << int(ItemShovel) << QStringList{"go", "eye", "hand", "ques"};
    }
    void caseHandsBackAPointer()
    {
        QFETCH(int, chosen);
        QFETCH(int, caseMode);
        QFETCH(int, mode);
        QFETCH(QStringList, icons);
        Zari z;
        z.playIntro();
        FakeCase chum;
        chum.state = &z.state();
        chum.chosen = chosen;
        chum.mode = caseMode;
        z.game.Chumodan = &chum;
        TSceneWindow &lake = z.front();
        lake.Panel1->Use->click();
        QCOMPARE(chum.opened, 1);
        QCOMPARE(lake.pointer(), chosen);
        QCOMPARE(int(z.state().CursorMode), mode);
        // The fetched column named icons hides the helper function, so the helper needs the
        // leading :: to be found.
        QCOMPARE(::icons(lake), icons);
        // With an item in the hand the picture answers for that item.
        z.clickGround(260);
        // Only the count is checked: in each of these modes the click gives one answer instead of
        // starting a walk.
        QCOMPARE(z.messages().size(), 1);
    }

    void mapCounter_data()
    {
        QTest::addColumn<QList<int>>("pieces"); // found, one showing after another
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("none") << QList<int>{0} << QStringList{"карта не найдена"};
        QTest::newRow("one, then two") << QList<int>{1, 2}
                                       << QStringList{"33 % карты найдено", "67 % карты найдено"};
        QTest::newRow("all three") << QList<int>{3} << QStringList{"100% карты найдено"};
    }
    void mapCounter()
    {
        QFETCH(QList<int>, pieces);
        QFETCH(QStringList, texts);
        Zari z;
        FakeCase chum;
        chum.state = &z.state();
        z.game.Chumodan = &chum;
        z.playIntro();
        for (int i = 0; i < pieces.size(); ++i) {
            // Set before the scene is entered, because the counter is refreshed as a scene is
            // shown. Odd rounds go to the dog yard and even ones to the building, so "one, then
            // two" shows 33 % in one window and 67 % in the other.
            chum.pieces = pieces[i];
            z.enter(i % 2 ? ScreenDog : ScreenBuilding, {192, 216});
            QCOMPARE(z.front().StatusBar1->panels()[3].text, texts[i]);
        }
    }

    void successSignalLightsTheLampWhileTheTextIsShown_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    void successSignalLightsTheLampWhileTheTextIsShown()
    {
        QFETCH(bool, soundOn);
        Zari z;
        z.playIntro();
        z.state().SoundOn = soundOn;
        TSceneWindow &lake = z.front();
        const int before = z.verno().plays;
        bool litWhileShown = false;
        bool soundBeforeText = false;
        // Runs while the message is open, the one moment when the lamp can be seen lit; by the
        // time successSignal returns it is out again. The sound's play count, compared with the
        // one taken before, tells whether it started ahead of the text.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            litWhileShown = lake.Lamp->isVisible();
            soundBeforeText = z.verno().plays > before;
        };
        // Starts a walk so that the signal has one to stop; without it the timer check below would
        // pass by itself.
        z.clickGround(400);
        lake.successSignal(QStringLiteral("Верно!"));
        QVERIFY(litWhileShown);
        QCOMPARE(soundBeforeText, soundOn);
        QCOMPARE(z.verno().plays - before, soundOn ? 1 : 0);
        QVERIFY(!lake.Lamp->isVisible());
        QVERIFY(!lake.gotimer->isActive());
        QCOMPARE(z.messages(), QStringList{"Верно!"});
    }

    void closingASceneAsksAndStopsTheWalk_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("viaMenu");
        // Each scene gets two rows, as the window's close box and the menu entry must lead to the
        // same question.
        for (int s = 0; s < SceneCount; ++s) {
            QTest::addRow("scene %d, close box", s) << s << false;
            QTest::addRow("scene %d, Выход", s) << s << true;
        }
    }
    void closingASceneAsksAndStopsTheWalk()
    {
        QFETCH(int, screen);
        QFETCH(bool, viaMenu);
        Zari z;
        z.playIntro();
        z.enter(screen, {250, 200});
        TSceneWindow &s = z.front();
        z.clickGround(200); // a walk to the left, clear of the lake's water
        // Makes sure a walk is under way, or the later check that it stopped would mean nothing.
        QVERIFY(s.gotimer->isActive());
        if (viaMenu) s.N1->trigger();
        else s.close();
        QCOMPARE(z.modals, QStringList{"Tareyousure"});
        QVERIFY(s.isVisible());
        QVERIFY(!s.gotimer->isActive());
        // Asking is all that may happen: the game goes on in the same window and the program has
        // not quit.
        QCOMPARE(z.fp.process->quits, 0);
        QCOMPARE(&z.front(), &s);
    }

    void minimisingAnySceneMinimisesTheProgram_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("musicOn");
        for (int s = 0; s < SceneCount; ++s) {
            QTest::addRow("scene %d, music on", s) << s << true;
            QTest::addRow("scene %d, music off", s) << s << false;
        }
    }
    void minimisingAnySceneMinimisesTheProgram()
    {
        QFETCH(int, screen);
        QFETCH(bool, musicOn);
        Zari z;
        z.playIntro();
        // Switched off through the sound panel's check box, the way a player does it, so the
        // restore below has a real setting to respect.
        if (!musicOn) z.game.soundpanel->musics->setChecked(false);
        z.enter(screen, {250, 200});
        TSceneWindow &s = z.front();
        QCOMPARE(z.music().playing, musicOn);
        QVERIFY(z.game.Form1->MinTimer->isActive());

        s.showMinimized();
        // Within 50 ms the program must have gone down with the scene, and MinTimer must have
        // stopped. Half a second more must not minimise it a second time.
        z.fp.clock->advance(50);
        QCOMPARE(z.fp.process->minimizes, 1);
        QVERIFY(!z.game.Form1->MinTimer->isActive());
        QVERIFY(!z.music().playing);
        z.fp.clock->advance(500);
        QCOMPARE(z.fp.process->minimizes, 1);

        const int pos = 1234;
        // Set while the music is silent. If the restore started the tune from the beginning, this
        // position would be lost.
        z.music().pos = pos;
        s.showNormal();
        QVERIFY(!s.isMinimized());
        QVERIFY(s.isVisible());
        QVERIFY(z.game.Form1->MinTimer->isActive());
        // With the music switched off the restore must leave it silent, so this compares with the
        // setting and not simply with true.
        QCOMPARE(z.music().playing, musicOn);
        QCOMPARE(z.music().pos, pos); // on from where it stopped
        QCOMPARE(z.visibleScenes(), 1);
    }

    // Minimising takes down every window on the screen, an open dialog too;
    // the restore brings back all of them, or the dialog would hold the game.
    void theRestoreBringsBackAnOpenDialog_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        // clang-format off
        QTest::newRow("Загрузить/Сохранить") << "N3" << "savegame";
        QTest::newRow("Скорость героя") << "N7" << "velocity";
        QTest::newRow("Звуковая панель") << "N8" << "soundpanel";
        QTest::newRow("Помощь") << "N2" << "helper";
        QTest::newRow("О программе") << "N10" << "aboutbox";
        QTest::newRow("Выход") << "N1" << "Tareyousure";
        // clang-format on
    }
    void theRestoreBringsBackAnOpenDialog()
    {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        Zari z;
        z.playIntro();
        TSceneWindow &lake = z.front();
        // The results are noted inside the callback and checked after it: QVERIFY returns without
        // a value when it fails, which doesn't fit a lambda that returns an int.
        bool wentDown = false, cameBack = false, sceneBack = false;
        // Called in place of the player while the dialog is open, so the scene goes down and comes
        // back with the dialog still waiting. Rejected then closes it as a cancel would.
        z.answer = [&](QDialog &d) {
            lake.showMinimized();
            z.fp.clock->advance(50);
            wentDown = d.isMinimized();
            lake.showNormal();
            cameBack = d.isVisible() && !d.isMinimized();
            sceneBack = lake.isVisible() && !lake.isMinimized();
            return int(QDialog::Rejected);
        };
        // Runs parallel to names below: the two must keep the same order and each row's item must
        // be in both, since indexOf gives -1 for a name it doesn't find.
        QAction *actions[] = {lake.N3, lake.N7, lake.N8, lake.N2, lake.N10, lake.N1};
        const QStringList names = {"N3", "N7", "N8", "N2", "N10", "N1"};
        actions[names.indexOf(item)]->trigger();
        QCOMPARE(z.modals, QStringList{dialog});
        QCOMPARE(z.fp.process->minimizes, 1);
        QVERIFY(wentDown);
        QVERIFY(cameBack);
        QVERIFY(sceneBack);
        QVERIFY(z.game.Form1->MinTimer->isActive());
    }
};

// The test class is declared in this .cpp, so the code moc generates for its Q_OBJECT has to be
// included after it, or the program won't link.
QTEST_MAIN(ScenesTest)
#include "zari_scenes.moc"
