// The dog yard and the wooden building: every answer, the dog that bars the
// way, the drugged dog food that puts it to sleep, the map third in the
// doghouse, the glint, the pole dug out with the shovel, the snail.

#include "HotspotClicks.h"
#include "PlayerFiles.h"

#include "CaseUnit.h"

#include "scene/ActionPanel.h"
#include "windows/GameStatusBar.h"
#include "scene/LampPanel.h"

using namespace ep1;
using namespace ep1test;

namespace {

const QString Fed = "Ты даёшь псу жрачку с сюрпризом. Он проглатывает всё, вместе с банкой...";
const QString Asleep = "...и сладко и крепко засыпает - путь открыт!";
const QString Barred = "Червепёс преграждает путь и почему-то облизывается";
const QString StayAlive = "Нет! Ты должен оставаться в живых!";
const QString Found = "Обшарив собачью будку, ты находишь нижнюю треть карты";
const QString DugOut = "Лопатой ты выкапываешь столб из земли и забираешь его себе. Теперь у тебя есть железный столб. Ну и?";

// The cast is unchecked and relies on the game's case being a `TChumodan`. The reference points
// into `z`, so it must not outlive that game.
TChumodan &chum(const Zari &z) { return *static_cast<TChumodan *>(z.game.Chumodan); }

// The yard as a test finds it: intro over, hero at `hero`, dog awake. The form belongs to
// `z.game`, so callers keep `z` alive while they use the reference. A test about walking passes
// its own starting place.
TDogForm &atDogYard(Zari &z, QPoint hero = {192, 216})
{
    z.playIntro();
    z.enter(ScreenDog, hero);
    return *z.game.DogForm;
}

// The dog food from the cabinet with the tablets mixed in, in the hand.
void holdDrugged(Zari &z, TSceneWindow &s)
{
    // The case and the flags are set directly instead of played for. With the tin shown but
    // `surprize` left alone, the dog refuses the food, as `dogFoodWithoutTheTablets` checks, so
    // these lines belong together.
    chum(z).item("PicDogfood").show();
    chum(z).item("PicTablets").hide();
    z.state().GetdogFood = 1;
    z.state().surprize = 1;
    // Taken into the hand last, once the case and the flags already describe the drugged tin.
    choose(z, s, ItemDogFood);
}

// The dog is put to sleep by the real click, not by setting pictures, so its side effects come
// too: the tin is gone, the hand is empty, the mode is walk and the glint timers are stopped. A
// caller must therefore choose its own mode afterwards.
void putToSleep(Zari &z, TDogForm &d)
{
    holdDrugged(z, d);
    clickOn(d, "dog");
    // Forgets the two messages of the meal, so that a test compares only the words its own clicks
    // bring.
    z.fp.messages->shown.clear();
}

// The picture names of the four mode icons in a fixed order, so that two calls can be compared as
// whole lists.
QStringList icons(const TSceneWindow &s)
{
    return {s.Panel1->Norml->pictureName(), s.Panel1->Look->pictureName(), s.Panel1->Take->pictureName(),
            s.Panel1->Talk->pictureName()};
}

// One click and its expected words. `setup` is searched for the phrases "asleep" and "piece
// found", which may be combined, and `mode` holds either a mode or the code of an item in the
// hand.
struct Row {
    const char *setup, *hotspot;
    int mode;
    QStringList answers;
};

// Turns the rows into QTest data. The row's name is built from setup, hotspot and mode, and the
// colon appears only when there is a setup: "asleep: doghouse, ..." against plain "doghouse, ...".
void addRows(std::initializer_list<Row> rows)
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("hotspot");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("answers"); // empty: no answer at all
    for (const Row &r : rows)
        QTest::addRow("%s%s%s, %s", r.setup, *r.setup ? ": " : "", r.hotspot, modeName(r.mode))
            << r.setup << r.hotspot << r.mode << r.answers;
}

} // namespace

// Each test slot builds its own `Zari`, so nothing carries over from one test or data row to the
// next, and they can run in any order. QTest pairs a slot with the `_data` slot of the same name.
class YardTest : public QObject {
    Q_OBJECT

private slots:
    // Clicks that answer with words and change nothing. Taking from the doghouse while the dog
    // sleeps and the third still lies there is left out, since it moves the puzzle on;
    // `theBottomThirdInTheDoghouse` covers it.
    void dogYardAnswers_data()
    {
        const QString barring = "Ты находишься рядом с конурой. Злобный червепёс преграждает путь и как-то жадно на тебя смотрит";
        const QString shout = "Ты громко кричишь. Даже эхо не отвечает";
        const QString killing = "Втихаря убить? А что он тебе сделал? Пусть себе спит - он и так тебе уже не мешает";
        // "asleep" is both a setup and a hotspot: the sleeping dog is a picture of its own,
        // clickable only in that setup. Two strings in a row mean two messages in that order, as
        // when the awake dog's doghouse is searched again: first that nothing is left there, then
        // the warning to stay alive.
        addRows({
            {"", "DogScreen", ModeLook, {barring}},
            {"", "DogScreen", ModeTake, {"Не трогай зря"}},
            {"", "DogScreen", ItemTablets, {"Это тебе ничем не поможет"}},
            {"", "sky", ModeLook, {"Небо тебе не поможет!"}},
            {"", "sky", ModeTalk, {"Боги не слышат и людей, что уж говорить про червяков!"}},
            {"", "sky", ModeTake, {"Не достанешь"}},
            {"", "sky", ModeWalk, {"А не рано еще на небо отправляться? Молодой, вроде"}},
            {"", "sky", ItemShovel, {"Это тебе ничем не поможет"}},
            {"", "block", ModeLook, {barring}},
            {"", "block", ModeTalk, {shout}},
            {"", "block", ModeTake, {"Не трогай зря"}},
            {"", "block", ModeWalk, {"Мимо червепса живым не пройдешь"}},
            {"", "block", ItemPole, {"Это тебе ничем не поможет"}},
            {"", "dog", ModeLook, {"Червепёс зол настолько, что не кусается, а сразу сжирает"}},
            {"", "dog", ModeTalk, {"- Хороший пёсик...\n- Рррр. Хавчик пришел! Гав! Гав!"}},
            {"", "dog", ModeTake, {"Этого пёсика гладить не стоит. Нет, он не кусается - он просто сжирает"}},
            {"", "dog", ModeWalk, {"Лучше держаться подальше"}},
            {"", "dog", ItemTablets, {"Червепёс не настолько глуп, чтобы просто так сожрать снотворное на посту"}},
            {"", "dog", ItemPole, {"Сначала червепёс перегрызёт твою железную дубинку, а потом тебя самого"}},
            {"", "dog", ItemShovel, {"Червепёс только так схавает лопату и тебя вместе с ней и сыт не будет"}},
            {"", "dog", ItemDogFood, {"Такого злого пса едой не приручишь"}},
            {"", "doghouse", ModeLook, {"Ты видишь что-то на полу собачьей будки"}},
            {"", "doghouse", ModeTalk, {"Никого нет дома! Хозяин на улице!"}},
            {"", "doghouse", ModeTake, {StayAlive}},
            {"", "doghouse", ModeWalk, {"Червепёс тебя сожрёт!"}},
            {"", "doghouse", ItemTablets, {"Это тебе не поможет"}},
            {"piece found", "doghouse", ModeLook, {"Конура как конура"}},
            {"piece found", "doghouse", ModeTake, {"Тебе больше незачем рыться в собачьей будке", StayAlive}},
            {"asleep", "DogScreen", ModeLook, {"Ты находишься рядом с конурой. Злобный червепёс спит так крепко, что сейчас он безопасен"}},
            {"asleep", "DogScreen", ModeTalk, {shout}},
            {"asleep", "asleep", ModeLook, {"Червепёс будет очень долго спать очень крепко"}},
            {"asleep", "asleep", ModeTalk, {"Не ори ему на ухо - всё равно он ещё долго не проснётся"}},
            {"asleep", "asleep", ModeTake, {"Спит так, что не растолкаешь"}},
            {"asleep", "asleep", ModeWalk, {"Не надо на него наступать"}},
            {"asleep", "asleep", ItemPole, {killing}},
            {"asleep", "asleep", ItemShovel, {killing}},
            {"asleep", "asleep", ItemTablets, {}},
            {"asleep", "asleep", ItemDogFood, {}},
            {"asleep", "doghouse", ModeLook, {"Ты видишь что-то на полу собачьей будки"}},
            {"asleep", "doghouse", ModeWalk, {"Не поместишься"}},
            {"asleep", "doghouse", ItemPole, {"Это тебе не поможет"}},
            {"asleep, piece found", "doghouse", ModeLook, {"Конура как конура"}},
            {"asleep, piece found", "doghouse", ModeTake, {"Тебе больше незачем рыться в собачьей будке"}},
        });
    }
    void dogYardAnswers()
    {
        QFETCH(QString, setup);
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QStringList, answers);
        Zari z;
        TDogForm &d = atDogYard(z);
        // This must come before the mode is chosen, because feeding the dog uses the hand and
        // leaves the mode at walk.
        if (setup.contains("asleep")) putToSleep(z, d);
        if (setup.contains("piece found")) {
            // A found piece is both shown and enabled in the case, so the setup sets both.
            chum(z).item("mapd").show();
            chum(z).item("mapd").setEnabled(true);
        }
        choose(z, d, mode);
        clickOn(d, hotspot);
        QCOMPARE(z.messages(), answers);
        // The click may only have spoken: the dog, the map third and the chosen mode must be as
        // the setup left them. An item that got no useful answer therefore stays in the hand.
        QCOMPARE(d.asleep->isVisible(), setup.contains("asleep"));
        QCOMPARE(chum(z).item("mapd").isEnabled(), setup.contains("piece found"));
        QCOMPARE(int(z.state().CursorMode), mode);
    }

    // Only the tin is in the case and `surprize` is not set. The dog must refuse, and nothing may
    // be used up: the tin, the hand, the barrier and the running glint all stay.
    void dogFoodWithoutTheTablets()
    {
        Zari z;
        TDogForm &d = atDogYard(z);
        chum(z).item("PicDogfood").show();
        choose(z, d, ItemDogFood);
        clickOn(d, "dog");
        QCOMPARE(z.messages(), QStringList{"Такого злого пса едой не приручишь"});
        QVERIFY(chum(z).item("PicDogfood").isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ItemDogFood));
        QVERIFY(d.dog->isVisible() && d.block->isVisible() && !d.asleep->isVisible());
        QVERIFY(d.starTimer->isActive());
    }

    // Follows the meal from the glint before it to the walk out of the yard, including what is on
    // the screen while each of the two messages is open.
    void theDruggedFoodPutsTheDogToSleep()
    {
        Zari z;
        TDogForm &d = atDogYard(z);
        // The glint lights after 6800 ms and would go out by itself at 7600, so at this moment the
        // feeding has a lit star to put out.
        z.fp.clock->advance(6800); // in the middle of a glint
        QVERIFY(d.star->isVisible());
        holdDrugged(z, d);
        const QStringList iconsBefore = icons(d);
        QList<bool> litWhileShown, asleepWhileShown;
        // Runs once for each message while it is open, so each list gets one entry per message.
        // The expected {false, true} means that the lamp and the sleeping dog both appear between
        // the first message and the second, neither earlier nor only at the end.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            litWhileShown << d.Lamp->isVisible();
            asleepWhileShown << d.asleep->isVisible();
        };
        // Counted from here, so that sounds played earlier do not matter: the meal itself must
        // play exactly one.
        const int plays = z.verno().plays;
        clickOn(d, "dog");
        QCOMPARE(z.messages(), (QStringList{Fed, Asleep}));
        QCOMPARE(litWhileShown, (QList<bool>{false, true}));
        QCOMPARE(asleepWhileShown, (QList<bool>{false, true}));
        QCOMPARE(z.verno().plays - plays, 1);
        QVERIFY(!d.dog->isVisible() && !d.block->isVisible() && d.asleep->isVisible());
        QCOMPARE(d.asleep->rect(), QRect(363, 234, 128, 113));
        QVERIFY(!chum(z).item("PicDogfood").isVisible()); // eaten, tin and all
        // Walk, with nothing in the hand; the icons stay as they were.
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(d.pointer(), int(PointerGo));
        QCOMPARE(icons(d), iconsBefore);
        QVERIFY(!d.starTimer->isActive() && !d.blinkTimer->isActive());
        QVERIFY(!d.star->isVisible()); // the glint lit at the meal goes out with it
        // The way east is open.
        z.fp.messages->whileOpen = nullptr;
        // With the dog awake, ground ends at 327, as `noGroundBehindTheAwakeDog` checks. A click
        // at 500 can start a walk only because the barrier has gone.
        z.clickGround(500);
        z.walkOut();
        // The yard must be hidden when the next scene comes up, not left showing behind it.
        QCOMPARE(z.visibleScenes(), 1);
        QCOMPARE(z.front().number(), ScreenKipaut);
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(72, 216));
        QCOMPARE(z.front().worm->picture(), z.game.Animation->picture("upright"));
        // Still just the two messages of the meal: the walk east adds no words.
        QCOMPARE(z.messages(), (QStringList{Fed, Asleep}));
    }

    // Where he stops depends on where he starts. The distances are multiples of 30: 82 + 120 =
    // 202, 10 + 180 = 190, and from 192 he does not move at all.
    void theAwakeDogBarsTheWay_data()
    {
        QTest::addColumn<QPoint>("hero");
        QTest::addColumn<int>("stopsAt");
        QTest::newRow("from the stone building") << QPoint(82, 216) << 202;
        QTest::newRow("from his first place") << QPoint(192, 216) << 192;
        QTest::newRow("from far left") << QPoint(10, 216) << 190;
    }
    // The walk must end by itself with one message, a second try must give the same words without
    // moving him, and the way back to the left must stay open.
    void theAwakeDogBarsTheWay()
    {
        QFETCH(QPoint, hero);
        QFETCH(int, stopsAt);
        Zari z;
        TDogForm &d = atDogYard(z, hero);
        // As far right as the dog leaves free ground.
        const QPoint farRight = z.groundAt(d, 327);
        d.canvas->press(farRight);
        z.walkOut();
        QCOMPARE(d.worm->left(), stopsAt);
        QCOMPARE(z.messages(), QStringList{Barred});
        // Not only the place counts: a walk timer still running would go on after the words were
        // said.
        QVERIFY(!d.gotimer->isActive());
        // Every further walk to the right: the same words, no step.
        d.canvas->press(farRight);
        z.walkOut();
        QCOMPARE(d.worm->left(), stopsAt);
        QCOMPARE(z.messages(), (QStringList{Barred, Barred}));
        QCOMPARE(z.front().number(), ScreenDog);
        // Back to the left he goes freely.
        z.clickGround(10);
        z.walkOut();
        QCOMPARE(z.front().number(), ScreenBuilding);
    }

    // From 192 he stays put, while from 184 he still goes 30 further and ends at 214.
    void aLoadedDogAwakeButOutOfTheWay_data()
    {
        QTest::addColumn<int>("heroLeft");
        QTest::addColumn<int>("stopsAt");
        QTest::newRow("short of the chain") << 192 << 192;
        QTest::newRow("right at the chain's reach") << 184 << 214;
    }
    void aLoadedDogAwakeButOutOfTheWay()
    {
        // A file may have the dog awake and yet not in the way, which play
        // never makes, and the hero anywhere: the chain still holds the dog,
        // and the walk ends there with the words of the dog in the way
        // instead of going on for ever.
        QFETCH(int, heroLeft);
        QFETCH(int, stopsAt);
        Zari z;
        TDogForm &d = atDogYard(z, {heroLeft, 216});
        // The file is made from the running game's own saved lines with one of them changed, so
        // everything else in it fits this yard and this hero.
        QStringList lines = z.saver().gameLines().all();
        lines[10] = "0"; // the dog's block gone, the dog awake
        // The folder is deleted when this object goes out of scope, so it has to live until the
        // load is done.
        QTemporaryDir dir;
        const QString path = dir.filePath("awake.wsg");
        limtest::writeAll(path, limtest::bytesOf(lines));
        QVERIFY(!z.load(path));
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(&d));
        // Makes sure that the changed line really gave the odd state, or the walk below would only
        // repeat the ordinary barrier test.
        QVERIFY(!d.block->isVisible() && d.dog->isVisible());
        d.canvas->press(z.groundAt(d, 327));
        z.walkOut();
        QVERIFY(!d.gotimer->isActive());
        QCOMPARE(d.worm->left(), stopsAt);
        QCOMPARE(z.messages(), QStringList{Barred});
    }

    void noGroundBehindTheAwakeDog()
    {
        Zari z;
        TDogForm &d = atDogYard(z);
        // Starts one column right of 327, the last place the walking tests click. Each column is
        // tried every 16 pixels, and 48 and 3 are added to reach canvas coordinates, so the first
        // point is (376, 104) and the last (557, 360). Some part other than the scene picture must
        // be hit at each.
        for (int x = 328; x < 510; ++x) // to the picture's right edge
            for (int y = 101; y < 358; y += 16)
                QVERIFY(d.canvas->hitTest({48 + x, 3 + y}) != d.screenPicture);
    }

    void theBottomThirdInTheDoghouse_data()
    {
        QTest::addColumn<bool>("othersFound");
        QTest::newRow("first piece") << false;
        QTest::newRow("third piece") << true;
    }
    // The same find made as the first piece and as the last. Only the last one completes the map,
    // and then the case opens by itself.
    void theBottomThirdInTheDoghouse()
    {
        QFETCH(bool, othersFound);
        Zari z;
        TDogForm &d = atDogYard(z);
        putToSleep(z, d);
        // Both marks of a found piece are set together, or both cleared, so the two other thirds
        // are either wholly found or wholly missing.
        for (const char *piece : {"mapu", "mapm"}) {
            chum(z).item(piece).setVisible(othersFound);
            chum(z).item(piece).setEnabled(othersFound);
        }
        bool litWhileShown = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) { litWhileShown = d.Lamp->isVisible(); };
        d.TakeClick();
        // The doghouse lies above the sleeping dog where the two meet.
        const QPoint overBoth(470, 300);
        // Checks that the point still lies in both pictures. If one were moved, the click below
        // would no longer show which of them is on top.
        QVERIFY(d.asleep->rect().contains(overBoth) && d.doghouse->rect().contains(overBoth));
        d.canvas->press(overBoth);
        QCOMPARE(z.messages(), QStringList{Found});
        QVERIFY(litWhileShown);
        lim::ImageComponent &mapd = chum(z).item("mapd");
        QVERIFY(mapd.isVisible() && mapd.isEnabled());
        // The two texts differ in more than the number: there is a space before the percent sign
        // in one and none in the other.
        QCOMPARE(d.StatusBar1->panels()[3].text, othersFound ? QStringLiteral("100% карты найдено") : QStringLiteral("33 % карты найдено"));
        QCOMPARE(chum(z).isVisible(), othersFound);
        QCOMPARE(chum(z).Panel1->isVisible(), othersFound);
    }

    // The scrap on the doghouse floor shows while the third lies there, whether
    // the dog is awake or not; a click on it is a click on the doghouse; it
    // follows the case when the scene is shown again (as after a restored game).
    void theScrapOnTheDoghouseFloor()
    {
        Zari z;
        TDogForm &d = atDogYard(z);
        QVERIFY(d.kennelMap->isVisible());
        // The scrap must lie wholly inside the doghouse picture, so that it looks like something
        // on its floor.
        QVERIFY(d.doghouse->rect().contains(d.kennelMap->rect()));
        putToSleep(z, d);
        QVERIFY(d.kennelMap->isVisible());
        d.TakeClick();
        d.canvas->press(d.kennelMap->center());
        QCOMPARE(z.messages(), QStringList{Found});
        QVERIFY(!d.kennelMap->isVisible());

        // Takes the third out of the case again by hand, the state an earlier saved game could
        // bring back. Hiding and showing the yard must then bring the scrap back too.
        chum(z).item("mapd").setEnabled(false);
        chum(z).item("mapd").hide();
        d.hide();
        d.show();
        QVERIFY(d.kennelMap->isVisible());
    }

    void theGlint()
    {
        Zari z;
        TDogForm &d = atDogYard(z);
        QCOMPARE(d.star->rect(), QRect(392, 307, 11, 11));
        // Shown for 800 ms after every 6800 ms of darkness.
        const qint64 start = z.fp.clock->now();
        QList<qint64> changes;
        bool shown = false;
        // Advances 160 times by 100 ms and notes the time at each change. The expected times are
        // sums of the two periods: 6800, then + 800 = 7600, then + 6800 = 14400, then + 800 =
        // 15200.
        for (int ms = 0; ms < 16000; ms += 100) {
            z.fp.clock->advance(100);
            if (d.star->isVisible() != shown) {
                shown = d.star->isVisible();
                changes << z.fp.clock->now() - start;
            }
        }
        QCOMPARE(changes, (QList<qint64>{6800, 7600, 14400, 15200}));
        // It goes on while the yard is hidden.
        z.clickGround(10);
        z.walkOut();
        QCOMPARE(z.front().number(), ScreenBuilding);
        // The walk out took some time of its own, so only the rest is advanced. The next glint is
        // due at 15200 + 6800 = 22000 ms, which holds only if the timers kept running while the
        // yard was hidden.
        z.fp.clock->advance(start + 22000 - z.fp.clock->now());
        QVERIFY(d.star->isVisible());
        // Coming back while it shines leaves it shining for the next pause.
        z.enter(ScreenDog, {192, 216});
        QVERIFY(d.starTimer->isActive() && !d.blinkTimer->isActive());
        QVERIFY(d.star->isVisible());
        // Once the dog sleeps, a walk selection keeps both timers still.
        putToSleep(z, d);
        // Choosing the walk mode must not start the glint again once the dog is asleep.
        d.NormlClick();
        QVERIFY(!d.starTimer->isActive() && !d.blinkTimer->isActive());
    }

    // ---- the wooden building ----

    void woodenBuildingAnswers_data()
    {
        const QString cudgel = "То, что тебе не нравится табличка - не причина по ней дубасить";
        addRows({
            {"", "KipautScreen", ModeLook, {"Ты находишься рядом со странным дощатым зданием"}},
            {"", "KipautScreen", ModeTake, {"Не трогай зря"}},
            {"", "KipautScreen", ItemPole, {"Это тебе ничем не поможет"}},
            {"", "sky", ModeLook, {"Небо тебе не поможет!"}},
            {"", "sky", ModeTalk, {"Боги не слышат и людей, что уж говорить про червяков!"}},
            {"", "sky", ModeTake, {"Не достанешь"}},
            {"", "sky", ModeWalk, {"А не рано еще на небо отправляться? Молодой, вроде"}},
            {"", "sky", ItemTablets, {"Это тебе ничем не поможет"}},
            {"", "building", ModeLook, {"Здание выглядит очень странно"}},
            {"", "building", ModeTalk, {"Разговаривать со стенами тебе не мешало бы подучиться у товарища из буйного отделения"}},
            {"", "building", ModeTake, {"Здание на ощупь деревянное, как стекло"}},
            {"", "building", ModeWalk, {"Уже на стенку лезем?"}},
            {"", "building", ItemShovel, {"Это тебе не поможет"}},
            {"", "table", ModeLook, {"НЕ ВХОДИТЬ!"}},
            {"", "table", ModeTalk, {"Бесполезный разговор"}},
            {"", "table", ModeTake, {"Оставь табличку в покое"}},
            {"", "table", ModeWalk, {"Уже на стенку лезем?"}},
            {"", "table", ItemPole, {cudgel}},
            {"", "table", ItemShovel, {cudgel}},
            {"", "table", ItemTablets, {"Это тебе ничем не поможет"}},
            {"", "table", ItemDogFood, {"Это тебе ничем не поможет"}},
            {"", "door", ModeLook, {"Там темно и страшно"}},
            {"", "door", ModeTalk, {"Эхо отзывается. Ну вот, хоть кто-то тебе ответил!"}},
            {"", "door", ModeTake, {"Взять оттуда нечего"}},
            {"", "door", ModeWalk, {"Там внутри - просто голые грязные стены и кучка дерьма на полу, так что вход туда не только запрещён, но и бесполезен"}},
            {"", "door", ItemTablets, {}},
            {"", "door", ItemPole, {}},
            {"", "door", ItemShovel, {}},
            {"", "door", ItemDogFood, {}},
            {"", "wall", ModeLook, {"Высоченная кирпичная стена"}},
            {"", "wall", ModeTalk, {"Это всё равно, что разговаривать со стеной"}},
            {"", "wall", ModeTake, {"На ощупь очень сильно напоминает кирпичную стену"}},
            {"", "wall", ModeWalk, {"...и не было ни через эту стену лазу, ни за эту стену ходу"}},
            {"", "wall", ItemPole, {"Как об стенку горох"}},
            {"", "snail", ModeLook, {"Улитка. Просто улитка"}},
            {"", "snail", ModeTalk, {"Улитка много думает, поэтому много молчит"}},
            {"", "snail", ModeTake, {"Улитка не нарушает правила настенного движения. Не забирай её"}},
            {"", "snail", ModeWalk, {"Какой смысл гоняться за улитками?"}},
            {"", "snail", ItemDogFood, {"Оставь улитку в покое"}},
            {"", "pole", ModeLook, {"Красивый металлилеский столб. Ну и?"}},
            {"", "pole", ModeTalk, {"Твой собеседник весьма молчалив"}},
            {"", "pole", ModeTake, {"Столб намертво вкопан в землю"}},
            {"", "pole", ModeWalk, {"Урок физкультуры! Упражнения на шесте!"}},
            {"", "pole", ItemTablets, {}},
            {"", "pole", ItemPole, {}},
            {"", "pole", ItemDogFood, {}},
        });
    }
    // The setup column is not fetched, since it is empty in all these rows. The pole must still
    // stand afterwards and the mode must be kept.
    void woodenBuildingAnswers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QStringList, answers);
        Zari z;
        z.playIntro();
        z.enter(ScreenKipaut, {208, 224});
        TKipautForm &k = *z.game.KipautForm;
        choose(z, k, mode);
        clickOn(k, hotspot);
        QCOMPARE(z.messages(), answers);
        QVERIFY(k.pole->isVisible());
        QCOMPARE(int(z.state().CursorMode), mode);
    }

    // Checks the order within the digging: by the time the message opens, the pole has already
    // left the scene and the lamp is lit.
    void theShovelDigsOutThePole()
    {
        Zari z;
        z.playIntro();
        z.enter(ScreenKipaut, {208, 224});
        TKipautForm &k = *z.game.KipautForm;
        chum(z).item("picShovel").show();
        choose(z, k, ItemShovel);
        bool goneWhileShown = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            goneWhileShown = !k.pole->isVisible() && k.Lamp->isVisible();
        };
        const int plays = z.verno().plays;
        // Found while the pole still stands, because the same point is pressed again after it has
        // gone.
        const QPoint where = pointOn(k, "pole");
        k.canvas->press(where);
        QCOMPARE(z.messages(), QStringList{DugOut});
        QVERIFY(goneWhileShown);
        QCOMPARE(z.verno().plays - plays, 1);
        // The pole is in the hand and in the case; the shovel stays there too.
        QCOMPARE(int(z.state().CursorMode), int(ItemPole));
        QCOMPARE(k.pointer(), int(PointerPole));
        QCOMPARE(k.Panel1->Take->pictureName(), QStringLiteral("hand"));
        QVERIFY(chum(z).item("picPole").isVisible());
        QVERIFY(chum(z).item("picShovel").isVisible());
        // Where it stood there is only ground now.
        z.fp.messages->shown.clear();
        k.canvas->press(where);
        // The same answer the building's scene picture gives to the pole in the table above, which
        // shows that the click now goes through to the ground.
        QCOMPARE(z.messages(), QStringList{"Это тебе ничем не поможет"});
    }

    // The snail climbs one pixel every 160 ms, falls back 65 pixels every 50 ms, and begins again.
    // The clock is advanced by exact ticks, so one tick too many or too few shows up.
    void theSnail()
    {
        Zari z;
        z.playIntro();
        z.enter(ScreenKipaut, {208, 224});
        TKipautForm &k = *z.game.KipautForm;
        QCOMPARE(k.snail->rect(), QRect(502, 325, 50, 50));
        QCOMPARE(k.snail->draw(), lim::ImageComponent::Draw::Centered);
        QVERIFY(k.snailTimer->isActive());
        QCOMPARE(k.snailTimer->interval(), 160);
        // From its start at 325, 324 ticks of one pixel bring it to 1, the last place before the
        // top.
        z.fp.clock->advance(160 * 324);
        QCOMPARE(k.snail->top(), 1);
        QVERIFY(k.climbing);
        // Top reached: the first drop comes in the same tick.
        z.fp.clock->advance(160);
        // The 325th tick reaches 0 and at once adds the first 65, so 0 itself is never seen here.
        // The timer changes to the faster interval in the same tick.
        QCOMPARE(k.snail->top(), 65);
        QVERIFY(!k.climbing);
        QCOMPARE(k.snailTimer->interval(), 50);
        QList<int> drops;
        for (int i = 0; i < 4; ++i) {
            z.fp.clock->advance(50);
            drops << k.snail->top();
        }
        // Five drops of 65 make 325, its starting height, so the fall ends exactly where the climb
        // began.
        QCOMPARE(drops, (QList<int>{130, 195, 260, 325}));
        QVERIFY(k.climbing);
        QCOMPARE(k.snailTimer->interval(), 160);
        QCOMPARE(k.snail->left(), 502);
        // It waits where it is while the scene is hidden.
        z.fp.clock->advance(160 * 10);
        // Ten climbing ticks from 325.
        QCOMPARE(k.snail->top(), 315);
        z.clickGround(10);
        z.walkOut();
        QCOMPARE(z.front().number(), ScreenDog);
        QVERIFY(!k.snailTimer->isActive());
        // Read only after the walk out, since the snail goes on climbing while the hero walks.
        const int top = k.snail->top();
        z.fp.clock->advance(10000);
        QCOMPARE(k.snail->top(), top);
        z.enter(ScreenKipaut, {72, 216});
        z.fp.clock->advance(160);
        // Back in the scene, the first tick takes it one pixel further from where it stopped: the
        // climb goes on and does not start over.
        QCOMPARE(k.snail->top(), top - 1);
    }
};

// Makes the `main` that runs this class. The moc file is included below because a class with
// `Q_OBJECT` that is defined in a source file needs its generated code in the same file.
QTEST_MAIN(YardTest)
#include "zari_yard.moc"
