// The sick worm's house and home: every answer, the door, the talk, the cure
// with the folding cup and its gifts, the cupboard's hose and the mouse's eyes.

#include "ZelvoFixture.h"

#include "IllWormHomeUnit.h"
#include "IllWormHouseUnit.h"
#include "Musicer.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

namespace {

// The hero on the house (2) as after the palm's right exit, or in the home (7) as through the door.
void goTo(Zelvo &z, int screen)
{
    // Any number other than ScreenIllWormHouse lands in the home, so a third screen needs a branch
    // of its own. The home's place and picture are the ones theDoorLeadsIntoTheHome finds after a
    // real walk through the door.
    if (screen == ScreenIllWormHouse) z.game.changeScene(z.game.scene(ScreenIllWormHouse), {36, 219, "upright"});
    else z.game.changeScene(z.game.scene(ScreenIllWorm), {20, 219, "upright"});
}

// Finds the home by its scene number and not as the front scene, so a test can set up the beds
// before the hero goes in, or watch the home while he is at the house.
TIllWormHomeForm &home(Zelvo &z) { return *z.game.sceneAs<TIllWormHomeForm>(ScreenIllWorm); }

// Puts the beaker in the case with all three parts in it; with fewer, the worm refuses it. The
// beaker is not chosen here: a test still has to select ItemBeaker before it clicks the bed.
void mixTheMedicine(Zelvo &z)
{
    z.chum().item("picBeaker").show();
    z.state().bk_milk = z.state().bk_leaves = z.state().bk_powder = 1;
}

// Two messages, told while illworm_talked is still 0. Their number matters to
// theSickWormTellsWhatHeNeeds, which skips them with mid(2) to reach the reminder.
const QStringList firstTalk = {
    "- Здравия желаю! Что с тобой случилось?\n- Здравия желаете? Да, неплохо бы. Я заболел.\n- А чем?\n"
    "- Я забыл, как врач назвал мой недуг\n- А лечиться-то как, помнишь?",
    "- Врач сказал, что мне нужна микстура из кокосового молока, пыльцы лилии и сока листьев хинного дерева. Видите, "
    "все компоненты натуральные, поэтому у врача нет такого лекарства. Я бы и сам мог найти все компоненты, но я уже "
    "не могу ходить...",
};
// The single message for a talk once illworm_talked is 1.
const QString reminder = "- Какие-какие там были компоненты?\n- Кокосовое молоко, пыльца лилии и сок листьев хинного дерева";
// Shown as Info messages before the thanks. The cure test takes the size of this list as the index
// where the thanks begin, so a text moved from one list to the other changes what is expected of
// it.
const QStringList cureTexts = {
    "- Эй, болящий, я тебе лекарство принёс!",
    "Больной выпивает микстуру и тут же встаёт на ноги",
};
// Shown as PlainAt messages at the main form's own position, while the healthy worm is visible.
// The boat key is in the case only when the last of them is open.
const QStringList thanks = {
    "- Спасибо, товарищ милиционер, без Вас я мог бы не выжить. В благодарность за Вашу помощь я дарю Вам свою "
    "моторную лодку. Вот ключ.",
    "- Ух ни х#я себе подарок! - адекватно реагируешь ты, забыв о том, что ты при исполнении",
    "- Не выражайтесь",
    "- Извини, но я просто ошеломлён: ТЫ ДАРИШЬ МНЕ МОТОРНУЮ ЛОДКУ?",
    "- НО ВЫ СПАСЛИ МНЕ ЖИЗНЬ, а уж она-то, поверьте, гораздо дороже",
    "- Ну что ж, огромное спасибо, лодка мне сейчас просто необходима! - отвечаешь ты, вспомнив о главном задании",
    "- А теперь, если Вы не возражаете, я пойду погуляю, разомнусь...\nСказав это, он быстро уходит",
};

} // namespace

// Every test builds its own Zelvo, so no flag, bed or item carries over from one to the next. Time
// moves only when a test advances the clock or lets walkOut finish a walk, and the messages are
// gathered for comparing, so nothing waits for a player.
class IllWormTest : public QObject {
    Q_OBJECT

private slots:
    // Rows for clicks that are answered on the spot. Modes and items share one column because both
    // go through the same select call as the cursor's mode.
    void answers_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const struct {
            int screen;
            const char *hotspot;
            int mode;
            const char *text;
        } rows[] = {
            {2, "IllWormHouseScreen", ModeLook, "Ты находишься рядом с домом"},
            {2, "IllWormHouseScreen", ModeTalk, "Ты громко кричишь. А зачем?"},
            {2, "IllWormHouseScreen", ModeTake, "Не трогай зря"},
            {2, "sky", ModeLook, "Ни облачка!"},
            {2, "sky", ModeTalk, "Боги не слышат и людей, что уж говорить про червяков!"},
            {2, "sky", ModeTake, "Не достанешь"},
            {2, "sky", ModeWalk, "А не рано еще на небо отправляться? Молодой, вроде"},
            {2, "House", ModeLook, "Это дом. Или сарай? Нет, всё-таки, дом"},
            {2, "House", ModeTake, "Руки на стену должен класть не ты"},
            {2, "House", ItemSack, "Мешок с табаком - метательная бомба! Но ты милиционер, а не террорист"},
            {2, "House", ItemAnchor, "Ты запросто заберёшься на крышу, но милицию, кажется, не обучают ниндзюцу. Может, попытаться просто войти?"},
            {2, "door", ModeLook, "Это дверной проём - место, где проимели стену, чтобы вставить дверь"},
            {2, "door", ModeTake, "Дверь открыта - стучать незачем"},
            {2, "door", ItemSack, "Мешок с табаком - метательная бомба! Но ты милиционер, а не террорист"},

            {7, "IllWormHomeScreen", ModeLook, "Ты в домике больного червяка"},
            {7, "IllWormHomeScreen", ModeTalk, "Ты громко кричишь, но делать этого не стоит"},
            {7, "IllWormHomeScreen", ModeTake, "Не трогай зря"},
            {7, "window", ModeLook, "Это окно. Великолепная панорама!"},
            {7, "window", ModeTalk, "Не ори"},
            {7, "window", ModeTake, "На ощупь очень похоже на окно"},
            {7, "window", ModeWalk, "Не стоит вылезать через окно. Для этого есть дверь"},
            {7, "window", ItemCork, "Не выбрасывай ничего в окно!"},
            {7, "shit", ModeLook, "Какая-то кучка чего-то ;->"},
            {7, "shit", ModeTalk, "Не ори"},
            {7, "shit", ModeTake, "На ощупь очень похоже на окно"},
            {7, "shit", ModeWalk, "Не стоит вылезать через окно. Для этого есть дверь"},
            {7, "shit", ItemKnife, "Не выбрасывай ничего в окно!"},
            {7, "portrait", ModeLook, "Портрет какого-то червяка"},
            {7, "portrait", ModeTalk, "Нечего с картинками разговаривать"},
            {7, "portrait", ModeTake, "Не дотянешься"},
            {7, "portrait", ModeWalk, "Туда-то ты уж точно не запрыгнешь"},
            {7, "portrait", ItemKnife, "Портрет - не мишень!"},
            {7, "portrait", ItemBoot, "Портрет - не мишень!"},
            {7, "portrait", ItemSack, "Портрет - не мишень!"},
            {7, "mousehole", ModeLook, "Это норка. В ней живёт мышь. Точнее, червемышь"},
            {7, "mousehole", ModeTalk, "-Милиция, откройте!\n-Мусор гоу хоум! Хи-хи-пи-пи!"},
            {7, "mousehole", ModeTake, "Засунешь руку - высунешь полруки"},
            {7, "mousehole", ModeWalk, "Да не влезешь ты туда"},
            {7, "mousehole", ItemKnife, "Ну ты садюга!"},
            {7, "mousehole", ItemScrewdriver, "Ну ты садюга!"},
            {7, "mousehole", ItemCan, "Ну ты садюга!"},
            {7, "mousehole", ItemRope, "Не выловишь!"},
            {7, "mousehole", ItemAnchor, "Не выловишь!"},
            {7, "mousehole", ItemBeer, "Не спаивай мышку!"},
            {7, "mousehole", ItemCork, "А ты знаешь, как воняет дохлая червемышь?"},
            {7, "mousehole", ItemRopMagnet, "Магнит на верёвочке - средство для ловли железных мышей, но эта к магниту не притягивается"},
            {7, "cupboard", ModeLook, "Это шкаф. Понятно?"},
            {7, "cupboard", ModeTalk, "Тот, кто сидит в шкафу, тебе не отвечает. Потому что в шкафу никто не сидит"},
            {7, "cupboard", ModeTake, "Не стоит нервировать из без того больного червяка"},
            {7, "cupboard", ItemKnife, "Не царапай мебель!"},
            {7, "cupboard", ItemPodvalKey, "Не царапай мебель!"},
            {7, "cupboard", ItemScrewdriver, "Не царапай мебель!"},
            {7, "cupboard", ItemAnchor, "Не царапай мебель!"},
            {7, "cupboard", ItemBoatKey, "Не царапай мебель!"},
            {7, "illwormbed", ModeLook, "В постели лежит червяк, который, по всей видимости, болен"},
            {7, "illwormbed", ModeTake, "Не стаскивай с него одеяло. Он болеет"},
            {7, "illwormbed", ItemKnife, "Ты что, хочешь его добить? Может, лучше попробовать вылечить?"},
            {7, "illwormbed", ItemScrewdriver, "Ты что, хочешь его добить? Может, лучше попробовать вылечить?"},
            {7, "illwormbed", ItemBeaker, "На хрена ему пустой стакан?"},
        };
        // The row's name leaves out the screen; that is enough while no hotspot name in the table
        // stands under both screens. A hotspot added under both would give two rows one name.
        for (const auto &r : rows)
            QTest::addRow("%s %d", r.hotspot, r.mode) << r.screen << r.hotspot << r.mode << QString::fromUtf8(r.text);
    }
    // Makes one click with the row's mode and expects exactly one message, with no walkOut before
    // it: the answer must not wait for a walk.
    void answers()
    {
        QFETCH(int, screen);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Zelvo z;
        goTo(z, screen);
        // Taken after goTo, which itself moves the hero, and before the click, so that a later
        // difference can come only from the click.
        const QPoint hero = z.front().worm->rect().topLeft();
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // The clock has not moved since the click, so a walk just begun would not yet show in the
        // hero's place; the timer gives it away. The place in turn catches a hero who is moved
        // without a walk. This covers the ModeWalk rows too, where a refusal must not set him
        // going.
        QVERIFY(!z.front().gotimer->isActive());
        QCOMPARE(z.front().worm->rect().topLeft(), hero);
    }

    // The empty bed is a component apart from the sick worm's, with its own answers, so it gets a
    // table of its own.
    void theEmptyBedAnswers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("look") << int(ModeLook) << "Кровать пуста, как твоя черепная коробка";
        QTest::newRow("talk") << int(ModeTalk) << "Зачем попусту болтать с неживым предметом?";
        QTest::newRow("take") << int(ModeTake) << "Не твоё - не трогай";
        QTest::newRow("knife") << int(ItemKnife) << "Разрезать подушку и раскидать перья? Ну ты же не дитя малое!";
        QTest::newRow("boot") << int(ItemBoot) << "Когда в кровати человек без ботинок - это нормально, но когда ботинок без человека...";
    }
    void theEmptyBedAnswers()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        Zelvo z;
        // The two beds are changed as a pair, so that just one of them is on view; no flag has to
        // be set along with them.
        home(z).illwormbed->hide(); // as a restored game after the cure
        home(z).emptybed->show();
        goTo(z, ScreenIllWorm);
        z.select(mode);
        z.click("emptybed");
        QCOMPARE(z.messages(), QStringList{text});
        QVERIFY(!z.front().gotimer->isActive());
    }

    // The parts that start out of sight are listed as well: mouseeyes is still hidden on entering
    // the home, yet its picture has to be there by then.
    void picturesAreDrawnWhenFirstSeen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("component");
        QTest::newRow("IllWormHouseScreen") << 2 << "IllWormHouseScreen";
        QTest::newRow("IllWormHomeScreen") << 7 << "IllWormHomeScreen";
        QTest::newRow("illwormbed") << 7 << "illwormbed";
        QTest::newRow("emptybed") << 7 << "emptybed";
        QTest::newRow("healthyWorm") << 7 << "healthyWorm";
        QTest::newRow("mouseeyes") << 7 << "mouseeyes";
    }
    void picturesAreDrawnWhenFirstSeen()
    {
        // Nothing of the scene is drawn while the game loads; once seen, every
        // picture fills its component exactly.
        QFETCH(int, screen);
        QFETCH(QString, component);
        Zelvo z;
        // Looking up the component must not load its picture, so the null check stands before
        // changeScene. The same reference is read again afterwards, when entering the scene has
        // filled it.
        auto &c = (*z.game.scene(screen))[component];
        QVERIFY(c.picture().isNull());
        z.game.changeScene(z.game.scene(screen), {200, 203, "upright"});
        QVERIFY(!c.picture().isNull());
        // Equal sizes mean the picture is neither stretched nor cut when drawn in its component.
        QCOMPARE(c.picture().size(), c.rect().size());
    }

    // Two hotspots by two states of health: the door and the house wall have to agree, and only
    // the worm's being home changes the reply.
    void callingInsideAnswersByTheWormsHealth_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<bool>("cured");
        QTest::addColumn<QString>("answer");
        const QString ill = "- Заходите, - отвечает слабый голос изнутри";
        const QString gone = "Никто не отвечает. Наверное, хозяин ушёл гулять";
        QTest::newRow("door, ill") << "door" << false << ill;
        QTest::newRow("house, ill") << "House" << false << ill;
        QTest::newRow("door, cured") << "door" << true << gone;
        QTest::newRow("house, cured") << "House" << true << gone;
    }
    void callingInsideAnswersByTheWormsHealth()
    {
        QFETCH(QString, hotspot);
        QFETCH(bool, cured);
        QFETCH(QString, answer);
        Zelvo z;
        // Nothing but the beds' visibility differs between the ill and the cured rows, so it is
        // what the house must go by when it picks the reply, even though the beds belong to
        // another scene.
        home(z).emptybed->setVisible(cured);
        home(z).illwormbed->setVisible(!cured);
        goTo(z, ScreenIllWormHouse);
        z.select(ModeTalk);
        z.click(hotspot.toUtf8());
        // The call and the reply are one message joined by a line break, not two messages in a
        // row.
        QCOMPARE(z.messages(), QStringList{"- Разрешите войти! - кричишь внутрь дома ты\n" + answer});
    }

    // Each edge is visited just before a spot inside the scene, so a pointer left over from the
    // edge would show as 10 or 8 where 9 is expected.
    void theHouseNeverKeepsAnEdgeArrow()
    {
        Zelvo z;
        goTo(z, ScreenIllWormHouse);
        auto &s = z.front();
        s.move({505, 340});
        QCOMPARE(s.pointer(), 10);
        s.move(z.part("door").center());
        QCOMPARE(s.pointer(), 9);
        s.move({3, 340});
        QCOMPARE(s.pointer(), 8);
        s.move({480, 20}); // the roof
        QCOMPARE(s.pointer(), 9);
        // Outside walking mode the door has the mode's own pointer, 5 here, so the 9 above belongs
        // to walking only.
        z.select(ModeLook);
        s.move(z.part("door").center());
        QCOMPARE(s.pointer(), 5);
    }

    // Goes in and out again by real walks, which checks the arrival places, the hero's picture and
    // the running of the eyes' timer for both directions.
    void theDoorLeadsIntoTheHome()
    {
        Zelvo z;
        goTo(z, ScreenIllWormHouse);
        z.click("door");
        z.walkOut();
        QCOMPARE(z.game.front(), z.game.scene(ScreenIllWorm));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenIllWorm));
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(20, 219));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        // The timer runs only while the home is in front: entering starts it, and the way out
        // below must stop it.
        QVERIFY(home(z).eyeTimer->isActive());
        QVERIFY(z.messages().isEmpty());

        z.clickAt({5, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenIllWormHouse));
        // Coming out he stands at 228 and faces left, unlike the 36 and right-facing picture that
        // goTo uses for the arrival from the palm.
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(228, 219));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upleft"));
        QVERIFY(!home(z).eyeTimer->isActive());
    }

    void aWalkToTheHouseStopsAtTheHouse()
    {
        // Its mark, 340, lies in the band where a click on the ground leaves the
        // scene; a walk to the house must still end at the house.
        Zelvo z;
        goTo(z, ScreenIllWormHouse);
        z.click("House");
        // The target is kept as 340, but he need not stop on it. Stepping by 30 from 36 he comes
        // to 336, still short, and the next step to 366 is held at 348, the place checked below.
        QCOMPARE(z.state().WalkTargetX, 340);
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenIllWormHouse));
        QCOMPARE(z.front().worm->left(), 348);
        // The ground near the edge still leads on to the trash can.
        z.clickAt({500, 300});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenTrash));
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(72, 216));
    }

    // The click on the door only notes that he means to go in; the entering happens at the end of
    // the walk. Another walk begun in between has to drop that intent.
    void aClickElsewhereCancelsGoingIn()
    {
        Zelvo z;
        goTo(z, ScreenIllWormHouse);
        z.click("door");
        z.fp.clock->advance(250);
        z.clickAt({150, 340}); // short of a hero's width: one step on, then stop
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenIllWormHouse));
        QVERIFY(!z.game.sceneAs<TIllWormHouseForm>(ScreenIllWormHouse)->enter_ill_home);
        // A second walk, with the flag already down, shows that the dropped intent does not come
        // back and take him indoors later.
        z.clickAt({400, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenIllWormHouse));
    }

    // The eyes first wait 5000 ms hidden, then stay out for 5000, but hide for only 500 after
    // that. From entering, they come out at 5000, go in at 10000 and come out at 10500. Each
    // change is checked one millisecond early and then on time.
    void theMousePeepsOut()
    {
        Zelvo z;
        auto &h = home(z);
        QVERIFY(!h.eyeTimer->isActive());
        goTo(z, ScreenIllWorm);
        z.fp.clock->advance(4999);
        QVERIFY(!h.mouseeyes->isVisible());
        z.fp.clock->advance(1);
        QVERIFY(h.mouseeyes->isVisible());
        z.fp.clock->advance(4999);
        QVERIFY(h.mouseeyes->isVisible());
        z.fp.clock->advance(1);
        QVERIFY(!h.mouseeyes->isVisible());
        z.fp.clock->advance(499);
        QVERIFY(!h.mouseeyes->isVisible());
        z.fp.clock->advance(1);
        QVERIFY(h.mouseeyes->isVisible());

        // Away, the eyes stay as they were; back, the next change comes a whole interval later.
        z.fp.clock->advance(5000); // hidden again, next interval 500
        QVERIFY(!h.mouseeyes->isVisible());
        // Leaving while the eyes are hidden must keep both their state and the 500 ms due next:
        // 20000 ms away change nothing, and on return they come out after 500, not after the first
        // 5000.
        goTo(z, ScreenIllWormHouse);
        z.fp.clock->advance(20000);
        QVERIFY(!h.mouseeyes->isVisible());
        goTo(z, ScreenIllWorm);
        z.fp.clock->advance(499);
        QVERIFY(!h.mouseeyes->isVisible());
        z.fp.clock->advance(1);
        QVERIFY(h.mouseeyes->isVisible());
        // The same with the eyes out: going away and straight back starts the full 5000 ms afresh,
        // and they stay visible until it has passed.
        goTo(z, ScreenIllWormHouse);
        goTo(z, ScreenIllWorm);
        z.fp.clock->advance(4999);
        QVERIFY(h.mouseeyes->isVisible());
        z.fp.clock->advance(1);
        QVERIFY(!h.mouseeyes->isVisible());
    }

    // Talking to the worm takes a walk to his bed first, so the list of messages is empty after
    // the click and filled only after walkOut. illworm_talked then decides between the full story
    // and the reminder.
    void theSickWormTellsWhatHeNeeds()
    {
        Zelvo z;
        goTo(z, ScreenIllWorm);
        z.select(ModeTalk);
        z.click("illwormbed");
        QVERIFY(z.messages().isEmpty());
        z.walkOut();
        QCOMPARE(z.messages(), firstTalk);
        QCOMPARE(z.state().illworm_talked, 1);
        // Steps of 30 from 20 give 170 and then 200, never 176, so he is put at the bedside
        // exactly and not left where the last step ended. The cure ends at the same place.
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(176, 219));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));

        z.click("illwormbed");
        z.walkOut();
        QCOMPARE(z.messages().mid(2), QStringList{reminder});
    }

    void aWalkOnTheFloorCallsOffTheTalk()
    {
        Zelvo z;
        goTo(z, ScreenIllWorm);
        z.select(ModeTalk);
        z.click("illwormbed");
        // Long enough for one step, from 20 to 50, so the talk is called off in the middle of the
        // walk and not before it began.
        z.fp.clock->advance(250);
        // Walking has to be chosen first: in talking mode a click on the room only gets an answer
        // and starts no walk.
        z.select(ModeWalk);
        z.clickAt({200, 340}); // a walk elsewhere: the talk is off, as on every scene
        QVERIFY(!home(z).ill_talk_pending);
        z.walkOut();
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(z.front().worm->left(), 80); // one step on from 50, not over to the bed
        // Still 0, so a talk called off does not count, and the next one tells the full story
        // rather than the reminder.
        QCOMPARE(z.state().illworm_talked, 0);
    }

    // Any one part in the beaker is enough to turn the answer for an empty glass into the one for
    // an unfinished medicine.
    void anUnfinishedMedicineIsRefused_data()
    {
        QTest::addColumn<int>("milk");
        QTest::addColumn<int>("leaves");
        QTest::addColumn<int>("powder");
        QTest::addColumn<QString>("text");
        const QString empty = "На хрена ему пустой стакан?";
        const QString unfinished = "Неготовое лекарство работать не будет!";
        QTest::newRow("empty") << 0 << 0 << 0 << empty;
        QTest::newRow("milk") << 1 << 0 << 0 << unfinished;
        QTest::newRow("leaves") << 0 << 1 << 0 << unfinished;
        QTest::newRow("pollen") << 0 << 0 << 1 << unfinished;
        QTest::newRow("milk and pollen") << 1 << 0 << 1 << unfinished;
        QTest::newRow("leaves and pollen") << 0 << 1 << 1 << unfinished;
    }
    void anUnfinishedMedicineIsRefused()
    {
        QFETCH(int, milk);
        QFETCH(int, leaves);
        QFETCH(int, powder);
        QFETCH(QString, text);
        Zelvo z;
        z.chum().item("picBeaker").show();
        z.state().bk_milk = milk;
        z.state().bk_leaves = leaves;
        z.state().bk_powder = powder;
        goTo(z, ScreenIllWorm);
        z.select(ItemBeaker);
        z.click("illwormbed");
        // The refusal comes from where he stands. No walk starts, no medicine is left pending that
        // a later walk could hand over, and the idea stays unlit, whereas a finished medicine
        // lights it at the click.
        QCOMPARE(z.messages(), QStringList{text});
        QVERIFY(!z.front().gotimer->isActive());
        QVERIFY(!home(z).ill_medicine_pending);
        QVERIFY(!z.game.MainForm->idea->isVisibleTo(z.game.MainForm));
        QVERIFY(home(z).illwormbed->isVisible());
    }

    // Follows the whole cure, from the click through nine messages to the state left behind. What
    // is visible changes from message to message, so it is recorded while each one is open and
    // compared afterwards.
    void theMedicineCuresHimAndHeGivesTheBoat()
    {
        Zelvo z;
        auto *main = z.game.MainForm;
        auto &h = home(z);
        mixTheMedicine(z);
        goTo(z, ScreenIllWorm);
        z.select(ItemBeaker);
        z.click("illwormbed");
        // isVisibleTo asks whether the widget would show if the main form were shown, so the check
        // does not depend on the form itself being on screen.
        QVERIFY(main->idea->isVisibleTo(main)); // lit at once, all the way over
        QVERIFY(z.messages().isEmpty());
        z.fp.clock->advance(250);
        QVERIFY(main->idea->isVisibleTo(main));
        QVERIFY(h.illwormbed->isVisible());

        // The fields are filled by position in the callback below, so their order has to match the
        // order of the values there.
        struct Seen {
            bool idea, idea2, healthy, boatKey;
        };
        QList<Seen> seen;
        // Called while a message is open, which is the only time to see what stands behind it; by
        // the end of walkOut both lights are out and the healthy worm is gone.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            seen.append({main->idea->isVisibleTo(main), main->idea2->isVisibleTo(main), h.healthyWorm->isVisible(),
                         z.chum().item("picBoatKey").isVisible()});
        };
        z.walkOut();

        QCOMPARE(z.messages(), cureTexts + thanks);
        const auto &shown = z.fp.messages->shown;
        // With two cure texts and seven thanks, idea is lit only at index 0, neither light at
        // index 1, idea2 and the healthy worm at 2 to 8, and the boat key is in the case only at
        // 8.
        for (int i = 0; i < shown.size(); ++i) {
            const bool thank = i >= cureTexts.size();
            QCOMPARE(shown[i].kind, thank ? lim::fake::Message::PlainAt : lim::fake::Message::Info);
            if (thank) QCOMPARE(shown[i].topLeft, main->pos());
            QCOMPARE(seen[i].idea, i == 0);
            QCOMPARE(seen[i].idea2, thank);
            QCOMPARE(seen[i].healthy, thank);
            QCOMPARE(seen[i].boatKey, i == shown.size() - 1);
        }
        QCOMPARE(z.verno().plays, 2);
        QVERIFY(!main->idea->isVisibleTo(main));
        QVERIFY(!main->idea2->isVisibleTo(main));
        QVERIFY(!h.healthyWorm->isVisible());
        // The cure leaves the beds as theEmptyBedAnswers sets them by hand: the sick worm's
        // hidden, the empty one shown.
        QVERIFY(!h.illwormbed->isVisible());
        QVERIFY(h.emptybed->isVisible());
        QVERIFY(!z.chum().item("picBeaker").isVisible());
        QVERIFY(z.chum().item("picBoatKey").isVisible());
        // The beaker in hand is used up, so the cursor moves on to the gift and does not keep an
        // item that has left the case.
        QCOMPARE(int(z.state().CursorMode), int(ItemBoatKey));
        QCOMPARE(z.front().pointer(), 14);
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(176, 219));
        QCOMPARE(z.state().illworm_talked, 0); // no talk was needed

        // The bed is empty now: it answers for itself.
        z.select(ModeTalk);
        z.click("emptybed");
        QCOMPARE(z.lastMessage(), QString("Зачем попусту болтать с неживым предметом?"));
    }

    // Taking from the cupboard has three outcomes in turn: refused while the worm is in bed, the
    // hose once he is up, and nothing more after that.
    void theCupboardGivesTheHoseOnceTheWormIsUp()
    {
        Zelvo z;
        auto *main = z.game.MainForm;
        goTo(z, ScreenIllWorm);
        z.select(ModeTake);
        z.click("cupboard");
        QCOMPARE(z.lastMessage(), QString("Не стоит нервировать из без того больного червяка"));
        QVERIFY(!z.chum().item("picTubing").isVisible());

        // Swapping the beds is enough to open the cupboard, with no cure played; it goes by the
        // beds, as the calls at the house do.
        home(z).illwormbed->hide();
        home(z).emptybed->show();
        // Gathers only the texts shown with the idea lit, so being equal to both found texts
        // proves it was lit for both. The callback is set after the refusal, which therefore is
        // not in either list.
        QStringList lit;
        QList<bool> hoseInCase;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &m) {
            if (main->idea->isVisibleTo(main)) lit << m.text;
            hoseInCase << z.chum().item("picTubing").isVisible();
        };
        z.click("cupboard");
        const QStringList found = {"Открыв ящик шкафа, ты обнаруживаешь там резиновый шланг", "Ты засовываешь шланг себе в кейс"};
        QCOMPARE(z.messages().mid(1), found);
        QCOMPARE(lit, found);
        // The hose is not yet in the case while the finding is told, and is there by the time the
        // second message says so.
        QCOMPARE(hoseInCase, (QList<bool>{false, true}));
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(z.verno().plays, 1);
        // Kept apart from the item's own visibility; the search below, after the hose was given,
        // must neither give it again nor add a play.
        QCOMPARE(z.state().tubing_taken, 1);
        QCOMPARE(int(z.state().CursorMode), int(ItemTubing));
        QCOMPARE(z.front().pointer(), 29);
        QCOMPARE(main->Take->pictureName(), QString("hand"));

        // Needed again because the hose has become the cursor's mode; without it the next click
        // would use the hose on the cupboard.
        z.select(ModeTake);
        z.click("cupboard");
        QCOMPARE(z.lastMessage(), QString("Тебе больше незачем рыться в шкафу"));
        QCOMPARE(z.verno().plays, 1);
    }

    void walksToTheCupboardAndTheBed_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("heroLeft");
        QTest::addColumn<int>("endLeft");
        QTest::newRow("cupboard") << "cupboard" << 200 << 20;
        // From 20 in steps of 30 he reaches 320, then 350, which is past 340 and is cut to 348.
        // From 190 five steps give exactly 340, so that row ends without touching the wall.
        QTest::newRow("bed, from the door") << "illwormbed" << 20 << 348; // the step past 340 is held at the wall
        QTest::newRow("bed, right onto it") << "illwormbed" << 190 << 340;
        QTest::newRow("bed, already there: on to the wall") << "illwormbed" << 345 << 348;
        QTest::newRow("bed, from beyond it: still to the right") << "illwormbed" << 341 << 348;
    }
    void walksToTheCupboardAndTheBed()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, heroLeft);
        QFETCH(int, endLeft);
        Zelvo z;
        goTo(z, ScreenIllWorm);
        // Comes after goTo, which would otherwise put him back at 20.
        z.front().worm->moveTo(heroLeft, 219);
        z.click(hotspot.toUtf8());
        // 0 is left and 1 is right. The bed always sends him right, even from 341 or 345, which
        // are already past its mark of 340, so he takes one more step and is held at 348.
        QCOMPARE(int(z.state().WalkDirection), hotspot == "cupboard" ? 0 : 1);
        z.walkOut();
        QCOMPARE(z.front().worm->left(), endLeft);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenIllWorm));
        QVERIFY(z.messages().isEmpty());
    }

    // Both errands are asked for before the clock moves, so both are pending during one walk, and
    // the side he comes from settles which is done first.
    void talkAndCureTogether()
    {
        // Walking left, he talks first and then gives the medicine.
        {
            Zelvo z;
            mixTheMedicine(z);
            goTo(z, ScreenIllWorm);
            // To the right of the bedside place at 176, so he has to walk left to it. Without this
            // he would start from 20, as in the second block.
            z.front().worm->moveTo(300, 219);
            z.select(ModeTalk);
            z.click("illwormbed");
            z.select(ItemBeaker);
            z.click("illwormbed");
            z.walkOut();
            QCOMPARE(z.messages(), firstTalk + cureTexts + thanks);
        }
        // Walking right, the cure comes first, and the worm is out before any talk.
        {
            Zelvo z;
            mixTheMedicine(z);
            goTo(z, ScreenIllWorm);
            // goTo has left him at 20, so he walks right. The cure empties the bed before the
            // talk's turn comes, and the talk must be dropped, not held with him or spoken to an
            // empty bed.
            z.select(ModeTalk);
            z.click("illwormbed");
            z.select(ItemBeaker);
            z.click("illwormbed");
            z.walkOut();
            QCOMPARE(z.messages(), cureTexts + thanks);
            QVERIFY(!home(z).ill_talk_pending);
            QCOMPARE(z.state().illworm_talked, 0);
        }
    }
};

// Supplies main with the application object that the widgets need. The moc file is included after
// it because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(IllWormTest)
#include "zelvo_illworm.moc"
