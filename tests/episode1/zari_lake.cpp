// The lake: what its boulder, water and sky answer, the pole that lifts the
// boulder for the top third of the map, and the waves on the water.

#include "ZariFixture.h"

#include "CaseUnit.h"

#include "scene/ActionPanel.h"
#include "windows/GameStatusBar.h"
#include "scene/IconButton.h"
#include "scene/LampPanel.h"

using namespace ep1;
using namespace ep1test;

namespace {

// The game holds the case through a more general pointer, so the cast is needed to reach the
// case's own members, such as item() and mapPiecesFound(). It relies on the game having created a
// TChumodan there.
TChumodan &chum(Zari &z)
{
    return *dynamic_cast<TChumodan *>(z.game.Chumodan);
}

// Both tests that lift the boulder compare the whole message with this, so the line break inside
// it counts as part of the expected text.
const char *const LiftText = "Используя столб как рычаг, ты приподнимаешь булыжник и быстро выхватываешь из-под него верхнюю треть карты\n"
                             "После этого камень грузно падает на свое место, не прищемив (что удивительно!) тебя";

// Where a player clicks each hotspot: a point that reaches it.
QPoint on(TLakeForm &lake, const QString &hotspot)
{
    // Any wave would do, since a click on a wave reaches the lake: the "wave" row expects the
    // lake's own answer.
    if (hotspot == QLatin1String("wave")) return lake.Wave[9]->center();
    if (hotspot == QLatin1String("mappiece")) return lake.mappiece->center();
    // Thirty pixels in from the corner keeps each point clear of its neighbours. The boulder gives
    // (398, 182), well above the map corner that starts at y 256; the lake gives (77, 139), below
    // the sky, which ends at y 112.
    return lake.canvas->component(hotspot)->rect().topLeft() + QPoint(30, 30);
}

} // namespace

class LakeTest : public QObject {
    Q_OBJECT

private slots:
    // The intro is not played here, so these are the places the objects have in a newly made game,
    // before any walk or wave tick moves them.
    void hotspotsLieWhereTheirObjectsAre()
    {
        Zari z;
        TLakeForm &lake = *z.game.LakeForm;
        QCOMPARE(lake.boulder->rect(), QRect(368, 152, 169, 137));
        QCOMPARE(lake.sky->rect(), QRect(48, 0, 513, 113));
        QCOMPARE(lake.lake->rect(), QRect(47, 109, 194, 254));
        QCOMPARE(lake.mappiece->rect(), QRect(368, 256, 33, 33));
        QVERIFY(lake.mappiece->isVisible() && !lake.mappiece->isEnabled());
        QVERIFY(!lake.mappiece->picture().isNull());
        // The map corner, the hero and the waves let clicks through to what lies beneath.
        QCOMPARE(lake.canvas->hitTest(lake.mappiece->center()), lake.boulder);
        QCOMPARE(lake.canvas->hitTest(lake.worm->center()), lake.boulder);
        // Waves are numbered from 1, as in the scene, so index 0 is left out.
        for (int i = 1; i <= 27; ++i) QCOMPARE(lake.canvas->hitTest(lake.Wave[i]->center()), lake.lake);
        QCOMPARE(lake.Wave[1]->rect(), QRect(56, 208, 10, 10));
        QCOMPARE(lake.Wave[27]->rect(), QRect(56, 176, 10, 10));
        QCOMPARE(lake.Wave[26]->rect(), QRect(176, 352, 10, 10));
        // Lowest first: Wave27 under Wave1, all of them over the hero.
        const auto &all = lake.canvas->components();
        // Place in the canvas's list, where a later component lies higher. One that is missing
        // from the list would get the list's size, above all the others.
        auto depth = [&](const lim::ImageComponent *c) {
            return std::find_if(all.begin(), all.end(), [c](const auto &p) { return p.get() == c; }) - all.begin();
        };
        QVERIFY(depth(lake.worm) < depth(lake.Wave[27]));
        QVERIFY(depth(lake.Wave[27]) < depth(lake.Wave[1]));
        QVERIFY(depth(lake.Wave[26]) < depth(lake.lake));
    }

    // Feeds answers(), which runs once for each row in a game of its own. The pole on a boulder
    // still lying down has no row, because it changes the game instead of just answering;
    // thePoleLiftsTheBoulder() plays it.
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<bool>("lifted");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer");
        // Texts that several rows share: the boulder gives these same answers before and after it
        // was lifted, and a wave gives the water's.
        const char *talk = "Ты повествуешь камню о своей нелегкой жизни. Ни разу не перебив тебя, он выслушивает до конца и сочувственно молчит в ответ... (02 или уже 03?)";
        const char *take = "Тяжелый, б-блин, - вру-ч-ч-ную не п-п-поднимешь";
        const char *walk = "Тебе в лом лезть на такую высоту - ты милиционер, а не какой-нибудь там альпинист";
        const char *shovel = "И лезвие погнётся, и ручка поломается";
        const char *other = "Это тебе не поможет";
        const char *water = "Спокойная вода. Желтый песок. Скоро отпуск... Но сейчас - РАБОТАТЬ! (Если это можно так назвать)";
        const struct {
            const char *hotspot;
            bool lifted;
            int mode;
            const char *answer;
        } rows[] = {
            {"boulder", false, ModeLook, "Булыжник как булыжник. Лежит, никого не трогает. И ты его не стронешь. Хотя под ним что-то есть"},
            {"boulder", false, ModeTalk, talk},
            {"boulder", false, ModeTake, take},
            {"boulder", false, ModeWalk, walk},
            {"boulder", false, ItemShovel, shovel},
            {"boulder", false, ItemTablets, other},
            {"boulder", false, ItemDogFood, other},
            {"mappiece", false, ModeLook, "Булыжник как булыжник. Лежит, никого не трогает. И ты его не стронешь. Хотя под ним что-то есть"},
            {"boulder", true, ModeLook, "Булыжник как булыжник. Лежит, никого не трогает. Но теперь под ним ничего нет. Поэтому он тебе больше не нужен"},
            {"boulder", true, ModeTalk, talk},
            {"boulder", true, ModeTake, take},
            {"boulder", true, ModeWalk, walk},
            {"boulder", true, ItemPole, "На фига теперь поднимать такую тяжесть"},
            {"boulder", true, ItemShovel, shovel},
            {"boulder", true, ItemTablets, other},
            {"lake", false, ModeLook, water},
            {"lake", false, ModeTalk, "Вода понимающе плещет"},
            {"lake", false, ModeTake, "Оставь воду в озере - не таскай её с собой"},
            {"lake", false, ModeWalk, "Ты занят. Тебе некогда купаться"},
            {"lake", false, ItemPole, "Глубина прибрежной зоны 0.51824765 столба"},
            {"lake", false, ItemShovel, "Милиция не занимается рытьём каналов, а следит за порядком (по крайней мере, должна)"},
            {"lake", false, ItemTablets, "Не загрязняй воду! (Дальше некуда)"},
            {"lake", false, ItemDogFood, "Не загрязняй воду! (Дальше некуда)"},
            {"wave", false, ModeLook, water},
            {"sky", false, ModeLook, "Небо тебе не поможет!"},
            {"sky", false, ModeTalk, "Боги не слышат и людей, что уж говорить про червяков!"},
            {"sky", false, ModeTake, "Не достанешь"},
            {"sky", false, ModeWalk, "А не рано еще на небо отправляться? Молодой, вроде"},
            {"sky", false, ItemPole, "Это тебе ничем не поможет"},
            {"sky", false, ItemShovel, "Это тебе ничем не поможет"},
        };
        // The row's name is built from what sets it apart, such as "boulder (lifted), mode" and
        // the number, so a failure names its case. The texts hold Cyrillic, hence fromUtf8.
        for (const auto &r : rows)
            QTest::addRow("%s%s, mode %d", r.hotspot, r.lifted ? " (lifted)" : "", r.mode)
                << r.hotspot << r.lifted << r.mode << QString::fromUtf8(r.answer);
    }
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(bool, lifted);
        QFETCH(int, mode);
        QFETCH(QString, answer);
        Zari z;
        z.playIntro();
        TLakeForm &lake = *z.game.LakeForm;
        // Only the flag is set, the lift itself is not played. That is why the checks below expect
        // no map piece in the case and the corner still visible in the lifted rows too.
        z.state().boulderup = lifted;
        const int chimes = z.verno().plays;
        // The walk is started before the row's mode is set, so every row begins with the hero
        // moving, whatever the mode does to a click on the ground.
        z.clickGround(400); // a walk in progress
        QVERIFY(lake.gotimer->isActive());
        z.state().CursorMode = std::uint8_t(mode);
        lake.canvas->press(on(lake, hotspot));
        QCOMPARE(z.messages(), QStringList{answer});
        QVERIFY(!lake.gotimer->isActive()); // an answer stops the walk, a hotspot starts none
        // The mode is kept in eight bits; as an int, a failed comparison prints it as a number and
        // not as a character.
        QCOMPARE(int(z.state().CursorMode), mode);
        QCOMPARE(int(z.state().boulderup), int(lifted));
        QCOMPARE(chum(z).mapPiecesFound(), 0);
        QVERIFY(lake.mappiece->isVisible());
        QCOMPARE(z.verno().plays, chimes);
    }

    void otherButtonsOnAHotspot()
    {
        Zari z;
        z.playIntro();
        TLakeForm &lake = *z.game.LakeForm;
        // The right button changes the mode even over a hotspot: the first press gives the look
        // mode, the next the take mode. The hotspot itself stays silent, which the empty message
        // list at the end checks for all three presses.
        lake.canvas->press(on(lake, "boulder"), Qt::RightButton);
        QCOMPARE(int(z.state().CursorMode), int(ModeLook));
        lake.canvas->press(on(lake, "sky"), Qt::RightButton);
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        // Set before the press, because the middle button opens the case as a modal dialog and
        // this handler has to close it.
        z.answer = [&](QDialog &) { chum(z).OkImage->click(); return 0; };
        lake.canvas->press(on(lake, "lake"), Qt::MiddleButton);
        QCOMPARE(z.modals, QStringList{"Chumodan"});
        QVERIFY(z.messages().isEmpty());
    }

    void thePoleLiftsTheBoulder_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    void thePoleLiftsTheBoulder()
    {
        QFETCH(bool, soundOn);
        Zari z;
        z.playIntro();
        z.state().SoundOn = soundOn;
        TLakeForm &lake = *z.game.LakeForm;
        TChumodan &c = chum(z);
        // The pole is put straight into the case, without the digging that would bring it there in
        // play.
        c.item(QStringLiteral("picPole")).show();
        // The pole from the case, as a player takes it.
        z.answer = [&](QDialog &) {
            c.canvas()->press(c.item(QStringLiteral("picPole")).center());
            c.OkImage->click();
            return 0;
        };
        // Use opens the case, the handler above picks the pole and closes it, and the lake's
        // pointer then shows the pole.
        lake.Panel1->Use->click();
        QCOMPARE(lake.pointer(), int(PointerPole));

        // Counted only now, so that a sound made while taking the pole is not taken for the lift's
        // own.
        const int chimes = z.verno().plays;
        bool lit = false, cornerWhileShown = false, pieceWhileShown = false;
        // Looks at the scene in the middle of the lift, while the message is open. By then the
        // lamp is lit and the third is enabled in the case, but the corner still lies at the
        // boulder; lamp and corner go only after the message, so checks made afterwards could not
        // see this order.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            lit = lake.Lamp->isVisible();
            cornerWhileShown = lake.mappiece->isVisible();
            pieceWhileShown = c.item(QStringLiteral("mapu")).isEnabled();
        };
        lake.canvas->press(on(lake, "mappiece")); // the corner is the boulder to a click
        QCOMPARE(z.messages(), QStringList{LiftText});
        QVERIFY(lit && cornerWhileShown && pieceWhileShown);
        QVERIFY(lake.Lamp->isHidden());
        QCOMPARE(z.verno().plays - chimes, soundOn ? 1 : 0);
        QVERIFY(!lake.mappiece->isVisible());
        QVERIFY(c.item(QStringLiteral("mapu")).isVisible());
        QCOMPARE(c.mapPiecesFound(), 1);
        QCOMPARE(int(z.state().boulderup), 1);
        // One third of three, shown as 33.
        QCOMPARE(lake.StatusBar1->panels()[3].text, QStringLiteral("33 % карты найдено"));
        QCOMPARE(int(z.state().CursorMode), int(ItemPole)); // the pole stays in the hand
        QCOMPARE(lake.pointer(), int(PointerPole));
        QVERIFY(!c.isVisible()); // one third is no map yet

        // Again: nothing more under it.
        z.fp.messages->whileOpen = nullptr;
        // The second try must add nothing: the count of sounds since the baseline stays at one (or
        // none with sounds off), and the case still holds one piece.
        lake.canvas->press(on(lake, "boulder"));
        QCOMPARE(z.messages().last(), QStringLiteral("На фига теперь поднимать такую тяжесть"));
        QCOMPARE(z.verno().plays - chimes, soundOn ? 1 : 0);
        QCOMPARE(c.mapPiecesFound(), 1);
    }

    void theLastThirdOpensTheCase()
    {
        Zari z;
        z.playIntro();
        TLakeForm &lake = *z.game.LakeForm;
        TChumodan &c = chum(z);
        // A found third is both shown and enabled in the case, so both are set here. With these
        // two in place, the boulder's third makes three of three, and the status bar goes to 100%.
        for (const char *p : {"mapm", "mapd"}) {
            c.item(QLatin1String(p)).show();
            c.item(QLatin1String(p)).setEnabled(true);
        }
        // The mode alone puts the pole in the hand; the case need not hold it for the lift.
        z.state().CursorMode = ItemPole;
        lake.canvas->press(on(lake, "boulder"));
        QCOMPARE(z.messages(), QStringList{LiftText});
        QCOMPARE(lake.StatusBar1->panels()[3].text, QStringLiteral("100% карты найдено"));
        // The case opens by itself and not as a modal dialog, hence the empty list of modals.
        // Panel1 is shown, and OkImage, which the other tests click to close the case, is hidden.
        QVERIFY(c.isVisible());
        QVERIFY(c.Panel1->isVisible());
        QVERIFY(c.OkImage->isHidden());
        QVERIFY(z.modals.isEmpty());
        QCOMPARE(int(z.state().boulderup), 1);
        QVERIFY(lake.isVisible()); // the scene stays behind the case
    }

    void wavesRockWhileTheLakeIsShown()
    {
        Zari z;
        TLakeForm &lake = *z.game.LakeForm;
        QVERIFY(!lake.WavesTimer->isActive());
        z.playIntro();
        QVERIFY(lake.WavesTimer->isActive());
        QCOMPARE(lake.WavesTimer->interval(), 90);

        // One tick is 27 draws of a wave (1..27) and of a coin (0 moves it).
        auto &script = z.fp.random->script;
        // Draws left over from the intro would shift the script and the count of 54, so both lists
        // start empty.
        script.clear();
        z.fp.random->bounds.clear();
        // Wave1 moved twice, Wave9 left in place, Wave27 moved, then Wave1 moved 23 times more.
        const int draws[27][2] = {{0, 0}, {0, 0}, {8, 1}, {26, 0}};
        for (const auto &d : draws) {
            script.push_back(d[0]);
            script.push_back(d[1]);
        }
        // One millisecond short of the 90 ms interval nothing may have moved yet.
        z.fp.clock->advance(89);
        QCOMPARE(lake.Wave[1]->rect().topLeft(), QPoint(56, 208));
        z.fp.clock->advance(1);
        QCOMPARE(z.fp.random->bounds.size(), 54);
        // Draws come in pairs: even places ask for one of 27 waves, odd places for one of 2 sides
        // of the coin.
        for (int i = 0; i < 54; ++i) QCOMPARE(z.fp.random->bounds[i], i % 2 ? 2 : 27);
        // Wave1 was picked and moved 25 times: it ends hidden, 4 px left of its place.
        QCOMPARE(lake.Wave[1]->isVisible(), false);
        QCOMPARE(lake.Wave[1]->left(), 56 - 4);
        QCOMPARE(lake.Wave[1]->tag, 1);
        // Being picked is enough to switch a wave between shown and hidden; the coin decides only
        // whether it also moves.
        QCOMPARE(lake.Wave[9]->isVisible(), false);
        QCOMPARE(lake.Wave[9]->left(), 152); // tails: it stays where it was
        QCOMPARE(lake.Wave[27]->isVisible(), false);
        QCOMPARE(lake.Wave[27]->left(), 52);
        QVERIFY(lake.Wave[2]->isVisible());

        // Hidden, the lake's waves freeze as they are.
        z.enter(ScreenBuilding, {72, 216});
        QVERIFY(!lake.WavesTimer->isActive());
        const QRect before = lake.Wave[27]->rect();
        // Long enough for ten ticks, had the timer gone on.
        z.fp.clock->advance(900);
        QCOMPARE(lake.Wave[27]->rect(), before);
        QVERIFY(!lake.Wave[27]->isVisible());
    }

    // Each move must undo the one before it. If moves added up, the first tick alone would take
    // Wave5 27 × 4 = 108 px away from its place.
    void aWaveNeverDriftsFromItsPlace()
    {
        Zari z;
        z.playIntro();
        TLakeForm &lake = *z.game.LakeForm;
        // Always Wave5, always moved.
        for (int i = 0; i < 27 * 10; ++i) {
            z.fp.random->script.push_back(4);
            z.fp.random->script.push_back(0);
        }
        for (int tick = 0; tick < 10; ++tick) {
            z.fp.clock->advance(90);
            // Its place is 88, and 84 is the one step of 4 px to the left. With 27 moves a tick,
            // an odd number, it ends each tick on the other side, so both values turn up.
            QVERIFY(lake.Wave[5]->left() == 88 || lake.Wave[5]->left() == 84);
            QCOMPARE(lake.Wave[5]->top(), 232);
        }
    }
};

// Supplies main(), which creates the application object before any window is made and runs the
// private slots as tests, pairing each _data slot with the test of the same name.
QTEST_MAIN(LakeTest)
#include "zari_lake.moc"
