// The seashore: every answer, the magnet, the boat's steps in their order and
// each refusal, leaving the boat, the departure and the waves.

#include "ZelvoFixture.h"

#include "IsleUnit.h"
#include "SeaUnit1.h"

#include <QFrame>
#include <QtTest>
#include <random>

using namespace ep2;

// Named, not anonymous: the tests' lambdas capture these, and the test
// programs are built in batches.
namespace seatest {

// Zelvo with the hero walked onto the seashore from the palm.
struct Shore : Zelvo {
    // The base class is built first, so game already exists when this reference is bound.
    TSeaForm &sea = *game.sceneAs<TSeaForm>(ScreenSea);
    // A new game begins at the palm, and the sea lies off its left edge. No mode is selected, so
    // the click relies on the one a new game starts with.
    Shore()
    {
        clickAt({5, 340});
        walkOut();
        Q_ASSERT(game.front() == &sea);
    }
    // Puts an item in the case by showing its picture, without the steps that would earn it. It is
    // the same visibility that owns reads back.
    void own(const char *picture) { chum().item(QString::fromUtf8(picture)).show(); }
    bool owns(const char *picture) { return chum().item(QString::fromUtf8(picture)).isVisible(); }
    // The boat's steps as a player makes them.
    // clang-format off
    void board() { select(ModeTake); click("boat"); }
    // Aims at the tied boat, which untie hides, so the helpers have to be called as board, pour,
    // untie, turnKey. Only the can is needed in the case, but the hero must be aboard.
    void pour() { select(ItemCan); click("boat"); }
    void untie() { select(ModeTake); click("knecht"); }
    // Aims at the picture that appears once the boat is untied. On the tied boat the key is tried
    // through the hotspot boat instead, and is refused.
    void turnKey() { select(ItemBoatKey); click("boatseparated"); }
    // clang-format on
    // Puts the scene in one of the boat's states.
    void setUp(const QString &how)
    {
        // The states build on each other: key only puts the boat key in the case, aboard also
        // boards, and untied also loosens the rope. An empty name leaves the shore as the hero
        // found it. No state here has fuel.
        if (how.isEmpty()) return;
        own("picBoatKey");
        if (how == "key") return;
        board();
        if (how == "untied") untie();
        // Boarding and untying bring up messages of their own, which would otherwise be counted
        // with the answer under test.
        fp.messages->shown.clear();
    }
    const QImage &picture(const char *name) { return game.Animation->picture(QString::fromUtf8(name)); }
};

// Random numbers for the waves: reproducible, but not a pattern.
std::deque<int> noise(int count)
{
    // The standard fixes the output of mt19937 for a given seed, so a failing tick fails again on
    // every run and platform.
    std::mt19937 gen(7);
    std::deque<int> out;
    for (int i = 0; i < count; ++i) out.push_back(int(gen() % 1000));
    return out;
}

} // namespace seatest

using namespace seatest;

// Each test function builds its own Shore, so none depends on what another did, and the slots can
// run alone or in any order.
class SeaTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("texts");
        const QString fuelZero = "Ты поворачиваешь ключ в замке зажигания и видишь следующую картину: индикатор FUEL ставит на ZERO свою стрелку";
        // One row is one click: the state from setUp, the hotspot, a Mode or an Item constant, and
        // each message expected, in order.
        const struct {
            const char *setup, *hotspot;
            int mode;
            QStringList texts;
        } rows[] = {
            {"", "seaboat", ModeLook, {"Ты находишься рядом с морем. К берегу пришвартована моторная лодка", "А в песке валяется магнит"}},
            {"", "seaboat", ModeTalk, {"Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения"}},
            {"", "seaboat", ModeTake, {"Не трогай зря"}},
            {"", "sky", ModeLook, {"Ни облачка!"}},
            {"", "sky", ModeTalk, {"Боги не слышат и людей, что уж говорить про червяков!"}},
            {"", "sky", ModeTake, {"Не достанешь"}},
            {"", "sky", ModeWalk, {"А не рано еще на небо отправляться? Молодой, вроде"}},
            {"", "sea", ModeLook, {"Это море. Сегодня оно спокойно"}},
            {"", "sea", ModeTalk, {"Потолковать о жизни с морским прибоем? Да ну!"}},
            {"", "sea", ModeTake, {"Пусть лучше вода остаётся в море"}},
            {"", "sea", ModeWalk, {"Ты занят. Тебе некогда купаться"}},
            {"", "magnet", ModeLook, {"Магнит частино погружён в прибрежный песок"}},
            {"", "magnet", ModeTalk, {"- Ко мне! - кричишь ты магниту, но он помнит, что он - не пёс и поэтому не слушается"}},
            {"", "magnet", ModeWalk, {"Может, лучше подобрать магнит?"}},
            {"", "magnet", ItemCan, {"Может, лучше подобрать магнит?"}},
            {"", "knecht", ModeLook, {"Эта штука, к которой привязан канат, называется безобразным словом КНЕХТ"}},
            {"", "knecht", ModeTalk, {"Зачем попусту болтать с неживым предметом?"}},
            {"", "knecht", ModeTake, {"Оттуда ты не можешь отвязать судно"}},
            {"", "knecht", ModeWalk, {"А милиция умеет ходить по канату?"}},
            {"", "knecht", ItemKnife, {"Лучше не резать, а отвязать"}},
            {"untied", "HiddenKnecht", ModeLook, {"Эта штука, к которой был привязан канат, называется безобразным словом КНЕХТ"}},
            {"untied", "HiddenKnecht", ModeTalk, {"Зачем попусту болтать с неживым предметом?"}},
            {"untied", "HiddenKnecht", ModeTake, {"Ты уже отвязал судно"}},
            {"untied", "HiddenKnecht", ModeWalk, {"Нечего туда запрыгивать!"}},
            {"", "boat", ModeLook, {"Красивая моторная лодка ждёт капитана"}},
            {"aboard", "boat", ModeLook, {"Красивая моторная лодка дождалась-таки капитана"}},
            {"", "boat", ModeTalk, {"Эта модель моторной лодки не распознаёт голосовые команды"}},
            {"", "boat", ModeTake, {"Это не твоя лодка, нечего в неё лезть"}},
            {"", "boat", ModeWalk, {"Это не твоя лодка, нечего в неё лезть"}},
            {"aboard", "boat", ModeTake, {"Ты уже влез в лодку"}},
            {"aboard", "boat", ModeWalk, {"Ты уже влез в лодку"}},
            {"key", "boat", ItemKnife, {"Попробуй лучше ключом"}},
            {"key", "boat", ItemScrewdriver, {"Попробуй лучше ключом"}},
            {"", "boat", ItemMagnet, {"Корпус лодки металлический, но к магниту не притягивается"}},
            {"", "boat", ItemRopMagnet, {"Корпус лодки металлический, но к магниту не притягивается"}},
            {"", "boat", ItemPodvalKey, {"Этот ключ не подходит"}},
            {"", "boat", ItemAnchor, {"У лодки есть свой собственный канат"}},
            {"key", "boat", ItemCan, {"Сначала зайди на борт"}},
            {"key", "boat", ItemBoatKey, {"Сначала зайди на борт"}},
            {"aboard", "boat", ItemBoatKey, {"Лодка ещё не готова к отплытию"}},
            {"untied", "boatseparated", ModeLook, {"Красивая моторная лодка дождалась-таки капитана"}},
            {"untied", "boatseparated", ModeTalk, {"Эта модель моторной лодки не распознаёт голосовые команды"}},
            {"untied", "boatseparated", ModeTake, {"Холодный металл, тёплый салон... Великолепно!"}},
            {"untied", "boatseparated", ModeWalk, {"Ты уже влез в лодку"}},
            {"untied", "boatseparated", ItemKnife, {"Попробуй лучше ключом"}},
            {"untied", "boatseparated", ItemMagnet, {"Корпус лодки металлический, но к магниту не притягивается"}},
            {"untied", "boatseparated", ItemAnchor, {"У лодки есть свой собственный канат"}},
            {"untied", "boatseparated", ItemBoatKey, {fuelZero}},
        };
        // The mode number keeps rows with the same state and hotspot apart in the report, such as
        // the boat when aboard looked at and the same boat tried with the key.
        for (const auto &r : rows)
            QTest::addRow("%s %s %d", r.setup, r.hotspot, r.mode) << r.setup << r.hotspot << r.mode << r.texts;
    }
    void answers()
    {
        QFETCH(QString, setup);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QStringList, texts);
        Shore z;
        z.setUp(setup);
        // Read after setUp, so it is true for aboard and untied and false otherwise. The checks
        // below then compare with the state just before the click.
        const bool onboard = z.state().onboard;
        z.select(mode);
        z.click(hotspot.toUtf8());
        // The whole list is compared, so one message too many fails as well. Looking at the shore
        // is the case with two: the second speaks of the magnet still lying there.
        QCOMPARE(z.messages(), texts);
        // An answer is only words: the boat and the hero stay as they were.
        QCOMPARE(bool(z.state().onboard), onboard);
        // While aboard the hero is drawn as part of the boat's picture and his own figure is
        // hidden, so one flag settles both.
        QCOMPARE(z.sea.worm->isVisible(), !onboard);
        // The place where the hero stands after coming in from the palm. Checking it proves that
        // the rows in walk mode only answer and move nobody; the hidden figure keeps the same
        // place while he is aboard.
        QCOMPARE(z.sea.worm->rect().topLeft(), QPoint(308, 187));
        QVERIFY(!z.sea.swimTimer->isActive());
        // The lamp is shown with the messages of correct actions, and a mere answer must not light
        // it.
        QVERIFY(!z.game.MainForm->idea->isVisibleTo(z.game.MainForm));
    }

    void theMagnetGoesStraightIntoTheHand()
    {
        Shore z;
        auto *main = z.game.MainForm;
        bool lampWhileOpen = false, goneWhileOpen = false;
        // The callback runs while the message is up, the moment at which lamp and magnet have to
        // be checked. It only notes what it sees, because a QVERIFY inside the lambda would leave
        // the lambda and not the test.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            lampWhileOpen = main->idea->isVisibleTo(main);
            goneWhileOpen = !z.sea.magnet->isVisible();
        };
        z.select(ModeTake);
        z.click("magnet");
        QCOMPARE(z.messages(), QStringList{"Ты подбираешь магнит и кладёшь его в кейс"});
        QVERIFY(lampWhileOpen);
        QVERIFY(goneWhileOpen);
        // The player behind verno is a fake that counts its plays. It is the chime of a correct
        // action, and it must sound once.
        QCOMPARE(static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get())->plays, 1);
        QVERIFY(z.owns("picMagnet"));
        // The magnet is in the case and at the same time the item in hand, so the next click would
        // use it.
        QCOMPARE(int(z.state().CursorMode), int(ItemMagnet));
        QCOMPARE(z.sea.pointer(), 22);
        // The Take button shows xhand while its mode is on. With an item in hand it has to be back
        // to the plain picture.
        QCOMPARE(main->Take->pictureName(), QString("hand"));

        // With the magnet gone, the shore has one thing less to say.
        z.select(ModeLook);
        z.clickAt({400, 300});
        QCOMPARE(z.lastMessage(), QString("Ты находишься рядом с морем. К берегу пришвартована моторная лодка"));
        // One message from picking the magnet up and one from looking. On an untouched shore the
        // same look gives two by itself.
        QCOMPARE(z.messages().size(), 2);
    }

    void boardingFuellingUntyingAndStarting()
    {
        Shore z;
        // Boarding is refused without the key and pouring is impossible without the can, so both
        // are put in the case before the first step.
        z.own("picBoatKey");
        z.own("picCan");
        auto *main = z.game.MainForm;
        auto *chime = static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get());

        z.board();
        QCOMPARE(z.lastMessage(), QString("Ты влезаешь в моторную лодку, как глист в... Ну ладно, как новый капитан"));
        QCOMPARE(int(z.state().onboard), 1);
        QVERIFY(!z.sea.worm->isVisible());
        QCOMPARE(z.sea.boat->picture(), z.picture("wormboattied"));
        QCOMPARE(chime->plays, 0); // boarding is no correct action

        // Samples taken while the message is open show that the fuel is already in the tank and
        // the lamp lit at that moment, not just after the player has closed it.
        bool loadedWhileOpen = false, lampWhileOpen = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            loadedWhileOpen = z.state().petrol_loaded == 1;
            lampWhileOpen = main->idea->isVisibleTo(main);
        };
        z.pour();
        QCOMPARE(z.lastMessage(), QString("Ты заливаешь топливо в бак, надеясь, что оно подойдёт"));
        QVERIFY(loadedWhileOpen && lampWhileOpen);
        QCOMPARE(chime->plays, 1);
        QVERIFY(!z.owns("picCan"));
        // The can is used up and cannot stay in hand, so the cursor falls back to taking: mode,
        // pointer and button picture all have to agree.
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QCOMPARE(z.sea.pointer(), 6);
        QCOMPARE(main->Take->pictureName(), QString("xhand"));

        bool untiedWhileOpen = false;
        // Untying is a swap of pictures: the tied boat goes, and the free boat and the bare
        // bollard appear. All three must have changed before the message is shown.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            untiedWhileOpen = !z.sea.boat->isVisible() && z.sea.HiddenKnecht->isVisible() && z.sea.boatseparated->isVisible();
            lampWhileOpen = main->idea->isVisibleTo(main);
        };
        z.untie();
        QCOMPARE(z.lastMessage(), QString("Ты отвязываешь лодку"));
        QVERIFY(untiedWhileOpen && lampWhileOpen);
        QCOMPARE(chime->plays, 2);

        // A new callback replaces the old one, which looked for the untied boat. The lamp flag is
        // written afresh by this message, so it does not carry over from the last.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { lampWhileOpen = main->idea->isVisibleTo(main); };
        z.turnKey();
        QCOMPARE(z.lastMessage(), QString("Поехали!"));
        QVERIFY(lampWhileOpen);
        // The count goes 0 after boarding, 1 after pouring, 2 after untying and 3 here, one chime
        // for each correct action.
        QCOMPARE(chime->plays, 3);
        QCOMPARE(z.sea.cursor().shape(), Qt::BlankCursor);
        QVERIFY(z.sea.swimTimer->isActive());
        // One message each for boarding, pouring, untying and starting, and nothing in between.
        QCOMPARE(z.messages().size(), 4);
    }

    void theBoatSailsOffToTheIsland()
    {
        Shore z;
        z.own("picBoatKey");
        z.own("picCan");
        z.board();
        z.pour();
        z.untie();
        z.turnKey();
        // Drops the four messages of the preparations, so that the list below holds just what the
        // voyage itself brings up.
        z.fp.messages->shown.clear();
        auto &isle = *z.game.IsleForm;
        auto *main = z.game.MainForm;

        // Stops one tick short of the end. The boat is already past the left edge, but the sea
        // must still be in front.
        z.fp.clock->advance(21 * 100);
        QCOMPARE(z.sea.boatseparated->rect().topLeft(), QPoint(-168, 248));
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&z.sea));
        // Under way the shore takes no clicks: the hero cannot step off a moving boat.
        z.select(ModeWalk);
        z.clickAt({400, 300});
        QCOMPARE(int(z.state().onboard), 1);
        QVERIFY(z.messages().isEmpty());

        bool plainWhileOpen = false;
        QString captionWhileOpen;
        // The message is opened from within the last tick, so the callback runs inside advance. At
        // that moment the isle is in front but bare, without its scenery or the boat, and its
        // caption still speaks of the journey.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            plainWhileOpen = z.game.front() == &isle && !isle.IsleScreen->isVisible() && !isle.boat->isVisible();
            captionWhileOpen = isle.caption();
        };
        z.fp.clock->advance(100);
        // The 22nd tick moves the boat 8 left and 4 down, from (-168, 248) to (-176, 252), and is
        // the last, as the stopped timer shows.
        QCOMPARE(z.sea.boatseparated->rect().topLeft(), QPoint(-176, 252));
        QVERIFY(!z.sea.swimTimer->isActive());
        QCOMPARE(z.messages(), QStringList{"Девятьсот двадцать семь с половиной секунд спустя..."});
        QVERIFY(plainWhileOpen);
        QCOMPARE(captionWhileOpen, QString("В пути"));
        // From here on the message has been closed: the caption has changed, the scenery is there
        // and the isle's own timers have taken over.
        QCOMPARE(isle.caption(), QString("На острове"));
        QVERIFY(isle.IsleScreen->isVisible() && isle.boat->isVisible());
        QVERIFY(isle.swimTimer->isActive() && isle.waveTimer->isActive());
        // The boat key was in hand when the hero left. On the isle he has to be walking again,
        // with pointer and button to match.
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(isle.pointer(), 9);
        QCOMPARE(main->Norml->pictureName(), QString("xgo"));
        // The end of the episode on the main window.
        QCOMPARE(main->Use->toolTip(), QString("Предметы уже не нужны"));
        QCOMPARE(main->Use->cursor().shape(), Qt::ForbiddenCursor);
        QVERIFY(!main->savepoint->isEnabled());
        // The sea's waves roll on behind the island.
        QVERIFY(z.sea.waveTimer->isActive());
        // Going back to the palm stops waveTimer, as walkingOnTheShore checks. Sailing away does
        // not, although the sea is hidden in both cases.
        QVERIFY(!z.sea.isVisible());
    }

    void eachBoatStepRefusesOutOfOrder_data()
    {
        // Here setup is a list of words, each naming one thing to do beforehand. It is not a state
        // for setUp, which knows nothing of the can or the fuel.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("no key, the can is no help") << "can" << "boat" << int(ModeTake) << "Это не твоя лодка, нечего в неё лезть";
        QTest::newRow("fuel from the shore") << "key can" << "boat" << int(ItemCan) << "Сначала зайди на борт";
        QTest::newRow("untying from the shore") << "key" << "knecht" << int(ModeTake) << "Оттуда ты не можешь отвязать судно";
        // Fuel alone is not enough: the rope still holds the boat, so the refusal is the general
        // one about not being ready.
        QTest::newRow("key while still tied, fuelled") << "key can aboard fuel" << "boat" << int(ItemBoatKey) << "Лодка ещё не готова к отплытию";
        // The opposite case: the rope is off but the tank is empty, and the answer names the fuel.
        QTest::newRow("key without fuel") << "key aboard untied" << "boatseparated" << int(ItemBoatKey)
            << "Ты поворачиваешь ключ в замке зажигания и видишь следующую картину: индикатор FUEL ставит на ZERO свою стрелку";
        // clang-format on
    }
    void eachBoatStepRefusesOutOfOrder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Shore z;
        // The words are applied in the fixed order below, whatever their order in the row, because
        // each step needs the one before: the key to board, the hero aboard to pour, and pouring
        // before the tied boat is swapped away.
        const QStringList steps = setup.split(' ');
        if (steps.contains("key")) z.own("picBoatKey");
        if (steps.contains("can")) z.own("picCan");
        if (steps.contains("aboard")) z.board();
        if (steps.contains("fuel")) z.pour();
        if (steps.contains("untied")) z.untie();
        // Taken after the preparations, so a refusal is measured against the state it met. The
        // fuelled row, for instance, must still have its 1 afterwards.
        const int loaded = z.state().petrol_loaded, aboard = z.state().onboard;
        // Whether the boat is untied is read from the free boat's picture, the same sign the
        // player goes by.
        const bool canOwned = z.owns("picCan"), untied = z.sea.boatseparated->isVisible();
        z.fp.messages->shown.clear();

        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        QCOMPARE(int(z.state().petrol_loaded), loaded);
        QCOMPARE(int(z.state().onboard), aboard);
        QCOMPARE(z.owns("picCan"), canOwned);
        QCOMPARE(z.sea.boatseparated->isVisible(), untied);
        // No refusal may set the boat moving.
        QVERIFY(!z.sea.swimTimer->isActive());
    }

    void leavingTheBoatTiesItUpAgain_data()
    {
        // Both rows board and pour. They differ in whether the rope was loosened, and so in
        // whether the message mentions tying the boat up.
        QTest::addColumn<bool>("untied");
        QTest::addColumn<QString>("text");
        QTest::newRow("tied") << false << "Ты покидаешь судно";
        QTest::newRow("untied") << true << "Ты покидаешь судно, предусмотрительно привязав его";
    }
    void leavingTheBoatTiesItUpAgain()
    {
        QFETCH(bool, untied);
        QFETCH(QString, text);
        Shore z;
        z.own("picBoatKey");
        z.own("picCan");
        z.board();
        z.pour();
        if (untied) z.untie();
        z.fp.messages->shown.clear();

        z.select(ModeWalk);
        // In walk mode a click while aboard means stepping off, and its target does not matter.
        z.clickAt({500, 300}); // far to the right: a walk, if it were one, would leave the shore
        QCOMPARE(z.messages(), QStringList{text});
        QCOMPARE(int(z.state().onboard), 0);
        QVERIFY(z.sea.boat->isVisible());
        // The tied boat is back with its empty picture, not the one with the hero in it that
        // boarding gave it.
        QCOMPARE(z.sea.boat->picture(), z.picture("emptyboat"));
        QVERIFY(!z.sea.boatseparated->isVisible());
        // The bare bollard goes along with the free boat, so the swap made by untying is undone
        // completely.
        QVERIFY(!z.sea.HiddenKnecht->isVisible());
        QVERIFY(z.sea.worm->isVisible());
        QCOMPARE(z.sea.worm->rect().topLeft(), QPoint(308, 187));
        QVERIFY(!z.sea.gotimer->isActive());
        // Five seconds are plenty for a walk that had been started unseen to take the hero off the
        // scene. He must still be here afterwards.
        z.fp.clock->advance(5000);
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&z.sea));

        // The fuel stays in the tank, but the boat must be untied again.
        z.board();
        // Tried while the boat is tied, so the refusal proves that leaving really undid the
        // untying, even in the row where the rope had been loose.
        z.select(ItemBoatKey);
        z.click("boat");
        QCOMPARE(z.lastMessage(), QString("Лодка ещё не готова к отплытию"));
        QCOMPARE(int(z.state().petrol_loaded), 1);
        z.untie();
        // No second pour comes before this. The can is gone, and the start succeeds on the fuel
        // poured before the hero left the boat.
        z.turnKey();
        QCOMPARE(z.lastMessage(), QString("Поехали!"));
    }

    void onceUntiedTheRopeEndTakesNoClick()
    {
        Shore z;
        z.setUp("untied");
        const QPoint ropeEnd(200, 116); // the bollard's box, outside the bare bollard
        // Makes sure that the clicks below really reach the old bollard, so that the silence is
        // its own and not that of something behind it.
        QCOMPARE(z.sea.hitTest(ropeEnd), z.sea.knecht);
        // One mode for looking, one for taking and one item, each of which gets an answer from the
        // bollard while the boat is tied.
        for (int mode : {int(ModeLook), int(ModeTake), int(ItemKnife)}) {
            z.select(mode);
            z.clickAt(ropeEnd);
        }
        z.clickAt(ropeEnd, Qt::RightButton);
        // The knife was the last choice of the loop, and the right click must not change it.
        QCOMPARE(int(z.state().CursorMode), int(ItemKnife));
        z.clickAt(ropeEnd, Qt::MiddleButton);
        // Neither button may leave a window open over the game.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(z.messages().isEmpty());
    }

    void walkingOnTheShore()
    {
        Shore z;
        // No way out on the left: the strip left of the sky leads the hero to 0, and he stays.
        z.clickAt({0, 50});
        z.walkOut();
        // Only x has changed: the hero walks along the ground at 187 however high the click was.
        QCOMPARE(z.sea.worm->rect().topLeft(), QPoint(0, 187));
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&z.sea));
        // The right edge leads back to the palm, stopping the waves.
        z.sea.worm->moveTo(308, 187);
        z.clickAt({497, 300});
        z.walkOut();
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenPalm));
        QVERIFY(!z.sea.waveTimer->isActive());
    }

    void wavesBlinkAndRockAroundTheirPlaces()
    {
        Shore z;
        QVERIFY(z.sea.waveTimer->isActive());
        // The length of one tick, on which each advance(90) below relies.
        QCOMPARE(z.sea.waveTimer->interval(), 90);
        // Waves are numbered from 1 to 27, so the list has 28 places and the first stays unused.
        QVector<QPoint> places(28);
        for (int i = 1; i <= 27; ++i) places[i] = z.sea.Waves[i]->rect().topLeft();
        QVERIFY(!z.sea.Waves[3]->isVisible());
        // The one wave drawn over everything lets a click through to the boat.
        QCOMPARE(z.sea.hitTest(z.sea.Waves[3]->center()), z.sea.boat);

        // One tick, scripted: wave 5 blinks and rocks left, wave 5 again blinks
        // and rocks back, 25 draws more blink wave 1 without rocking it.
        z.fp.random->bounds.clear();
        // Numbers are drawn in pairs. The first picks the wave counted from 0, so 4 means wave 5;
        // the second decides on the rocking, where 0 rocks and 1 does not.
        z.fp.random->script = {4, 0, 4, 0};
        for (int i = 0; i < 25; ++i) z.fp.random->script.insert(z.fp.random->script.end(), {0, 1});
        z.fp.clock->advance(90);
        // One tick makes 27 rounds of two draws, which is 54: two rounds for wave 5 and 25 for
        // wave 1.
        QCOMPARE(z.fp.random->bounds.size(), 54);
        // The bounds asked for in the first round: 27 waves to choose from, then a choice of two.
        QCOMPARE(z.fp.random->bounds.mid(0, 2), (QList<int>{27, 2}));
        QCOMPARE(z.sea.Waves[5]->rect().topLeft(), places[5]);
        QCOMPARE(z.sea.Waves[5]->tag, 0);
        // Two blinks cancel out, so wave 5 is visible as before, while the odd number of blinks
        // leaves wave 1 hidden.
        QVERIFY(z.sea.Waves[5]->isVisible());
        QCOMPARE(z.sea.Waves[1]->rect().topLeft(), places[1]);
        QVERIFY(!z.sea.Waves[1]->isVisible()); // 25 blinks

        // 54 draws for each of 500 ticks make 27000 numbers, enough that the script lasts to the
        // end of the loop.
        z.fp.random->script = noise(54 * 500);
        for (int tick = 0; tick < 500; ++tick) {
            z.fp.clock->advance(90);
            for (int i = 1; i <= 27; ++i) {
                const lim::ImageComponent &w = *z.sea.Waves[i];
                // The tag remembers which way a wave is rocked: 1 is four pixels left of its
                // place, 0 is on it. A wave placed at x 100 can thus stand at 100 or 96 and
                // nowhere else. Comparing with the place noted at the start, not with the last
                // tick, would reveal even a slow drift.
                QCOMPARE(w.rect().topLeft(), places[i] - QPoint(w.tag == 1 ? 4 : 0, 0));
                QVERIFY(w.tag == 0 || w.tag == 1);
            }
        }
    }
};

QTEST_MAIN(SeaTest)
#include "zelvo_sea.moc"
