// The high grass: every answer, the search with the magnet on the lace, the
// drunk's conversation and his sobering with the gift, and the boot in the vomit.

#include "ZelvoFixture.h"

#include "HiGrassUnit.h"
#include "Musicer.h"

#include <QFrame>
#include <QtTest>

using namespace ep2;

namespace {

// Puts the hero on the high grass as if he came from the lily.
THighGrassForm &enterGrass(Zelvo &z)
{
    // The hero's left edge of 136 is the starting point the expected walks are counted from, for
    // example 136, 106, 76, 46 in walkClicksGoToTheirPlaces. Changing it means recounting those
    // rows.
    z.game.changeScene(z.game.scene(ScreenGrass), {136, 208, "upright"});
    return *z.game.sceneAs<THighGrassForm>(ScreenGrass);
}

// Counts how often this sound has been played since the game was made, so a test compares running
// totals. The cast is unchecked and relies on the fixture having put a FakePlayer here.
int vernoPlays(Zelvo &z) { return static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get())->plays; }

// The first two exchanges belong to the first talk alone; the third ends it and is also all he
// says when spoken to again. They are kept apart so that a test can expect the third by itself.
const char *const Talk1 = "- Доброе утро, сэр!\n- Издеваетесь, товарищ милиционер, какое ж оно доброе?";
const char *const Talk2 = "- Да вижу я, что ты вчера нажрался, а зачем? Выпить-то можно, но зачем же нажираться?\n"
                          "- Так это вечером думаешь, что выпиваешь, а утром оказывается - нажрался!";
const char *const Talk3 = "- Ох, искупал бы я тебя ледяной водой в трезвяке, но сейчас я занят более важными делами\n"
                          "- У Вас дела, а у меня башка раскалывается, сушняк долбит. Товарищ милиционер, у Вас есть что-нибудь попить, "
                          "выручите, а? Богом клянусь, пить брошу! Выручите, пожалуйста-а-а!";
// The four texts of the sobering, in the order they must appear. The first two come while he still
// lies on the bench, the other two once he has stood up.
const char *const Sober1 = "- Эй, алкалоид, я тебе лекарство принёс!";
const char *const Sober2 = "\"Алкалоид\", выпивает пиво, с каждым глотком приходя в себя";
const char *const Thanks1 = "- Спасибо, товарищ милиционер, Вы мне очень помогли. В благодарность за это и в знак того, что с сегодняшнего дня "
                            "я бросаю пить, я дарю Вам складной стакан\n- А мне-то он зачем?\n"
                            "- Возьмите-возьмите, я уверен, что он Вам пригодится в Ваших важных делах!\n- Ну ладно, спасибо";
const char *const Thanks2 = "- А теперь, пока Вы добрый, я должен срочно удалиться...\nСказав это, он очень быстро уходит";

} // namespace

// Tests the high grass scene, each test in a new game entered through enterGrass. Clicks on the
// grass and the vomit are answered at once, but talking to the drunk or giving him the beer makes
// the hero walk there first: the click sets a pending flag, and the end of the walk carries it
// out. Tests of those two therefore check for silence before walkOut and for the messages after
// it.
class GrassTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        // Hiding the drunk changes what the background answers to looking and shouting, while
        // taking gets the same refusal either way.
        QTest::addColumn<bool>("drunkGone");
        QTest::addColumn<QString>("text");
        const struct {
            const char *hotspot;
            int mode;
            bool gone;
            const char *text;
        } rows[] = {
            {"HighGrassScreen", ModeLook, false, "Ты находишься рядом с лавочкой, на которой отдыхает п-п-почти что т-т-трезывый ч-ч-ч-червяк"},
            {"HighGrassScreen", ModeTalk, false, "Ты громко кричишь, и твоей волны достаточно (наконец-то!), чтобы алкаш слегка дёрнулся"},
            {"HighGrassScreen", ModeTake, false, "Не трогай зря"},
            {"HighGrassScreen", ModeLook, true, "Ты находишься рядом с лавочкой"},
            {"HighGrassScreen", ModeTalk, true, "НЕ ОРИ-И-И !!!"},
            {"HighGrassScreen", ModeTake, true, "Не трогай зря"},
            {"sky", ModeLook, false, "Ни облачка!"},
            {"sky", ModeTalk, false, "Боги не слышат и людей, что уж говорить про червяков!"},
            {"sky", ModeTake, false, "Не достанешь"},
            {"sky", ModeWalk, false, "А не рано еще на небо отправляться? Молодой, вроде"},
            {"Bgrass", ModeLook, false, "Интересная травка... Но ты милиционер!"},
            {"Bgrass", ModeTalk, false, "Из травы никто не отзывается"},
            {"Bgrass", ModeTake, false, "Замахаешься обыскивать траву!"},
            {"Bgrass", ItemKnife, false, "Из того, что крестьяне косят траву косами, вовсе не следует то, что милиция косит траву перочинными ножами"},
            {"Bgrass", ItemBoot, false, "Не топчи траву!"},
            {"Bgrass", ItemMagnet, false, "Так неохота нагинаться !"},
            {"Bgrass", ItemBeer, false, "\"Поливание растений пивом приводит к окосению их стеблей!\""},
            {"Bgrass", ItemCan, false, "Интересно, а экологическая милиция может арестовывать обычную?"},
            {"grass", ModeLook, false, "Интересная травка... Но ты милиционер!"},
            {"grass", ModeTalk, false, "Из травы никто не отзывается"},
            {"grass", ModeTake, false, "Замахаешься обыскивать траву!"},
            {"grass", ItemMagnet, false, "Так неохота нагинаться !"},
            {"grass", ItemCan, false, "Интересно, а экологическая милиция может арестовывать обычную?"},
            {"DrunkenWorm", ModeLook, false, "А кто себя хорошо чувствовал с будунища?"},
            {"DrunkenWorm", ModeTake, false, "Не забирай его хотя бы сегодня, а? Ведь он уже почти трезвый"},
            {"DrunkenWorm", ItemKnife, false, "Ты не убийца, не садист и даже не маньяк"},
            {"DrunkenWorm", ItemPodvalKey, false, "Интересно, а во что ты ему вставишь ключ, чтобы там повернуть?"},
            {"DrunkenWorm", ItemSack, false, "Не приучай алкоголика к курению"},
            {"DrunkenWorm", ItemScrewdriver, false, "Да, ему не мешало бы подкрутить винтики в висках"},
            {"Barf", ModeLook, false, "Рвотные массы. Блевня. Блевотина"},
            {"Barf", ModeTalk, false, "Да с кем ты разговариваешь?!"},
            {"Barf", ModeTake, false, "Не твоё - не трогай"},
            {"Barf", ModeWalk, false, "Наверно, туда лучше не наступать"},
            {"Barf", ItemBoot, false, "И не жалко тебе ботинок?"}, // the lace is still in it
            {"Barf", ItemBeaker, false, "Ты где-нибудь видел, как следоваетель набирает блевотину в стакан? Видел? Не надо всё подряд направлять на анализ - пожалей экспертов, а?"},
        };
        // The background appears with the same mode both with and without the drunk, so the suffix
        // " gone" keeps the two row names apart.
        for (const auto &r : rows)
            QTest::addRow("%s %d%s", r.hotspot, r.mode, r.gone ? " gone" : "") << r.hotspot << r.mode << r.gone << QString::fromUtf8(r.text);
    }
    // An answer must change nothing: the hero stays at 136 with no walk started, the item stays in
    // his hand, and the vomit and the boot remain.
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(bool, drunkGone);
        QFETCH(QString, text);
        Zelvo z;
        auto &grass = enterGrass(z);
        if (drunkGone) grass.DrunkenWorm->hide();
        // The boot is put in the case for every row, so that the row using it on the vomit can
        // show that it is still there afterwards. boot_cut is left as a new game has it, which is
        // why that row gets a refusal instead of the scene in theCutBootGoesWithTheVomit.
        z.chum().item("picBoot").show();
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        QVERIFY(!grass.gotimer->isActive());
        QCOMPARE(grass.worm->left(), 136);
        QCOMPARE(int(z.state().CursorMode), mode);
        QVERIFY(grass.Barf->isVisible());
        QVERIFY(z.chum().item("picBoot").isVisible());
    }

    // A right click on the background changes the action, and must not also give the look or talk
    // answer that a left click there would.
    void otherButtonsOnTheBackgroundSayNothing()
    {
        Zelvo z;
        enterGrass(z);
        z.select(ModeLook);
        z.clickAt({120, 200}, Qt::RightButton); // look -> take
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        z.select(ModeTalk);
        z.clickAt({120, 200}, Qt::RightButton); // talk -> walk
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QVERIFY(z.messages().isEmpty());
    }

    // The roll picks one of three refusals, 0, 1 or 2, and the same three serve every hotspot. The
    // rows spread the rolls over all the hotspots, so both the texts and their order are covered.
    void unfittingItemsGetARandomRefusal_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("roll");
        QTest::addColumn<QString>("text");
        QTest::newRow("background") << "HighGrassScreen" << int(ItemBeer) << 0 << "Вообще-то, мысль интересная...";
        QTest::newRow("sky") << "sky" << int(ItemRopMagnet) << 1 << "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!";
        QTest::newRow("grass, cork") << "Bgrass" << int(ItemCork) << 2 << "Не стоит этого делать";
        QTest::newRow("grass, screwdriver") << "grass" << int(ItemScrewdriver) << 0 << "Вообще-то, мысль интересная...";
        QTest::newRow("drunk, cup") << "DrunkenWorm" << int(ItemBeaker) << 1 << "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!";
        QTest::newRow("vomit, knife") << "Barf" << int(ItemKnife) << 2 << "Не стоит этого делать";
    }
    void unfittingItemsGetARandomRefusal()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, item);
        QFETCH(int, roll);
        QFETCH(QString, text);
        Zelvo z;
        auto &grass = enterGrass(z);
        // Fixes the next random number, so that the refusal is known in advance.
        z.fp.random->script = {roll};
        z.select(item);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // Demands a single draw with the bound 3. A second draw, or a fourth refusal added to the
        // set, would fail here even if the text happened to match.
        QCOMPARE(z.fp.random->bounds, QList<int>{3});
        QVERIFY(!grass.gotimer->isActive());
    }

    void theMagnetOnTheLaceFindsTheIronsOnce_data()
    {
        QTest::addColumn<QString>("layer");
        QTest::newRow("front grass") << "Bgrass";
        QTest::newRow("back grass") << "grass";
    }
    // The grass is two sprites, one behind the hero and one before him, and either must give the
    // same find. The find is made once: get_irons remembers it, and the second search gets another
    // answer.
    void theMagnetOnTheLaceFindsTheIronsOnce()
    {
        QFETCH(QString, layer);
        Zelvo z;
        auto &grass = enterGrass(z);
        auto *main = z.game.MainForm;
        z.chum().item("picRopMagnet").show();
        bool lampWhileOpen = false;
        // The lamp is lit just while the message is up, so it has to be read from inside the
        // message. isVisibleTo asks whether the lamp itself is hidden, and so does not depend on
        // the main window being on the screen.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { lampWhileOpen = main->idea->isVisibleTo(main); };
        z.select(ItemRopMagnet);
        z.click(layer.toUtf8());

        QCOMPARE(z.messages(), QStringList{"Протащив \"миноискатель\" по зарослям, ты обнаруживаешь притянувшиеся к магниту винт и ржавый ключ.\n"
                                           "Всё это ты засовываешь себе в\nкейс"});
        QVERIFY(lampWhileOpen);
        QVERIFY(!main->idea->isVisibleTo(main));
        QCOMPARE(vernoPlays(z), 1);
        QVERIFY(z.chum().item("picPodvalKey").isVisible());
        QVERIFY(z.chum().item("picScrew").isVisible());
        // The magnet on the lace is a tool, not used up by the find; the second search below needs
        // it.
        QVERIFY(z.chum().item("picRopMagnet").isVisible());
        QCOMPARE(int(z.state().get_irons), 1);
        QCOMPARE(int(z.state().key_rusty), 1);
        // The found key replaces the magnet in the hero's hand, and the pointer follows it. The
        // magnet must be selected again before the second search.
        QCOMPARE(int(z.state().CursorMode), int(ItemPodvalKey));
        QCOMPARE(grass.pointer(), 23);

        z.select(ItemRopMagnet);
        z.click(layer.toUtf8());
        QCOMPARE(z.lastMessage(), QString("Ты уже взял из травы всё, что тебе нужно"));
        // Still 1 in total: searching again plays no sound, and the next check shows that no key
        // is put in the hand either.
        QCOMPARE(vernoPlays(z), 1);
        QCOMPARE(int(z.state().CursorMode), int(ItemRopMagnet));
    }

    void talkingToTheDrunk()
    {
        Zelvo z;
        auto &grass = enterGrass(z);
        // Starts him far enough away for a real walk: 50, 80, 110, 140, 170, 200 are six steps. On
        // arrival he is set to 184 facing right, and since his top stays at 216, only his left
        // edge is changed.
        grass.worm->moveTo(20, 216);
        z.select(ModeTalk);
        z.click("DrunkenWorm");
        QVERIFY(z.messages().isEmpty()); // he walks over first
        QVERIFY(grass.drunk_talk_pending);
        z.walkOut();
        QCOMPARE(z.messages(), (QStringList{Talk1, Talk2, Talk3}));
        QCOMPARE(int(z.state().drunkenworm_talked), 1);
        QVERIFY(!grass.drunk_talk_pending);
        QCOMPARE(grass.worm->rect().topLeft(), QPoint(184, 216)); // the walk ended at 200, he stands at 184
        QCOMPARE(grass.worm->picture(), z.game.Animation->picture("upright"));
        QCOMPARE(vernoPlays(z), 0);
        QVERIFY(grass.DrunkenWorm->isVisible());

        // The second time he only begs for a drink.
        z.click("DrunkenWorm");
        z.walkOut();
        // The first three messages are skipped, as the list keeps growing through the test. With
        // drunkenworm_talked set, a second visit adds one message instead of three.
        QCOMPARE(z.messages().mid(3), QStringList{Talk3});
    }

    // Talk and beer have a flag each, so the second click on the drunk adds to the first instead
    // of replacing it. A walk click on the background must clear both; one flag left set would
    // make the hero speak or give away the beer when he arrives somewhere else.
    void aBackgroundClickCallsTheWalkOff()
    {
        Zelvo z;
        auto &grass = enterGrass(z);
        z.chum().item("picBeer").show();
        z.select(ModeTalk);
        z.click("DrunkenWorm");
        z.select(ItemBeer);
        z.click("DrunkenWorm");
        QVERIFY(grass.drunk_talk_pending && grass.drunk_beer_pending);
        z.select(ModeWalk);
        z.clickAt({120, 200});
        QVERIFY(!grass.drunk_talk_pending && !grass.drunk_beer_pending);
        // The new walk is allowed to finish, because a forgotten request would show itself only at
        // the end of a walk.
        z.walkOut();
        QVERIFY(z.messages().isEmpty());
        QVERIFY(grass.DrunkenWorm->isVisible());
        QVERIFY(z.chum().item("picBeer").isVisible());
        QCOMPARE(int(z.state().drunkenworm_talked), 0);
    }

    void theBeerSobersHimUpAndHeGivesTheCup()
    {
        Zelvo z;
        auto &grass = enterGrass(z);
        auto *main = z.game.MainForm;
        z.chum().item("picBeer").show();
        // The cork is there to show that giving the beer takes the beer alone out of the case.
        z.chum().item("picCork").show();

        // What could be seen at the moment a message came up. The scene changes between messages
        // and all of it is over when the walk returns, so the order of changes can be checked only
        // from such snapshots.
        struct Seen {
            bool idea, idea2, drunk, vstal, beer, beaker;
        };
        QList<Seen> seen;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            seen.append({main->idea->isVisibleTo(main), main->idea2->isVisibleTo(main), grass.DrunkenWorm->isVisible(),
                         grass.vstal->isVisible(), z.chum().item("picBeer").isVisible(), z.chum().item("picBeaker").isVisible()});
        };
        z.select(ItemBeer);
        z.click("DrunkenWorm");
        QVERIFY(z.messages().isEmpty());
        z.walkOut();

        QCOMPARE(z.messages(), (QStringList{Sober1, Sober2, Thanks1, Thanks2}));
        const auto &shown = z.fp.messages->shown;
        QCOMPARE(shown[0].kind, lim::fake::Message::Info);
        QCOMPARE(shown[1].kind, lim::fake::Message::Info);
        // The thanks are plain messages placed at the main window's upper left corner, frame
        // included, unlike the two ordinary information messages before them.
        for (int i : {2, 3}) {
            QCOMPARE(shown[i].kind, lim::fake::Message::PlainAt);
            QCOMPARE(shown[i].topLeft, main->frameGeometry().topLeft());
        }
        // idea, idea2, drunk on the bench, standing, beer in the case, cup in the case
        const Seen expected[] = {
            {true, false, true, false, true, false},
            {false, false, true, false, true, false},
            {false, true, false, true, false, false},
            {false, true, false, true, false, true},
        };
        // Compared field by field, so that a failure names the thing that was wrong rather than
        // just the row.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(seen[i].idea, expected[i].idea);
            QCOMPARE(seen[i].idea2, expected[i].idea2);
            QCOMPARE(seen[i].drunk, expected[i].drunk);
            QCOMPARE(seen[i].vstal, expected[i].vstal);
            QCOMPARE(seen[i].beer, expected[i].beer);
            QCOMPARE(seen[i].beaker, expected[i].beaker);
        }
        QCOMPARE(vernoPlays(z), 2);
        QVERIFY(!main->idea->isVisibleTo(main));
        QVERIFY(!main->idea2->isVisibleTo(main));
        QVERIFY(!grass.DrunkenWorm->isVisible());
        QVERIFY(!grass.vstal->isVisible());
        QVERIFY(!z.chum().item("picBeer").isVisible());
        QVERIFY(z.chum().item("picCork").isVisible());
        QVERIFY(z.chum().item("picBeaker").isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ItemBeaker));
        QCOMPARE(grass.pointer(), 12);
        // The talk is no condition for the gift: a player who brings the beer without a word must
        // get the cup too.
        QCOMPARE(int(z.state().drunkenworm_talked), 0); // no talk was needed
        QCOMPARE(grass.worm->left(), 184);
        QVERIFY(!grass.drunk_beer_pending);

        // The bench is empty now: its place is background.
        z.select(ModeLook);
        z.clickAt({400, 260});
        QCOMPARE(z.lastMessage(), QString("Ты находишься рядом с лавочкой"));
    }

    // Sobered, the drunk leaves at once: the talk queued with the beer is dropped.
    void beerAndTalkTogetherSoberFirst()
    {
        Zelvo z;
        auto &grass = enterGrass(z);
        z.chum().item("picBeer").show();
        // The talk is asked for first and the beer second, yet the beer is dealt with first when
        // he arrives. In the other order he would hear the three talk texts before the cure.
        z.select(ModeTalk);
        z.click("DrunkenWorm");
        z.select(ItemBeer);
        z.click("DrunkenWorm");
        z.walkOut();
        QCOMPARE(z.messages(), (QStringList{Sober1, Sober2, Thanks1, Thanks2}));
        // The talk was dropped, not merely silent, so it must not be counted as held either; the
        // flag for it is cleared with the one for the beer.
        QCOMPARE(int(z.state().drunkenworm_talked), 0);
        QVERIFY(!grass.drunk_talk_pending && !grass.drunk_beer_pending);
    }

    void theCutBootGoesWithTheVomit()
    {
        Zelvo z;
        auto &grass = enterGrass(z);
        auto *main = z.game.MainForm;
        z.chum().item("picBoot").show();
        // The lace is already out of the boot and is an item of its own, so it must stay when the
        // boot is thrown away.
        z.chum().item("picRope").show();
        // This is what separates the scene from the refusal in answers(): with the lace cut, the
        // same boot on the same puddle is accepted.
        z.state().boot_cut = 1;
        QList<bool> barfShown, lamp;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            barfShown << grass.Barf->isVisible();
            lamp << main->idea->isVisibleTo(main);
        };
        z.select(ItemBoot);
        // No walkOut follows, since the boot is used from where the hero stands and all four
        // messages come within the click.
        z.click("Barf");

        QCOMPARE(z.messages(), (QStringList{
                                   "Ты зачёрпываешь ботинком блевотину.",
                                   "Ты больше не можешь носить с собой вытащенный из помойки ботинок, подошва которого измазана калом, а внутри - рвотные массы",
                                   "Тебе становится тошно от омерзения",
                                   "И ты зашвыриваешь ботинок далеко-далеко"}));
        // The puddle is still there during the first message and gone by the second, so it
        // vanishes as the boot scoops it up and not when the boot is thrown.
        QCOMPARE(barfShown, (QList<bool>{true, false, false, false}));
        QCOMPARE(lamp, (QList<bool>{false, false, false, false}));
        QCOMPARE(vernoPlays(z), 0);
        QVERIFY(!grass.Barf->isVisible());
        QVERIFY(!z.chum().item("picBoot").isVisible());
        QVERIFY(z.chum().item("picRope").isVisible());
        // The item in the hand no longer exists, so the game must fall back to walking, with the
        // pointer and the lit icon to match.
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(grass.pointer(), 9);
        QCOMPARE(main->Norml->pictureName(), QString("xgo"));

        // Where the puddle was lies the background (or the drunk's bench above it).
        z.select(ModeLook);
        z.clickAt({290, 330});
        // Only the beginning is compared, as the background's answer goes on about the drunk while
        // he is on the bench; both forms start with these words.
        QVERIFY(z.lastMessage().startsWith("Ты находишься рядом с лавочкой"));
    }

    // The hero stops at the first step that reaches or passes the target, so the same place gives
    // different stops from each side. The grass ends at 46 from the right but 60 from the left.
    void walkClicksGoToTheirPlaces_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("grass, from the right") << "Bgrass" << 136 << 46; // 106, 76, 46
        QTest::newRow("grass, from the left") << "grass" << 0 << 60;     // 30, 60
        // Six steps of 30 from 136: the fifth gives 286, still short of 292, and the sixth 316.
        QTest::newRow("bench") << "DrunkenWorm" << 136 << 316;           // first stop past 292
        // Going left from 348 he passes 318 and stops at 288, the first stop below 292.
        QTest::newRow("bench, from the right") << "DrunkenWorm" << 348 << 288;
    }
    void walkClicksGoToTheirPlaces()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, from);
        QFETCH(int, to);
        Zelvo z;
        auto &grass = enterGrass(z);
        grass.worm->moveTo(from, 208);
        // No action is selected because a new game starts in walk mode, in which these hotspots
        // send him walking without a word.
        z.click(hotspot.toUtf8());
        z.walkOut();
        QCOMPARE(grass.worm->left(), to);
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenGrass));
    }

    // A component's place in the list stands for its layer, later ones lying over earlier ones.
    // The back grass must come before the hero and the front grass after him, or he would walk
    // over the blades instead of among them.
    void theHeroWalksBetweenTheGrassLayers()
    {
        Zelvo z;
        auto &grass = enterGrass(z);
        const auto &parts = grass.components();
        auto index = [&](const lim::ImageComponent *c) {
            // A component that is not in the list gives the list's size, which is larger than any
            // real index, so a missing part fails the checks below instead of slipping through.
            return std::find_if(parts.begin(), parts.end(), [c](const auto &p) { return p.get() == c; }) - parts.begin();
        };
        QVERIFY(index(grass.grass) < index(grass.worm));
        QVERIFY(index(grass.worm) < index(grass.Bgrass));
        // The front grass has to be the very last part, so that nothing else in the scene, the
        // drunk and the puddle included, covers it.
        QCOMPARE(index(grass.Bgrass), qsizetype(parts.size() - 1));
        for (auto *sprite : {grass.grass, grass.DrunkenWorm, grass.Barf, grass.vstal, grass.Bgrass}) {
            const QImage &p = sprite->picture();
            QVERIFY2(!p.isNull(), qPrintable(sprite->name()));
            // Equal sizes mean the sprite is drawn without stretching, and a clear lower left
            // pixel means its background was made transparent; otherwise a solid box would hide
            // what lies behind it.
            QCOMPARE(p.size(), sprite->rect().size());
            QCOMPARE(qAlpha(p.pixel(0, p.height() - 1)), 0);
        }
        QVERIFY(!grass["HighGrassScreen"].picture().isNull());
    }
};

QTEST_MAIN(GrassTest)
#include "zelvo_grass.moc"
