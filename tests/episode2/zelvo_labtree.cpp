// Outside the laboratory: every answer, the boot thrown into the tree, the
// leaves shaken down with the hook, and the walk through the lab door.

#include "ZelvoFixture.h"

#include "LabTreeUnit.h"
#include "Musicer.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

namespace {

// The hero arrives from the high grass, as the world map places him.
TLabTreeForm &arrive(Zelvo &z, int heroLeft = 20)
{
    // The third argument names the picture the hero arrives with, and 219 is his top edge. Tests
    // vary only the left edge, because the start position decides how many steps a walk takes and
    // on which side of a target he begins.
    z.game.changeScene(z.game.scene(ScreenLabTree), {heroLeft, 219, "upright"});
    // The reference points into the game held by z, so it is usable only as long as that fixture
    // lives.
    return *z.game.sceneAs<TLabTreeForm>(ScreenLabTree);
}

// Counts the plays of the verno player since the fixture was built. The total is never reset, so a
// later check for the same number proves that nothing was played in between. The static_cast is
// unchecked and relies on the fixture having put a FakePlayer behind the pointer.
int chimes(Zelvo &z)
{
    return static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get())->plays;
}

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, where there is one. Every test builds its own Zelvo, so flags, cursor mode and
// recorded messages do not carry over from one test or row to the next.
class LabTreeTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        // Holds either a cursor mode or an item in hand: both kinds of constant go through the
        // same select call and are compared with the same CursorMode field.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const char *const druid = "Ты милиционер, а не друид - нечего с деревьями лясы точить";
        const char *const climb = "Взобраться вверх по стволу практически невозможно";
        const char *const ecoMilitia = "Интересно, а экологическая милиция может арестовывать обычную?";
        const char *const keyDoesNotFit = "Ключ не подходит";
        const char *const magnetDoor = "Магнит притягивается к двери лаборатории, т.к. дверь содержит элемент № 26, Ar 56, символ Fe";
        const struct {
            const char *hotspot;
            int mode;
            const char *text;
        } rows[] = {
            {"LabTreeScreen", ModeLook, "Ты находишься рядом с лабораторией и почти не замечаешь огромного хинного дерева"},
            {"LabTreeScreen", ModeTalk, "Ты громко кричишь. А зачем?"},
            {"LabTreeScreen", ModeTake, "Не трогай зря"},
            {"sky", ModeLook, "Ни облачка!"},
            {"sky", ModeTalk, "Боги не слышат и людей, что уж говорить про червяков!"},
            {"sky", ModeTake, "Не достанешь"},
            {"sky", ModeWalk, "А не рано еще на небо отправляться? Молодой, вроде"},
            {"tree", ModeLook, "Хинное дерево"},
            {"tree", ModeTalk, druid},
            {"tree", ModeTake, "Нереально вскарабкаться по стволу"},
            {"tree", ItemKnife, ecoMilitia},
            {"tree", ItemScrewdriver, ecoMilitia},
            {"tree", ItemCan, ecoMilitia},
            {"tree", ItemBeer, "\"Поливание растений пивом приводит к окосению их стеблей!\""},
            {"leaves", ModeLook, "Листва хинного дерева"},
            {"leaves", ModeTalk, druid},
            {"leaves", ModeTake, climb},
            {"leaves", ModeWalk, climb},
            {"leaves", ItemKnife, "Может быть ты и попадешь в какую-нбудь дичь, притаившуюся в листве, но где гарантия, что нож не приземлится тебе лезвием в глаз?"},
            {"leaves", ItemLeaves, "Сорванные листья на место не приделаешь"},
            {"Lab", ModeLook, "Вход в лабораторию"},
            {"Lab", ModeTalk, "\"Милиция! Разрешите войти!\" Никто не отвечает. Может, залезть без разрешения?"},
            {"Lab", ModeTake, "Дверь открыта"},
            {"Lab", ItemKnife, "В такую дверку ножик вряд ли воткнётся"},
            {"Lab", ItemMagnet, magnetDoor},
            {"Lab", ItemRopMagnet, magnetDoor},
            {"Lab", ItemPodvalKey, keyDoesNotFit},
            {"Lab", ItemBoatKey, keyDoesNotFit},
            {"Lab", ItemAnchor, "Не лучше ли приблизиться к двери более традиционным методом?"},
        };
        // The label joins hotspot and number, which keeps row names distinct as long as no hotspot
        // and mode pair is listed twice.
        for (const auto &r : rows)
            QTest::addRow("%s %d", r.hotspot, r.mode) << r.hotspot << r.mode << QString::fromUtf8(r.text);
    }
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Zelvo z;
        // Starting at 200, away from the edges, gives the later position check a known value: any
        // step would change it.
        arrive(z, 200);
        z.select(mode);
        z.click(hotspot.toUtf8());
        // Comparing the whole list demands exactly one message, so an extra or repeated one fails
        // as well.
        QCOMPARE(z.messages(), QStringList{text});
        // These answers must not start a walk. That matters for the ModeWalk rows on the sky and
        // the leaves, where the click is answered with text and the hero stays at 200.
        QVERIFY(!z.front().gotimer->isActive());
        QCOMPARE(z.part("worm").left(), 200);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLabTree));
    }

    void unfittingItemsGetARandomRefusal_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QString>("text");
        // The item is cast to int because QtTest checks the streamed type against the column type,
        // and a bare enum value would not match an int column. The roll picks the refusal: 0, 1
        // and 2 each stand for one of three texts, and each text appears in two rows.
        QTest::newRow("background") << "LabTreeScreen" << int(ItemLeaves) << 0 << "Вообще-то, мысль интересная...";
        QTest::newRow("sky") << "sky" << int(ItemAnchor) << 1 << "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!";
        // The same hook used on the leaves brings them down, and on the door it has a fixed
        // answer; on the trunk it gets only a random refusal.
        QTest::newRow("tree, the hook") << "tree" << int(ItemAnchor) << 2 << "Не стоит этого делать";
        QTest::newRow("leaves, the lace") << "leaves" << int(ItemRope) << 0 << "Вообще-то, мысль интересная...";
        QTest::newRow("leaves, the can") << "leaves" << int(ItemCan) << 1 << "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!";
        QTest::newRow("door, the beer") << "Lab" << int(ItemBeer) << 2 << "Не стоит этого делать";
    }
    void unfittingItemsGetARandomRefusal()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, item);
        QFETCH(int, roll);
        QFETCH(QString, text);
        Zelvo z;
        arrive(z, 200);
        // Scripting the roll makes the refusal predictable.
        z.fp.random->script = {roll};
        z.select(item);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // One entry of 3 means a single draw with three outcomes, so neither arriving nor
        // selecting the item consumed a random number.
        QCOMPARE(z.fp.random->bounds, QList<int>{3});
        QCOMPARE(int(z.state().CursorMode), item);
    }

    // boot_cut is left as a fresh game has it. The boot then stays both in the case and in hand,
    // and only the warning is shown.
    void theBootStaysWhileItStillHasItsLace()
    {
        Zelvo z;
        arrive(z);
        z.chum().item("picBoot").show();
        z.select(ItemBoot);
        z.click("leaves");
        QCOMPARE(z.messages(), QStringList{"А вдруг ботинок не вернётся из ветвей? А ведь он тебе, чего таить, ещё нужен!"});
        QVERIFY(z.chum().item("picBoot").isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ItemBoot));
    }

    void theBootWithoutItsLaceIsThrownIntoTheTree()
    {
        Zelvo z;
        auto &scene = arrive(z);
        z.chum().item("picBoot").show();
        // This flag alone separates the throw from the refusal in the previous test.
        z.state().boot_cut = 1;
        z.select(ItemBoot);
        // Puts the boot's pointer on the scene first, so that finding 9 afterwards shows the throw
        // itself changed it back.
        scene.setPointer(itemPointer(ItemBoot));
        bool lampWhileOpen = false;
        // The lamp has to be sampled while the message is open, since its state after the click
        // says nothing about that moment. isVisibleTo asks whether it would show if the main form
        // did, so the check also works when the form itself is not on screen.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { lampWhileOpen = z.game.MainForm->idea->isVisibleTo(z.game.MainForm); };
        z.click("leaves");

        QCOMPARE(z.messages(), QStringList{"Ты зашвыриваешь ботинок в листву хинного дерева. И он там застревает"});
        QVERIFY(!lampWhileOpen);
        QCOMPARE(chimes(z), 0);
        QVERIFY(!z.chum().item("picBoot").isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(scene.pointer(), 9);
        QCOMPARE(z.game.MainForm->Norml->pictureName(), QString("xgo"));
        QCOMPARE(int(z.state().boot_thrown), 0); // that flag belongs to the coconut
        QCOMPARE(int(z.state().boot_cut), 1);
    }

    void theHookShakesDownTheLeavesOnce()
    {
        Zelvo z;
        auto &scene = arrive(z);
        z.chum().item("picAnchor").show();
        z.select(ItemAnchor);
        // Remembered before the click to show that gaining the leaves does not alter the Take
        // picture.
        const QString takeIcon = z.game.MainForm->Take->pictureName();
        QList<bool> lamp;
        // Adds one entry per message, so the list lines up with the five texts: the lamp is off
        // for the first four and lit only for the last, when the leaves are gained.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { lamp << z.game.MainForm->idea->isVisibleTo(z.game.MainForm); };
        z.click("leaves");

        QCOMPARE(z.messages(), (QStringList{
                                   "Ты забрасываешь кошку в листву хинного дерева и тянешь за врёвку, наклоняя веточку...",
                                   "тянешь ещё...",
                                   "и ещё...",
                                   "и вдруг - ХРЯМС! - кошка срывается, из-за чего из кроны дерева в небеса пулей вылетает червебелка (вообще-то, они не умеют летать!)",
                                   "А на землю, вместе с кошкой, падает пучок листьев, который ты тут же засовываешь себе в кейс"}));
        QCOMPARE(lamp, (QList<bool>{false, false, false, false, true}));
        QVERIFY(!z.game.MainForm->idea->isVisibleTo(z.game.MainForm));
        QCOMPARE(chimes(z), 1);
        QVERIFY(z.chum().item("picLeaves").isVisible());
        QVERIFY(z.chum().item("picAnchor").isVisible()); // the hook stays in the case
        QCOMPARE(int(z.state().leaves_taken), 1);
        // The leaves replace the hook as the item in hand, although the hook is still in the case.
        QCOMPARE(int(z.state().CursorMode), int(ItemLeaves));
        QCOMPARE(scene.pointer(), 21);
        QCOMPARE(z.game.MainForm->Take->pictureName(), takeIcon);

        // A second time the tree has nothing more to give.
        z.fp.messages->shown.clear();
        // The hook must be selected again because the first success left the leaves in hand.
        z.select(ItemAnchor);
        z.click("leaves");
        QCOMPARE(z.messages(), QStringList{"Ты мог бы влезть на дерево, но тебе там делать нечего"});
        QCOMPARE(chimes(z), 1);
        QCOMPARE(int(z.state().CursorMode), int(ItemAnchor));
    }

    void walkingToTheTree()
    {
        Zelvo z;
        auto &scene = arrive(z, 200);
        z.click("tree");
        z.walkOut();
        QCOMPARE(scene.worm->left(), 20); // 170, 140, ... 50, 20: the first stop at or past 44
        QVERIFY(z.messages().isEmpty());
        // Stopping at 20 near the left side must not count as leaving by the edge.
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&scene));
    }

    void theDoorWalkEntersTheLab()
    {
        Zelvo z;
        auto &scene = arrive(z);
        z.click("Lab");
        QVERIFY(scene.enter_lab);
        QCOMPARE(scene.gotimer->interval(), 250);
        // Ten ticks of 30 pixels take him from 20 to 320; the eleventh, advanced separately below,
        // changes the scene. Splitting the time pins the exact tick.
        z.fp.clock->advance(250 * 10);
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&scene)); // 320: not there yet
        z.fp.clock->advance(250);
        QCOMPARE(z.game.front(), z.game.scene(ScreenLab));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLab));
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(20, 231));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        QCOMPARE(z.front().pointer(), 9);
        // The pending entry and the timer must both be finished on the scene left behind, while
        // its hero keeps his last position.
        QVERIFY(!scene.enter_lab);
        QVERIFY(!scene.gotimer->isActive());
        QCOMPARE(scene.worm->left(), 348); // he stays at the door outside
        QVERIFY(z.messages().isEmpty());

        // Out by the lab's left edge: back in front of the door.
        z.clickAt({5, 340});
        z.walkOut();
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&scene));
        // The return places him afresh at 332, not at the 348 where he was left.
        QCOMPARE(scene.worm->rect().topLeft(), QPoint(332, 219));
        QCOMPARE(scene.worm->picture(), z.game.Animation->picture("upleft"));
    }

    void aBackgroundClickCallsOffTheDoor()
    {
        Zelvo z;
        auto &scene = arrive(z);
        z.click("Lab");
        // Three steps bring him from 20 to 110 with the door still pending. The background click
        // then lets him take two more, to 170.
        z.fp.clock->advance(250 * 3);
        z.clickAt({330, 345}); // the path short of the door
        QVERIFY(!scene.enter_lab);
        z.walkOut();
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&scene));
        QCOMPARE(scene.worm->left(), 170);
    }

    void fromRightOfTheDoorTheHeroStepsBackFirst()
    {
        Zelvo z;
        auto &scene = arrive(z, 348);
        z.click("Lab");
        z.walkOut();
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&scene));
        // Starting at 348 he takes one step of 30 to the left and stays outside. From 318 the
        // second click approaches the door from the left and enters.
        QCOMPARE(scene.worm->left(), 318);
        z.click("Lab");
        z.walkOut();
        QCOMPARE(z.game.front(), z.game.scene(ScreenLab));
    }

    // The door click of a hero who stepped back stays pending; a later walk to
    // the tree must not carry him into the laboratory.
    void aWalkToTheTreeNeverEndsInTheLab()
    {
        Zelvo z;
        auto &scene = arrive(z, 348);
        z.click("Lab");
        z.walkOut();
        z.click("tree");
        z.walkOut();
        // Ten steps from 318 end at 18, since 48 is still short of the limit of 44.
        QCOMPARE(scene.worm->left(), 18);
        z.click("tree"); // now a step to the right
        z.walkOut();
        QCOMPARE(scene.worm->left(), 48);
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&scene));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLabTree));
    }

    void theLeftEdgeLeadsToTheHighGrass()
    {
        Zelvo z;
        arrive(z, 200);
        z.clickAt({5, 345});
        z.walkOut();
        QCOMPARE(z.game.front(), z.game.scene(ScreenGrass));
        // He appears near the right side of the grass scene, matching an exit to the left.
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(336, 216));
    }

    void picturesAreDrawnWhenTheSceneIsFirstShown()
    {
        Zelvo z;
        // Fetches the scene without changing to it, so its pictures can be checked while still
        // empty.
        auto &scene = *z.game.sceneAs<TLabTreeForm>(ScreenLabTree);
        QVERIFY(scene[QStringLiteral("LabTreeScreen")].picture().isNull());
        QVERIFY(scene.Lab->picture().isNull());
        arrive(z);
        QCOMPARE(scene[QStringLiteral("LabTreeScreen")].picture().size(), QSize(510, 360));
        QCOMPARE(scene.Lab->picture().size(), QSize(127, 322));
        // The picture is 322 rows high, so 321 is the last one. Zero alpha in its left corner
        // shows that the door picture keeps its transparency.
        QCOMPARE(qAlpha(scene.Lab->picture().pixel(0, 321)), 0);
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(LabTreeTest)
#include "zelvo_labtree.moc"
