// The palm scene: every answer, the walk to the palm, the coconut and the termites.

#include "ZelvoFixture.h"

#include "Musicer.h"
#include "PalmUnit.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

// Drives the palm scene through the Zelvo fixture and checks what a player would meet: the message
// texts, the hero's position, the item in hand and the termites' pixels. A test builds a fresh
// Zelvo, chooses a mode or an item with select(), clicks a hotspot and reads the outcome back from
// the game. A click is answered according to the mode chosen before it, so that order matters.
// Time moves by hand, through walkOut() or the fake clock, which makes walks and crawling come out
// at exact numbers.
class PalmTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const struct {
            const char *hotspot;
            // Holds either a Mode or an Item value, because select() accepts both and the hotspot
            // answers according to whichever is current.
            int mode;
            const char *text;
        } rows[] = {
            {"PalmScreen", ModeLook, "Ты находишься рядом с пальмой"},
            {"PalmScreen", ModeTalk, "Ты громко кричишь, но твоей звуковой волны недостаточно, чтобы сбить кокосы"},
            {"PalmScreen", ModeTake, "Не трогай зря"},
            {"sky", ModeLook, "Ни облачка!"},
            {"sky", ModeTalk, "Боги не слышат и людей, что уж говорить про червяков!"},
            {"sky", ModeTake, "Не достанешь"},
            {"sky", ModeWalk, "А не рано еще на небо отправляться? Молодой, вроде"},
            {"Palm", ModeLook, "Это пальма. Похоже, кокосовая. Термиты безуспешно пытаются проникнуть внутрь орехов"},
            {"Palm", ModeTalk, "К сожалению, пальма тебя не слышит"},
            {"Palm", ModeTake, "Ну ты же не обезьянка! А кто? Удав? Всё равно нечего лезть на пальму"},
            {"Palm", ItemKnife, "Не губи деревья понапрасну!"},
            {"Palm", ItemScrewdriver, "Не губи деревья понапрасну!"},
            {"Palm", ItemCan, "Не губи деревья понапрасну!"},
            {"Palm", ItemRope, "По такой верёвочке ты на пальму не заберёшься. Да и на фига это тебе?"},
            {"Palm", ItemBeer, "Что будет внутри кокосов, если поливать кокосовую пальму пивом?"},
            {"Palm", ItemCoconut, "Ты хочешь повесить кокос на место? Уже не выйдет"},
            {"Palm", ItemHoleCoconut, "Ты хочешь повесить кокос на место? Уже не выйдет"},
            {"Palm", ItemAnchor, "По такой верёвке ты заберёшься на пальму в два счёта. Но на фига это тебе?"},
            {"coconut", ModeLook, "Это орех. Похоже, кокосовый"},
            {"coconut", ModeTalk, "К сожалению, орех - неработающая версия собеседника"},
            {"coconut", ModeWalk, "Не стоит залезать на орех"},
            {"coconut", ItemKnife, "Может, лучше сначала подобрать кокос?"},
            {"coconut", ItemRopMagnet, "Может, лучше сначала подобрать кокос?"},
        };
        // The row name joins hotspot and number, so a pair listed twice would give two rows the
        // same name.
        for (const auto &r : rows)
            QTest::addRow("%s %d", r.hotspot, r.mode) << r.hotspot << r.mode << QString::fromUtf8(r.text);
    }
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Zelvo z;
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // An answer must not start a walk as well: the walk timer is idle and the hero is still at
        // his starting left of 200.
        QVERIFY(!z.front().gotimer->isActive());
        QCOMPARE(z.part("worm").left(), 200);
    }

    void pickingUpTheCoconutPutsItInTheHand()
    {
        Zelvo z;
        auto *main = z.game.MainForm;
        auto *chime = z.game.soundpanel->verno.get();
        bool lampWhileOpen = false;
        // The lamp is lit just while the message is open, so it has to be sampled from inside the
        // callback. The lambda overwrites its result, so the flag is checked before further clicks
        // open more messages.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { lampWhileOpen = main->idea->isVisibleTo(main); };
        z.select(ModeTake);
        z.click("coconut");

        QCOMPARE(z.messages(), QStringList{"Подумав, что кокос может пригодиться, ты подбираешь его"});
        QVERIFY(lampWhileOpen);
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(static_cast<lim::fake::FakePlayer *>(chime)->plays, 1);
        QVERIFY(!z.part("coconut").isVisible());
        QVERIFY(z.game.Chumodan->item("picCoconut").isVisible());
        // Taking the coconut changes the cursor from the take mode to the item itself, which is
        // why a new select() is needed before looking around below.
        QCOMPARE(int(z.state().CursorMode), int(ItemCoconut));
        QCOMPARE(z.front().pointer(), 17);
        QCOMPARE(main->Take->pictureName(), QString("hand"));

        // The coconut's place now belongs to the palm above y = 328, the background below.
        z.select(ModeLook);
        z.clickAt({288, 320});
        z.clickAt({288, 340});
        // mid(1) drops the pick-up message, leaving the two answers to the looks.
        QCOMPARE(z.messages().mid(1), (QStringList{
                                          "Это пальма. Похоже, кокосовая. Термиты безуспешно пытаются проникнуть внутрь орехов",
                                          "Ты находишься рядом с пальмой"}));
    }

    void theChimeFollowsTheSoundSwitch()
    {
        Zelvo z;
        // Switched off before the click, since the chime belongs to the pick-up. The coconut must
        // still reach the hand without it.
        z.state().SoundOn = 0;
        z.select(ModeTake);
        z.click("coconut");
        QCOMPARE(static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get())->plays, 0);
        QCOMPARE(int(z.state().CursorMode), int(ItemCoconut));
    }

    void walkingToThePalm()
    {
        Zelvo z;
        z.click("Palm");
        z.walkOut();
        QCOMPARE(z.part("worm").left(), 290); // 200 -> 230 -> 260 -> 290, first stop past 268
        QVERIFY(z.messages().isEmpty());

        // Standing exactly at 268, the first step comes before the arrival test.
        z.part("worm").moveTo(268, 203);
        z.click("Palm");
        z.walkOut();
        QCOMPARE(z.part("worm").left(), 298);
        // He now stands right of the goal, so a single step left, 298 -> 268, lands on it and ends
        // the walk.
        z.click("Palm");
        z.walkOut();
        QCOMPARE(z.part("worm").left(), 268);
        QCOMPARE(int(z.state().CurrentScreen), 1);
    }

    void termitesCrawlInsideTheirBoxes()
    {
        Zelvo z;
        auto *palm = z.game.sceneAs<TPalmForm>(ScreenPalm);
        // 2000 ticks of 30 ms make a minute of crawling, long enough for the termites to meet the
        // borders of their boxes.
        for (int tick = 0; tick < 2000; ++tick) {
            z.fp.clock->advance(30);
            for (int i = 0; i < 3; ++i) {
                // The components are numbered from 1 but the termites array from 0, hence i + 1
                // here and plain indexes below.
                const QImage &box = z.part(QString("termit%1").arg(i + 1).toUtf8()).picture();
                int white = 0;
                for (int y = 0; y < box.height(); ++y)
                    for (int x = 0; x < box.width(); ++x) {
                        // Forcing the alpha byte to FF makes the comparison depend on colour
                        // alone, whatever alpha the image carries.
                        const QRgb c = box.pixel(x, y) | 0xFF000000u;
                        if (c == 0xFFFFFFFFu) {
                            ++white;
                            QVERIFY2(x >= 3 && x <= 20 && y >= 3 && y <= 22, qPrintable(QString("termite %1 at %2,%3").arg(i + 1).arg(x).arg(y)));
                        } else {
                            QCOMPARE(c, 0xFF00FF00u);
                        }
                    }
                // Exactly one white pixel on pure green: a second one would be a trail left by the
                // previous tick, none a termite that was not drawn.
                QCOMPARE(white, 1);
            }
            if (tick == 0) QCOMPARE(palm->termites[0].x, 5);
        }
        // Frozen while the palm is behind, resumed where they stopped.
        z.game.changeScene(z.game.scene(ScreenSea), {308, 187, "upleft"});
        // A copy, not a reference, so the comparison after the clock has moved is against the old
        // position.
        const auto before = palm->termites[1];
        // A hundred ticks' worth of time, so a termite still crawling would almost surely have
        // moved.
        z.fp.clock->advance(3000);
        QCOMPARE(palm->termites[1].x, before.x);
        QCOMPARE(palm->termites[1].y, before.y);
    }
};

QTEST_MAIN(PalmTest)
#include "zelvo_palm.moc"
