// The old worm's house and home: every answer, the door, the pendulum clock,
// the story and the pouch traded for the grappling hook.

#include "ZelvoFixture.h"

#include "DedHomeUnit.h"
#include "DedHouseUnit.h"
#include "Musicer.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

namespace {

// Compared for exact equality, so spelling, dashes and line breaks all count. Each entry is one
// message holding the hero's line and the reply, split by \n; adjacent literals join into one
// string.
const QString story[4] = {
    "- Здравствуйте!\n- Добрый денёк, тебе, милок",
    "- Мне нужна Ваша помощь\n- Слыхал я про президентского сына, украла его какая-то скотина, а ты, стало быть, "
    "здесь рыщешь - президентсокго сына ищешь?",
    "- Да, Вы правы, а где он?\n- Да есть тут остров недалеко, но вплавь добраться до него нелегко, на такую работку "
    "нужна бы лодка, да хозяин тяжело болен, вылечишь - он будет тобой доволен",
    "- А чем именно Вы можете мне помочь?\n- Был у меня подвал, да ключ от него я в траве потерял. Ни хрена там "
    "ценного нет, только что шитый золотом кисет. Добудь его для меня из гниющих стен - получишь полезную вещь взамен",
};
// The reply is the same as in story[3], but the hero's question differs, so the two texts cannot
// stand in for each other.
const QString again = "- Что я должен сделать?\n- Был у меня подвал, да ключ от него я в траве потерял. Ни хрена там "
                      "ценного нет, только что шитый золотом кисет. Добудь его для меня из гниющих стен - получишь "
                      "полезную вещь взамен";
// The visible picAnchor decides this answer, not ded_talked: it is expected both after the story
// (ded_talked 1) and after a trade without it (ded_talked 0).
const QString helpedAlready = "- Мне нужна Ваша помощь\n- Извини, милок, всем, чем смог - помог...";
// Five separate messages, in the order they must appear. The first and the last also mark the
// moments when the idea picture is expected to show.
const QStringList trade = {
    "- Дедушка, я достал Ваш кисет!",
    "- Вот это класс! Ну ты прямо ас! Смешно немножко, но я меняю мешок на кошку",
    "- Что? На какую?",
    "- Да нет, не на дохлую и не на живую. Верёвка, а на ней якорёк - вот на что я меняю мешок",
    "- Спасибо!",
};

// The hero on the house (4) as after the trash can's right exit, or in the home (8) as through the door.
void goTo(Zelvo &z, int screen)
{
    // Changes the scene directly, so no door walk takes place and the hero starts at a known left
    // and top. A screen other than ScreenDedHouse ends up in the home.
    if (screen == ScreenDedHouse) z.game.changeScene(z.game.scene(ScreenDedHouse), {36, 219, "upright"});
    else z.game.changeScene(z.game.scene(ScreenDed), {20, 219, "upright"});
}

// Works whether or not the home is in front, which lets a test read the clock before the hero has
// entered or after he has left.
TDedHomeForm &home(Zelvo &z) { return *z.game.sceneAs<TDedHomeForm>(ScreenDed); }

// Which pendulum picture shows: "L", "m", "R", or the wrong count.
QString pendulum(Zelvo &z)
{
    // The letters are added up rather than returned at the first match, so two visible pictures
    // give for instance "Lm" and none gives an empty string. Either one fails a comparison with a
    // single letter.
    auto &h = home(z);
    QString shown;
    if (h["ClockL"].isVisible()) shown += "L";
    if (h["Clockm"].isVisible()) shown += "m";
    if (h["clockR"].isVisible()) shown += "R";
    return shown;
}

} // namespace

// Plays scenes 4 and 8 through the fixture. Each test function builds its own Zelvo, so items,
// flags and messages do not carry over between tests or data rows. The usual course is to place
// the hero with goTo, choose a mode or item, click a hotspot, let the walk finish, then compare
// messages, position and state. Timed steps come from advancing the fixture's clock by hand, in
// units of the 250 ms that one step or one pendulum swing takes.
class DedHouseTest : public QObject {
    Q_OBJECT

private slots:
    // These are the answers given on the spot, without a walk. Clicks that make the hero walk
    // first, such as talking to "Ded" or handing him ItemSack, have tests of their own.
    void answers_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // The mode field takes Mode and Item constants alike, since both go through the same
        // select call. A new row needs a hotspot and mode pair not used yet, because the row name
        // is built from these two.
        const struct {
            int screen;
            const char *hotspot;
            int mode;
            const char *text;
        } rows[] = {
            {4, "DedHouseScreen", ModeLook, "Ты находишься рядом с основательно выстроенным кирпичным домиком"},
            {4, "DedHouseScreen", ModeTalk, "Ты громко кричишь. А зачем?"},
            {4, "DedHouseScreen", ModeTake, "Не трогай зря"},
            {4, "sky", ModeLook, "Ни облачка!"},
            {4, "sky", ModeTalk, "Боги не слышат и людей, что уж говорить про червяков!"},
            {4, "sky", ModeTake, "Не достанешь"},
            {4, "sky", ModeWalk, "А не рано еще на небо отправляться? Молодой, вроде"},
            {4, "House", ModeLook, "Это дом. Построен на совесть (ты обожаешь это слово!)"},
            {4, "House", ModeTalk, "- Разрешите войти! - кричишь внутрь дома ты\n- Заходите! - отвечает бодрый голос изнутри"},
            {4, "House", ModeTake, "Руки на стену должен класть не ты"},
            {4, "door", ModeLook, "Это дверной проём - место, где проимели стену, чтобы вставить дверь"},
            {4, "door", ModeTalk, "- Милиция, откройте! - кричишь внутрь дома ты\n- Заходите, открыто! - отвечает бодрый голос изнутри"},
            {4, "door", ModeTake, "Дверь открыта - стучать незачем"},
            {4, "door", ItemSack, "Сначала войди внутрь"},

            {8, "DedHomeScreen", ModeLook, "Ты находишься в домике червяка-старичка"},
            {8, "DedHomeScreen", ModeTalk, "Ты громко кричишь, но твоей звуковой волны недостаточно, чтобы снести стены"},
            {8, "DedHomeScreen", ModeTake, "Не трогай зря"},
            {8, "ceiling", ModeLook, "Верхняя стенка жилых помещений чаще всего называется потолком"},
            {8, "ceiling", ModeTalk, "Не кричи на потолок. Он ни в чём не виноват"},
            {8, "ceiling", ModeTake, "Не допрыгнешь!"},
            {8, "ceiling", ModeWalk, "Может, сначала научиться ходить по стенам? Это как-то проще..."},
            {8, "ceiling", ItemKnife, "До потолка можно подбросить всё, что угодно. Но нужно ли?"},
            {8, "ceiling", ItemBoatKey, "До потолка можно подбросить всё, что угодно. Но нужно ли?"},
            {8, "window", ModeLook, "Приспособление для экономии электроэнергии за счет естественного освещения, короче говоря, ОКНО"},
            {8, "window", ModeTalk, "Не ори"},
            {8, "window", ModeTake, "На ощупь очень похоже на окно"},
            {8, "window", ModeWalk, "Не стоит вылезать через окно. Для этого есть дверь"},
            {8, "window", ItemBeer, "Ничего не выбрасывай в окно"},
            {8, "radiator", ModeLook, "Батарея, или, попросту, радиатор парового отопления"},
            {8, "radiator", ModeTalk, "Батарея весьма неразговорчива"},
            {8, "radiator", ModeTake, "Сойдет в качестве струнно-ударного инструмента! Д-р-р-р-р-р-р-рень!"},
            {8, "radiator", ItemKnife, "Сойдет в качестве струнно-ударного инструмента! Д-р-р-р-р-р-р-рень!"},
            {8, "radiator", ItemPodvalKey, "Сойдет в качестве струнно-ударного инструмента! Д-р-р-р-р-р-р-рень!"},
            {8, "radiator", ItemScrewdriver, "Сойдет в качестве струнно-ударного инструмента! Д-р-р-р-р-р-р-рень!"},
            {8, "radiator", ItemBoatKey, "Сойдет в качестве струнно-ударного инструмента! Д-р-р-р-р-р-р-рень!"},
            {8, "radiator", ItemMagnet, "Магнит притягивается к батарее. Вероятно потому, что чугун содержит железо"},
            {8, "radiator", ItemRopMagnet, "Магнит притягивается к батарее. Вероятно потому, что чугун содержит железо"},
            {8, "clock", ModeLook, "Антиквариат. Старьё, другими словами"},
            {8, "clock", ModeTalk, "Часы тебя не слышат. Наверно, они оглохли от старости"},
            {8, "clock", ModeTake, "Эти часы могут рассыпаться в пыль от прикосновения. Так что лучше их не касаться"},
            {8, "clock", ModeWalk, "Не пытайся вникнуть в суть времени"},
            {8, "ClockL", ModeLook, "Антиквариат. Старьё, другими словами"},
            {8, "ClockL", ModeTalk, "Часы тебя не слышат. Наверно, они оглохли от старости"},
            {8, "ClockL", ModeTake, "Эти часы могут рассыпаться в пыль от прикосновения. Так что лучше их не касаться"},
            {8, "ClockL", ModeWalk, "Не пытайся вникнуть в суть времени"},
            {8, "Ded", ModeLook, "Бодренький, крепко сложенный старичок"},
            {8, "Ded", ModeTake, "Ты всегда мечтал шлёпнуть кого-нибудь по лысине...\nНо сейчас этого делать не стоит"},
            {8, "Ded", ItemKnife, "Нет, ты не убийца, не садист и даже не маньяк"},
            {8, "Ded", ItemPodvalKey, "Деду больше не нужны ни подвал, ни ключ от него"},
            {8, "Ded", ItemBeer, "Ничего крепче кефира дед не пьёт. И он прав!"},
            {8, "Ded", ItemScrewdriver, "Деду больше не нужны ни отвёртка, ни подвал"},
            {8, "Ded", ItemAnchor, "Не возвращай то, чем тебя наградили"},
            {8, "Ded", ItemBoot, "Черведеду не нужна эта вещь"},
            {8, "Ded", ItemScrew, "Черведеду не нужна эта вещь"},
            {8, "Ded", ItemBeaker, "Черведеду не нужна эта вещь"},
            {8, "Ded", ItemTubing, "Черведеду не нужна эта вещь"},
            {8, "Ded", ItemHoleCoconut, "Черведеду не нужна эта вещь"},
        };
        // The screen is not part of the row name; the names stay distinct because no hotspot name
        // occurs on both screens. The text is converted explicitly from UTF-8, being Cyrillic.
        for (const auto &r : rows)
            QTest::addRow("%s %d", r.hotspot, r.mode) << r.screen << r.hotspot << r.mode << QString::fromUtf8(r.text);
    }
    void answers()
    {
        QFETCH(int, screen);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Zelvo z;
        goTo(z, screen);
        // Taken before the click, as the later comparison has to show that the click did not move
        // him.
        const QPoint hero = z.front().worm->rect().topLeft();
        z.select(mode);
        z.click(hotspot.toUtf8());
        // Comparing the whole list, not just the last entry, also rules out a greeting on arrival
        // or a second message.
        QCOMPARE(z.messages(), QStringList{text});
        // An idle gotimer means no walk was begun; the position alone would not show this, since
        // the first step comes only after an interval.
        QVERIFY(!z.front().gotimer->isActive());
        QCOMPARE(z.front().worm->rect().topLeft(), hero);
        QCOMPARE(z.game.front(), z.game.scene(screen));
    }

    // Start and end are given as the worm's left edge. He moves 30 at a time, so the end depends
    // on the start as well as on the hotspot.
    void hotspotWalksEndWhereTheyShould_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("heroLeft");
        QTest::addColumn<int>("endLeft");
        // From 36 the steps run 66, 96, 126, 156, 186, 216; 186 is still short of 196, so one more
        // step is taken.
        QTest::newRow("to the house wall") << 4 << "House" << 36 << 216; // first step past 196
        // Leftwards, 200 to 20 is six whole steps of 30.
        QTest::newRow("to the radiator") << 8 << "radiator" << 200 << 20;
        // Ten steps bring him from 20 to 320, still short of 324; the eleventh would make 350 but
        // is cut to 348.
        QTest::newRow("to the old worm") << 8 << "Ded" << 20 << 348; // the step past 324 is held at the wall
    }
    void hotspotWalksEndWhereTheyShould()
    {
        QFETCH(int, screen);
        QFETCH(QString, hotspot);
        QFETCH(int, heroLeft);
        QFETCH(int, endLeft);
        Zelvo z;
        goTo(z, screen);
        // Only the left edge is replaced; the top stays as goTo set it. No mode is selected, so
        // the click uses the one a new game starts with.
        z.front().worm->moveTo(heroLeft, z.front().worm->top());
        z.click(hotspot.toUtf8());
        z.walkOut();
        QCOMPARE(z.front().worm->left(), endLeft);
        QCOMPARE(z.game.front(), z.game.scene(screen));
        QVERIFY(z.messages().isEmpty());
    }

    void picturesAreDrawnWhenFirstSeen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("component");
        QTest::newRow("DedHouseScreen") << 4 << "DedHouseScreen";
        QTest::newRow("DedHomeScreen") << 8 << "DedHomeScreen";
        QTest::newRow("ClockL") << 8 << "ClockL";
        // This picture and clockR are hidden on arrival, when the pendulum shows "L", yet they
        // must be drawn along with the visible ones.
        QTest::newRow("Clockm") << 8 << "Clockm";
        QTest::newRow("clockR") << 8 << "clockR";
    }
    void picturesAreDrawnWhenFirstSeen()
    {
        // Nothing of the scene is drawn while the game loads; once seen, every
        // picture fills its component exactly.
        QFETCH(int, screen);
        QFETCH(QString, component);
        Zelvo z;
        // Held by reference, so the same component is looked at before and after the scene change.
        auto &c = (*z.game.scene(screen))[component];
        // Has to come before changeScene, which is what causes the pictures to be drawn.
        QVERIFY(c.picture().isNull());
        z.game.changeScene(z.game.scene(screen), {200, 203, "upright"});
        QVERIFY(!c.picture().isNull());
        QCOMPARE(c.picture().size(), c.rect().size());
    }

    // Goes in, out and in again within one game, so anything left over from the first entry would
    // affect the second.
    void theDoorLeadsIntoTheHome()
    {
        Zelvo z;
        goTo(z, ScreenDedHouse);
        z.click("door");
        z.walkOut();
        QCOMPARE(z.game.front(), z.game.scene(ScreenDed));
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenDed));
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(20, 219));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        QVERIFY(home(z).clocktimer->isActive());
        // The flag marks a walk that is to end inside. It must be down once he has entered, or it
        // would still be set when he comes back to the house.
        QVERIFY(!z.game.sceneAs<TDedHouseForm>(ScreenDedHouse)->enter_ded_home);
        QVERIFY(z.messages().isEmpty());

        // Out by the left edge: back in front of the door, the clock stopped.
        z.clickAt({5, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenDedHouse));
        // Coming out puts him at 132, not at the 36 where goTo starts him, and he faces left.
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(132, 203));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upleft"));
        QVERIFY(!home(z).clocktimer->isActive());

        // Standing right at the door, one step in and through.
        z.click("door");
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenDed));
    }

    void aClickElsewhereCancelsGoingIn()
    {
        Zelvo z;
        goTo(z, ScreenDedHouse);
        z.click("door");
        // One interval is one step, 36 to 66, so he is on his way with the entry still pending.
        z.fp.clock->advance(250);
        z.clickAt({40, 340}); // behind the hero (now at 66): he turns back
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenDedHouse));
        // Turning back has to clear the request itself, not merely change the direction of the
        // walk.
        QVERIFY(!z.game.sceneAs<TDedHouseForm>(ScreenDedHouse)->enter_ded_home);
        // Walking on past the door later does not take him in either.
        z.clickAt({450, 340});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenDedHouse));
    }

    // Checks the order of the pictures, the interval, and that the swing is taken up where it
    // stopped after an absence.
    void thePendulumSwingsWhileTheHeroIsHome()
    {
        Zelvo z;
        // Read before the home has been entered: the left picture is the resting state and the
        // timer is not yet running.
        QCOMPARE(pendulum(z), QString("L"));
        QVERIFY(!home(z).clocktimer->isActive());
        goTo(z, ScreenDed);
        QCOMPARE(home(z).clocktimer->interval(), 250);
        QString seen;
        for (int i = 0; i < 8; ++i) {
            z.fp.clock->advance(250);
            seen += pendulum(z);
        }
        // Starting from L, a full swing is m, R, m, L: four ticks or 1000 ms, so eight ticks make
        // two swings.
        QCOMPARE(seen, QString("mRmLmRmL"));

        z.fp.clock->advance(500); // middle, then right
        QCOMPARE(pendulum(z), QString("R"));
        goTo(z, ScreenDedHouse);
        z.fp.clock->advance(5000);
        QCOMPARE(pendulum(z), QString("R"));
        // The middle picture occurs on the way right and on the way left, so the picture alone
        // cannot tell what follows. The phase does, and it has to survive leaving the room; here 3
        // goes with R.
        QCOMPARE(home(z).clock_phase, 3);
        goTo(z, ScreenDed);
        // After the return the first change takes a full interval: still R at 249 ms, m at 250 ms.
        // The L that follows shows the swing going on leftwards.
        z.fp.clock->advance(249);
        QCOMPARE(pendulum(z), QString("R"));
        z.fp.clock->advance(1);
        QCOMPARE(pendulum(z), QString("m"));
        z.fp.clock->advance(250);
        QCOMPARE(pendulum(z), QString("L"));
    }

    void theStoryIsToldOnceThenShort()
    {
        Zelvo z;
        goTo(z, ScreenDed);
        z.select(ModeTalk);
        z.click("Ded");
        QVERIFY(z.messages().isEmpty()); // he walks over first
        z.walkOut();
        // One click yields all four parts in order, and only then is ded_talked expected to be 1.
        QCOMPARE(z.messages(), (QStringList{story[0], story[1], story[2], story[3]}));
        QCOMPARE(z.state().ded_talked, 1);
        // A plain walk to him ends at 348; the talk places the hero at 188 instead, facing right.
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(188, 219));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        // Telling the story shows no idea picture and plays no chime, unlike the trade.
        QVERIFY(!z.game.MainForm->idea->isVisibleTo(z.game.MainForm));
        QCOMPARE(z.verno().plays, 0);

        // No new select is needed, since talking leaves the cursor in ModeTalk, as the last line
        // of this test confirms.
        z.click("Ded");
        z.walkOut();
        QCOMPARE(z.lastMessage(), again);
        QCOMPARE(z.messages().size(), 5);

        // Showing the hook is enough to change the answer, with ded_talked still at 1, so the hook
        // is looked at before the story flag.
        z.chum().item("picAnchor").show();
        z.click("Ded");
        z.walkOut();
        QCOMPARE(z.lastMessage(), helpedAlready);
        QCOMPARE(z.messages().size(), 6);
        QCOMPARE(int(z.state().CursorMode), int(ModeTalk));
    }

    void aClickOnTheFloorCancelsTheTalk()
    {
        Zelvo z;
        goTo(z, ScreenDed);
        z.select(ModeTalk);
        z.click("Ded");
        z.fp.clock->advance(250);
        // Needed before the floor click: in ModeTalk a click on the room itself gives a shouting
        // message instead of a walk.
        z.select(ModeWalk);
        z.clickAt({470, 340});
        z.walkOut();
        QVERIFY(z.messages().isEmpty());
        // A cancelled talk must not count as told, or the next one would give the short answer.
        QCOMPARE(z.state().ded_talked, 0);
        QVERIFY(!home(z).ded_talk_pending);
    }

    void thePouchIsTradedForTheHook()
    {
        Zelvo z;
        auto *main = z.game.MainForm;
        z.chum().item("picSack").show();
        // A bystander: it must still be there after the trade, which may take away only the pouch.
        z.chum().item("picScrewdriver").show();
        goTo(z, ScreenDed);
        z.front().worm->moveTo(300, 219); // from the right: the hand-over places him
        QStringList lit;
        // Runs while each message is open, the only time the idea picture can be caught, as it is
        // hidden again by the end. It writes to lit by reference, so lit has to live as long as
        // messages can appear.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &m) {
            if (main->idea->isVisibleTo(main)) lit << m.text;
        };
        z.select(ItemSack);
        z.click("Ded");
        QVERIFY(z.messages().isEmpty());
        // The click only notes the hand-over; the pouch leaves the inventory once he has arrived.
        QVERIFY(z.chum().item("picSack").isVisible());
        z.walkOut();

        QCOMPARE(z.messages(), trade);
        QCOMPARE(lit, (QStringList{trade.first(), trade.last()}));
        // Two chimes, matching the two messages with the idea picture.
        QCOMPARE(z.verno().plays, 2);
        QVERIFY(!main->idea->isVisibleTo(main));
        QVERIFY(!z.chum().item("picSack").isVisible());
        QVERIFY(z.chum().item("picAnchor").isVisible());
        QVERIFY(z.chum().item("picScrewdriver").isVisible());
        // The cursor held the pouch, which is gone now, so it switches to the item received.
        QCOMPARE(int(z.state().CursorMode), int(ItemAnchor));
        QCOMPARE(z.front().pointer(), 11);
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(188, 219));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        // The story was never told, and now never will be: with the hook
        // given, he only answers that he has helped.
        QCOMPARE(z.state().ded_talked, 0);
        // Required because the cursor still holds the hook; a click with it would give the refusal
        // instead of a talk.
        z.select(ModeTalk);
        z.click("Ded");
        z.walkOut();
        QCOMPARE(z.lastMessage(), helpedAlready);
        QCOMPARE(z.messages().size(), trade.size() + 1);

        // The hook given back is refused.
        z.select(ItemAnchor);
        // No walk is let out here: the refusal comes at once, as for the other unwanted items.
        z.click("Ded");
        QCOMPARE(z.lastMessage(), QString("Не возвращай то, чем тебя наградили"));
    }

    void pouchAndTalkTogether_theTradeComesFirst()
    {
        Zelvo z;
        z.chum().item("picSack").show();
        goTo(z, ScreenDed);
        z.select(ModeTalk);
        z.click("Ded");
        z.select(ItemSack);
        // Both clicks fall before any time passes, so talk and trade are pending together. A
        // second click on the old worm must not cancel the first, as a click on the floor would.
        z.click("Ded");
        z.walkOut();
        QCOMPARE(z.messages().mid(0, trade.size()), trade);
        // The talk runs after the trade, when the hook is already visible, so it gives the short
        // answer and not the four story parts: 5 + 1 messages.
        QCOMPARE(z.messages().mid(trade.size()), QStringList{helpedAlready});
        QVERIFY(!home(z).ded_sack_pending);
        QVERIFY(!home(z).ded_talk_pending);
    }

    // With sound on, the same trade plays twice. Switched off, it plays nothing, but the hook must
    // still be handed over.
    void theChimeFollowsTheSoundSwitch()
    {
        Zelvo z;
        z.state().SoundOn = 0;
        z.chum().item("picSack").show();
        goTo(z, ScreenDed);
        z.select(ItemSack);
        z.click("Ded");
        z.walkOut();
        QCOMPARE(z.verno().plays, 0);
        QVERIFY(z.chum().item("picAnchor").isVisible());
    }
};

// Supplies main and runs the private slots, calling a matching _data slot first. The .moc include
// has to follow the class, because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(DedHouseTest)
#include "zelvo_dedhouse.moc"
