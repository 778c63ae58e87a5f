// The case: its items and their answers, taking an item into the hand for a
// scene, the tablets in the dog food, the map as it fills, the final state
// that opens by itself, the flight and the start of Episode 2, the shortcut.

#include "ZariFixture.h"

#include "CaseUnit.h"

#include "scene/ActionPanel.h"
#include "windows/GameStatusBar.h"
#include "scene/IconButton.h"
#include "scene/LampPanel.h"

#include <QLabel>
#include <QPushButton>

using namespace ep1;
using namespace ep1test;

namespace {

// Gives access to the concrete case behind the pointer the game holds. It is the game's own object
// and not a copy, so pictures shown or pieces enabled through it are what the scenes and the game
// then work with.
TChumodan &chum(Zari &z)
{
    return *dynamic_cast<TChumodan *>(z.game.Chumodan);
}

// Presses the main canvas at the centre of the picture, so what the click means is decided by the
// case from the position and the current mode. The map thirds lie on a canvas of their own and
// cannot be clicked with this helper; they need mapCanvas().
void clickItem(TChumodan &c, const char *picture)
{
    c.canvas()->press(c.item(QLatin1String(picture)).center());
}

// Both calls are needed for a piece the player really has. Enabling makes it count in
// mapPiecesFound(), showing only makes its picture visible; theMapCheck has a row where the two
// differ.
void findPiece(TChumodan &c, const char *piece)
{
    c.item(QLatin1String(piece)).show();
    c.item(QLatin1String(piece)).setEnabled(true);
}

// Only the tablets are shown in a new game, so tests that click the other three items bring them
// into the case first.
void ownEverything(TChumodan &c)
{
    for (const char *name : {"PicTablets", "picShovel", "PicDogfood", "picPole"}) c.item(QLatin1String(name)).show();
}

// Answers that several rows of answers_data share. Toss and Noise are the same whichever of the
// two items is in the hand, unlike tablets and dog food, where the order matters.
const char *const WrongPair = "Эти вещи вместе не работают";
const char *const Toss = "Ты подбрасываешь снотворное на лопате, ничего этим не достигая";
const char *const Noise = "Ударяя железным столбом по лезвию лопаты ты создаешь невообразимый шум.\n"
                          "Если бы это делал кто-то другой, ты бы точно упрятал его на 15 суток за нарушение общественного порядка.\n"
                          "НО МИЛИЦИИ МОЖНО ВСЁ! БУМ-БУМ-БАМ-БЫМ ЛЯ-ЛЯ-ЛЯ!";

} // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once per row of that
// table. Every test builds its own Zari, so the mode, the items, the recorded messages and the
// fake clock start afresh and the order of the tests does not matter.
class CaseTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the case before anything has shown it, so the visibility checks below have to read
    // each widget's or picture's own flag and not what is on the screen.
    void theCaseAsItStarts()
    {
        Zari z;
        TChumodan &c = chum(z);
        QCOMPARE(c.windowTitle(), QStringLiteral("Кейс"));
        QCOMPARE(c.size(), QSize(547, 393));
        // No way to close it from its title bar; it stays on top of the scenes.
        QVERIFY(!(c.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(c.windowFlags() & Qt::WindowStaysOnTopHint);
        // Places are in canvas coordinates. The last column says whether the player owns the item
        // at the start, which is true for the tablets alone.
        const struct {
            const char *name;
            QRect rect;
            bool shown;
        } items[] = {
            {"PicTablets", {13, 16, 65, 65}, true},
            {"picShovel", {94, 16, 65, 65}, false},
            {"PicDogfood", {174, 16, 65, 65}, false},
            {"picPole", {254, 16, 65, 65}, false},
        };
        for (const auto &i : items) {
            const lim::ImageComponent &pic = c.item(QLatin1String(i.name));
            QCOMPARE(pic.rect(), i.rect);
            // For a picture this is its own flag and does not depend on the window: the tablets
            // report true here although the case has never been shown.
            QCOMPARE(pic.isVisible(), i.shown);
            QVERIFY(!pic.picture().isNull());
        }
        // The three thirds lie in the map panel, not yet found.
        QCOMPARE(c.Panel2->geometry(), QRect(461, 32, 74, 145));
        // Tops of the three thirds within the map panel. Each is 48 high but the step is 47, so
        // neighbours share one pixel row: the first covers rows 2 to 49 and the second begins at
        // 49.
        const int tops[] = {2, 49, 96};
        for (int i = 0; i < 3; ++i) {
            // Indexing the literal picks the last letter of the name: 0 gives mapu, 1 gives mapm,
            // 2 gives mapd, from top to bottom.
            const lim::ImageComponent &piece = c.item(QStringLiteral("map%1").arg(QLatin1Char("umd"[i])));
            // A piece's rectangle is relative to the map canvas, so the canvas position is added
            // before comparing with coordinates in the panel.
            QCOMPARE(piece.rect().translated(c.mapCanvas()->pos()), QRect(2, tops[i], 69, 48));
            QVERIFY(!piece.isVisible() && !piece.isEnabled());
        }
        QCOMPARE(c.mapPiecesFound(), 0);
        QCOMPARE(c.Look->geometry(), QRect(477, 192, 41, 41));
        QCOMPARE(c.Take->geometry(), QRect(477, 264, 41, 41));
        QCOMPARE(c.OkImage->geometry(), QRect(477, 336, 41, 41));
        QCOMPARE(c.OkImage->toolTip(), QStringLiteral("Закрыть кейс"));
        QCOMPARE(c.Label1->text(), QStringLiteral("Карта"));
        QCOMPARE(c.Lamp->geometry(), QRect(415, 16, 33, 33));
        // isHidden() is used because the case itself is not on the screen: isVisible() would be
        // false for every child and would prove nothing about these.
        for (QWidget *w : {static_cast<QWidget *>(c.Lamp), c.Panel1, static_cast<QWidget *>(c.redim),
                           static_cast<QWidget *>(c.Plane), static_cast<QWidget *>(c.CheatButton),
                           static_cast<QWidget *>(c.mapper)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(c.Plane->geometry(), QRect(325, 232, 18, 18));
        QCOMPARE(c.Panel1->geometry(), QRect(12, 16, 433, 361));
        QCOMPARE(c.Button1->text(), QStringLiteral("ОТПРАВИТЬСЯ НА ПОИСКИ ПРЕСТУПНИКОВ"));
        // The congratulation keeps its words whole inside its panel.
        for (QLabel *l : {c.Label2, c.Label3, c.Label4, c.Label5, c.Label6})
            QVERIFY2(c.Panel1->rect().contains(l->geometry()), qPrintable(l->objectName()));
        QVERIFY(c.Label4->geometry().right() < c.Label5->geometry().left());
    }

    // Each row is one click: the picture clicked, the mode at that moment (looking, or the item
    // held in the hand) and the one message expected. Tablets in the hand over the dog food is
    // left out because it changes the game; tabletsIntoTheDogFood covers it.
    void answers_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("answer");
        const struct {
            const char *picture;
            int mode;
            const char *answer;
        } rows[] = {
            {"PicTablets", ModeLook, "Это снотворное. При правильном применении может быть хорошим оружием в борьбе с женой, тещей и т. п."},
            {"PicTablets", ItemTablets, WrongPair},
            {"PicTablets", ItemPole, WrongPair},
            {"PicTablets", ItemShovel, Toss},
            {"PicTablets", ItemDogFood, "Попробуй лучше наоборот"},
            {"picShovel", ModeLook, "Штыковая лопата совкового типа"},
            {"picShovel", ItemTablets, Toss},
            {"picShovel", ItemPole, Noise},
            {"picShovel", ItemShovel, WrongPair},
            {"picShovel", ItemDogFood, WrongPair},
            {"PicDogfood", ModeLook, "Банка с какой-то дрянью, похожей на тухлый фарш. На этикетке написано по-иностранному \"DOG FOOD\""},
            {"PicDogfood", ItemPole, WrongPair},
            {"PicDogfood", ItemShovel, WrongPair},
            {"PicDogfood", ItemDogFood, WrongPair},
            {"picPole", ModeLook, "Это хорошая металлическая дубинка, но тебе (к твоему большому сожалению!) разрешают пользоваться только резиновыми"},
            {"picPole", ItemTablets, WrongPair},
            {"picPole", ItemPole, WrongPair},
            {"picPole", ItemShovel, Noise},
            {"picPole", ItemDogFood, WrongPair},
            // Modes the case never sets itself still get the plain refusal.
            {"picPole", ModeTalk, WrongPair},
            {"PicTablets", ModeWalk, WrongPair},
        };
        // The row name is built from picture and mode, a pair that occurs once in the table, so a
        // failure names its row. The answers are UTF-8 literals and have to be decoded as such to
        // compare equal to the message text.
        for (const auto &r : rows)
            QTest::addRow("%s, mode %d", r.picture, r.mode) << r.picture << r.mode << QString::fromUtf8(r.answer);
    }
    // The case is never shown here. Showing it would switch to take mode and wipe out the mode the
    // row asks for, so the press goes straight to the canvas of the hidden window.
    void answers()
    {
        QFETCH(QString, picture);
        QFETCH(int, mode);
        QFETCH(QString, answer);
        Zari z;
        TChumodan &c = chum(z);
        ownEverything(c);
        z.state().CursorMode = std::uint8_t(mode);
        c.canvas()->press(c.item(picture).center());
        QCOMPARE(z.messages(), QStringList{answer});
        // An answer changes nothing: the hand, the items, the flag.
        QCOMPARE(int(z.state().CursorMode), mode);
        QVERIFY(c.item(QStringLiteral("PicTablets")).isVisible());
        QCOMPARE(int(z.state().surprize), 0);
        QVERIFY(c.Lamp->isHidden());
    }

    // Each item has two values that must agree: the mode kept in the game state, which says what
    // the hand holds, and the pointer drawn for it.
    void takingAnItemForTheScene_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("pointer");
        QTest::newRow("tablets") << "PicTablets" << int(ItemTablets) << int(PointerTablet);
        QTest::newRow("pole") << "picPole" << int(ItemPole) << int(PointerPole);
        QTest::newRow("shovel") << "picShovel" << int(ItemShovel) << int(PointerShovel);
        QTest::newRow("dog food") << "PicDogfood" << int(ItemDogFood) << int(PointerDogFood);
    }
    // Follows an item from the case to the scene: the Use icon opens the case as a modal dialog,
    // the answer hook plays the player inside it, and the close icon hands mode and pointer back
    // to the scene.
    void takingAnItemForTheScene()
    {
        QFETCH(QString, picture);
        QFETCH(int, mode);
        QFETCH(int, pointer);
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        ownEverything(c);
        TSceneWindow &lake = z.front();
        // Starts a walk so that opening the case has something to stop; the next line makes sure
        // it is really running.
        z.clickGround(400);
        QVERIFY(lake.gotimer->isActive());
        // The starting values are ones the checks below reject, so the test also fails if the hook
        // never runs.
        int pointerInCase = -1;
        bool walking = true;
        int modeAtOpen = -1, pointerAtOpen = -1;
        // Runs while the case is open. It only records values, since the QVERIFY and QCOMPARE
        // macros return without a value on failure and cannot stand in a function that returns
        // int. The first three lines must come before the press, which changes mode and pointer.
        z.answer = [&](QDialog &d) {
            walking = lake.gotimer->isActive();
            modeAtOpen = z.state().CursorMode;
            pointerAtOpen = c.pointer();
            c.canvas()->press(c.item(picture).center());
            pointerInCase = c.pointer();
            c.OkImage->click();
            return d.result();
        };
        lake.Panel1->Use->click();
        QCOMPARE(z.modals, QStringList{"Chumodan"});
        // Opening stopped the walk and started in take mode.
        QVERIFY(!walking);
        QCOMPARE(modeAtOpen, int(ModeTake));
        QCOMPARE(pointerAtOpen, int(PointerTake));
        QVERIFY(!c.isVisible());
        QCOMPARE(pointerInCase, pointer);
        // The close icon's tag carries the pointer of the chosen item, the same one the scene
        // shows once the case is closed.
        QCOMPARE(c.OkImageTag, pointer);
        QCOMPARE(lake.pointer(), pointer);
        QCOMPARE(int(z.state().CursorMode), mode);
        QVERIFY(z.messages().isEmpty());
        // Taking an item is no answer: the item stays in the case.
        QVERIFY(c.item(picture).isVisible());
    }

    // In the "take" row nothing is clicked but the close icon, because take mode is what opening
    // the case gives by itself.
    void closingWithLookOrTakeSelectsItOnTheScene_data()
    {
        QTest::addColumn<bool>("look");
        QTest::newRow("look") << true;
        QTest::newRow("take") << false;
    }
    void closingWithLookOrTakeSelectsItOnTheScene()
    {
        QFETCH(bool, look);
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        // An item still in the hand from before goes back when the case opens.
        z.state().CursorMode = ItemTablets;
        int modeAtOpen = -1, pointerAtClose = -1;
        z.answer = [&](QDialog &) {
            modeAtOpen = z.state().CursorMode;
            if (look) c.Look->click();
            pointerAtClose = c.pointer();
            c.OkImage->click();
            return 0;
        };
        TSceneWindow &lake = z.front();
        lake.Panel1->Use->click();
        QCOMPARE(modeAtOpen, int(ModeTake));
        QCOMPARE(pointerAtClose, look ? int(PointerEye) : int(PointerTake));
        QCOMPARE(int(z.state().CursorMode), look ? int(ModeLook) : int(ModeTake));
        QCOMPARE(lake.pointer(), look ? int(PointerEye) : int(PointerTake));
        // A leading x in the picture name marks the lit icon. Exactly one of these two may be lit:
        // after look it is xeye with hand, after take it is eye with xhand.
        QCOMPARE(lake.Panel1->Look->pictureName(), look ? QStringLiteral("xeye") : QStringLiteral("eye"));
        QCOMPARE(lake.Panel1->Take->pictureName(), look ? QStringLiteral("hand") : QStringLiteral("xhand"));
    }

    // The window must ignore both a close request and Escape, which would otherwise reject a
    // QDialog and hide it. Closing in any such way would skip the step that hands the chosen mode
    // to the scene.
    void onlyTheCloseIconClosesTheCase()
    {
        Zari z;
        TChumodan &c = chum(z);
        c.show();
        c.close();
        QVERIFY(c.isVisible());
        QTest::keyClick(&c, Qt::Key_Escape);
        QVERIFY(c.isVisible());
        c.OkImage->click();
        QVERIFY(!c.isVisible());
    }

    void tabletsIntoTheDogFood_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sounds on") << true;
        QTest::newRow("sounds off") << false;
    }
    // Checks the order of the mixing as well as its result: the lamp lights and the sound starts
    // before the message, the tablets are still there while it is open, and the lamp goes out and
    // the tablets vanish after it.
    void tabletsIntoTheDogFood()
    {
        QFETCH(bool, soundOn);
        Zari z;
        z.state().SoundOn = soundOn;
        TChumodan &c = chum(z);
        c.item(QStringLiteral("PicDogfood")).show();
        // Showing the case sets take mode, which is what makes the first click below pick the
        // tablets up.
        c.show();
        const int before = z.verno().plays;
        bool litWhileShown = false, soundFirst = false, tabletsWhileShown = false;
        // Called while the message is open, the only moment at which the lit lamp can be seen; by
        // the time the click returns it is dark again.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            litWhileShown = c.Lamp->isVisible();
            soundFirst = z.verno().plays > before;
            tabletsWhileShown = c.item(QStringLiteral("PicTablets")).isVisible();
        };
        clickItem(c, "PicTablets");
        QCOMPARE(int(z.state().CursorMode), int(ItemTablets));
        clickItem(c, "PicDogfood");
        QCOMPARE(z.messages(), QStringList{"Ты высыпаешь содержимое капсул в банку с мясным месивом. И кого ты собрался этим угостить?"});
        QVERIFY(litWhileShown);
        QVERIFY(tabletsWhileShown);
        QCOMPARE(soundFirst, soundOn);
        // Counted as a difference from the plays before the click: one with sounds on, none with
        // sounds off. The rest of the scene has to run the same in both rows.
        QCOMPARE(z.verno().plays - before, soundOn ? 1 : 0);
        QVERIFY(c.Lamp->isHidden());
        // The tablets are used up, the food has its surprise, the hand is empty.
        QVERIFY(!c.item(QStringLiteral("PicTablets")).isVisible());
        QVERIFY(c.item(QStringLiteral("PicDogfood")).isVisible());
        QCOMPARE(int(z.state().surprize), 1);
        // The food in the case came from the cabinet, also when nothing had
        // said so (a loaded game): no saved game holds drugged food never found.
        QCOMPARE(int(z.state().GetdogFood), 1);
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QCOMPARE(c.pointer(), int(PointerTake));
        // The recorded values have been checked, so the look below must not write to them again.
        z.fp.messages->whileOpen = nullptr;
        c.LookClick();
        clickItem(c, "PicDogfood");
        QCOMPARE(z.messages().last(), QStringLiteral("\"DOG FOOD\" теперь с сюрпризом!"));
        // Taking the food now takes the drugged food.
        c.TakeClick();
        clickItem(c, "PicDogfood");
        // Drugged food has no mode of its own. The hand holds ItemDogFood as with plain food, and
        // only the surprize flag tells the two apart.
        QCOMPARE(int(z.state().CursorMode), int(ItemDogFood));
    }

    // With the food in the hand and the tablets clicked there is only a hint: the flag stays 0,
    // the tablets stay in the case, the hand keeps the food and no sound is played.
    void theOtherWayRoundMixesNothing()
    {
        Zari z;
        TChumodan &c = chum(z);
        c.item(QStringLiteral("PicDogfood")).show();
        c.show(); // in take mode
        clickItem(c, "PicDogfood");
        clickItem(c, "PicTablets");
        QCOMPARE(z.messages(), QStringList{"Попробуй лучше наоборот"});
        QCOMPARE(int(z.state().surprize), 0);
        QVERIFY(c.item(QStringLiteral("PicTablets")).isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ItemDogFood));
        QCOMPARE(z.verno().plays, 0);
    }

    void aLookAtTheMapDoesNothing()
    {
        Zari z;
        TChumodan &c = chum(z);
        for (const char *p : {"mapu", "mapm", "mapd"}) {
            findPiece(c, p);
            // Look mode is set again for each piece, so every click is made under the same
            // condition whatever the one before it did.
            c.LookClick();
            c.mapCanvas()->press(c.item(QLatin1String(p)).center());
        }
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(int(z.state().CursorMode), int(ModeLook));
    }

    // The two lists separate having a piece from seeing its picture. Only the row with all three
    // enabled leads to the final state.
    void theMapCheck_data()
    {
        QTest::addColumn<QStringList>("found"); // enabled (and shown)
        QTest::addColumn<QStringList>("onlyShown");
        QTest::addColumn<bool>("final");
        QTest::newRow("none") << QStringList{} << QStringList{} << false;
        QTest::newRow("the top third") << QStringList{"mapu"} << QStringList{} << false;
        QTest::newRow("two thirds") << QStringList{"mapm", "mapd"} << QStringList{} << false;
        // A piece counts when it is enabled, whatever its picture shows.
        QTest::newRow("two found, one only shown") << QStringList{"mapu", "mapd"} << QStringList{"mapm"} << false;
        QTest::newRow("all three") << QStringList{"mapu", "mapm", "mapd"} << QStringList{} << true;
    }
    // Runs the map check from a closed case with a scene behind it. With fewer than three pieces
    // nothing may happen at all, and the walk must go on; with three the case opens by itself,
    // without being modal, and the walk stops.
    void theMapCheck()
    {
        QFETCH(QStringList, found);
        QFETCH(QStringList, onlyShown);
        QFETCH(bool, final);
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        for (const QString &p : found) findPiece(c, qPrintable(p));
        for (const QString &p : onlyShown) c.item(p).show();
        QCOMPARE(c.mapPiecesFound(), int(found.size()));
        z.clickGround(400); // a walk in progress
        c.mapper->click();
        QCOMPARE(c.isVisible(), final);
        QCOMPARE(c.Panel1->isVisible(), final);
        QCOMPARE(c.mapTimer->isActive(), final);
        // The own flag of the icons is compared, because in the unfinished rows the case is not on
        // the screen and isVisible() would be false for them in any event.
        QCOMPARE(c.OkImage->isHidden(), final);
        QCOMPARE(c.Look->isHidden(), final);
        QCOMPARE(c.Take->isHidden(), final);
        QCOMPARE(z.front().gotimer->isActive(), !final);
        QVERIFY(z.modals.isEmpty()); // never modal
        QVERIFY(z.messages().isEmpty());
        if (final) {
            // Opened from hidden: its show handler took it to take mode.
            QCOMPARE(int(z.state().CursorMode), int(ModeTake));
            QCOMPARE(c.pointer(), int(PointerTake));
        }
    }

    // The counterpart of the final row in theMapCheck. The case is already on the screen, so no
    // show handler runs to set take mode: look mode stays and the pointer becomes the plain arrow.
    void theFinalStateOverAnOpenCaseKeepsItsMode()
    {
        Zari z;
        TChumodan &c = chum(z);
        c.show();
        c.LookClick();
        for (const char *p : {"mapu", "mapm", "mapd"}) findPiece(c, p);
        c.mapperClick();
        QVERIFY(c.Panel1->isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ModeLook));
        QCOMPARE(c.pointer(), 0); // the arrow
        QCOMPARE(c.cursor().shape(), Qt::ArrowCursor);
    }

    void theFinalStateCannotBeLeft()
    {
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        for (const char *p : {"mapu", "mapm", "mapd"}) findPiece(c, p);
        c.mapperClick();
        c.close();
        QTest::keyClick(&c, Qt::Key_Escape);
        QVERIFY(c.isVisible());
        // The congratulation covers the items.
        QVERIFY(c.Panel1->isAncestorOf(c.childAt(c.item(QStringLiteral("PicTablets")).center())));
        // Each step of 333 ms flips redim: shown after the first, hidden after the second, and
        // after three more flips shown again.
        z.fp.clock->advance(333);
        QVERIFY(c.redim->isVisible());
        z.fp.clock->advance(333);
        QVERIFY(c.redim->isHidden());
        z.fp.clock->advance(333 * 3);
        QVERIFY(c.redim->isVisible());
        // The Use icon of a scene behind cannot make it modal again.
        z.front().Panel1->Use->click();
        QVERIFY(z.modals.isEmpty());
        QVERIFY(c.isVisible() && c.Panel1->isVisible());
    }

    // The scene's "Кейс" over the case standing open in its final state: the
    // scene keeps its mode, and its icon stays lit.
    void theUseIconOverTheFinalStateKeepsTheModeShown_data()
    {
        // The icons column lists the pictures of the four mode icons; in each row just the one for
        // the chosen mode has the x of a lit icon.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("icons"); // Norml, Look, Take, Talk
        QTest::newRow("walk") << int(ModeWalk) << QStringList{"xgo", "eye", "hand", "ques"};
        QTest::newRow("look") << int(ModeLook) << QStringList{"go", "xeye", "hand", "ques"};
        QTest::newRow("take") << int(ModeTake) << QStringList{"go", "eye", "xhand", "ques"};
        QTest::newRow("talk") << int(ModeTalk) << QStringList{"go", "eye", "hand", "xques"};
    }
    void theUseIconOverTheFinalStateKeepsTheModeShown()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, icons);
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        for (const char *p : {"mapu", "mapm", "mapd"}) findPiece(c, p);
        c.mapperClick();
        TSceneWindow &lake = z.front();
        // The mode is set through the scene's own handlers, so state, pointer and lit icon change
        // together. This has to follow mapperClick(), because opening the case put the game into
        // take mode.
        switch (mode) {
        case ModeWalk: lake.NormlClick(); break;
        case ModeLook: lake.LookClick(); break;
        case ModeTake: lake.TakeClick(); break;
        default: lake.TalkClick(); break;
        }
        const int pointer = lake.pointer();
        lake.Panel1->Use->click();
        QVERIFY(z.modals.isEmpty());
        QCOMPARE(int(z.state().CursorMode), mode);
        QCOMPARE(lake.pointer(), pointer);
        const lim::ActionPanel &p = *lake.Panel1;
        QCOMPARE((QStringList{p.Norml->pictureName(), p.Look->pictureName(), p.Take->pictureName(), p.Talk->pictureName()}),
                 icons);
    }

    // A minimised game brought back is no new opening of the case: the item in
    // the hand, its place and the final state's arrow stay as they were.
    void aRestoreIsNoNewOpening_data()
    {
        QTest::addColumn<bool>("final");
        QTest::newRow("an item taken in the open case") << false;
        QTest::newRow("the final state") << true;
    }
    void aRestoreIsNoNewOpening()
    {
        QFETCH(bool, final);
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        TSceneWindow &lake = z.front();
        int mode = -1, pointer = -1;
        QPoint place;
        bool wentDown = false, cameBack = false;
        // Used in both rows. The case is moved first, so a restore that placed it anew would show
        // up as a different position, and the mode and pointer are noted just before the minimise
        // for the comparison at the end.
        auto minimiseAndRestore = [&] {
            c.move(c.pos() + QPoint(40, 30)); // the player moved it
            place = c.pos();
            mode = z.state().CursorMode;
            pointer = c.pointer();
            lake.showMinimized();
            // Lets the fake clock run a little so that delayed work of the minimise is done before
            // the case is asked whether it went down with the scene.
            z.fp.clock->advance(50);
            wentDown = c.isMinimized();
            lake.showNormal();
            cameBack = c.isVisible() && !c.isMinimized();
        };
        if (final) {
            // The third piece found while the case stood open: the arrow.
            c.show();
            c.LookClick();
            for (const char *p : {"mapu", "mapm", "mapd"}) findPiece(c, p);
            c.mapperClick();
            minimiseAndRestore();
        } else {
            // Here the case is open as a modal dialog, so taking the tablets, minimising and
            // closing all have to happen inside the hook, before the click on Use returns.
            z.answer = [&](QDialog &) {
                clickItem(c, "PicTablets");
                minimiseAndRestore();
                c.OkImage->click();
                return 0;
            };
            lake.Panel1->Use->click();
        }
        QCOMPARE(z.fp.process->minimizes, 1);
        QVERIFY(wentDown);
        QVERIFY(cameBack);
        QCOMPARE(mode, final ? int(ModeLook) : int(ItemTablets));
        QCOMPARE(int(z.state().CursorMode), mode);
        QCOMPARE(pointer, final ? 0 : int(PointerTablet));
        // In the final state the case is still open and its own pointer counts. In the other row
        // it has been closed, so the pointer must have reached the scene.
        QCOMPARE(final ? c.pointer() : lake.pointer(), pointer);
        QCOMPARE(c.pos(), place);
    }

    // Covers the button, the flight and the handover: the program of Episode 2 is launched and the
    // game told to quit exactly once, at the tick that ends the flight and not before.
    void theFlightStartsEpisodeTwoOnce()
    {
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        for (const char *p : {"mapu", "mapm", "mapd"}) findPiece(c, p);
        c.mapperClick();
        c.Button1->click();
        // The case is disabled as soon as the flight begins, so the button cannot be clicked a
        // second time while the plane is in the air.
        QVERIFY(!c.isEnabled());
        QVERIFY(c.Plane->isVisible());
        QVERIFY(c.PlaneTimer->isActive());
        QCOMPARE(c.PlaneTimer->interval(), 10);
        z.fp.clock->advance(620); // 62 ticks
        // Each tick moves the plane 3 right and 3 up from (325, 232): after 62 ticks x is 325 +
        // 186 = 511 and y is 232 - 186 = 46. The 63rd tick gives (514, 43) and ends the flight.
        QCOMPARE(c.Plane->pos(), QPoint(511, 46));
        QVERIFY(z.fp.launcher->launches.isEmpty());
        QCOMPARE(z.fp.process->quits, 0);
        z.fp.clock->advance(10);
        QCOMPARE(c.Plane->pos(), QPoint(514, 43));
        QVERIFY(!c.PlaneTimer->isActive());
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, QStringLiteral("Exes\\Zelvo.exe"));
        QVERIFY(z.fp.launcher->launches[0].argument.isEmpty());
        QVERIFY(z.fp.launcher->launches[0].workingDirectory.isEmpty());
        QCOMPARE(z.fp.process->quits, 1);
        // Time for a hundred more ticks. Had the timer kept running, a second launch or quit would
        // show here.
        z.fp.clock->advance(1000);
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.process->quits, 1);
        QVERIFY(z.messages().isEmpty()); // the start, failed or not, is not told
    }

    // Shift, Ctrl and Alt must all be down together with another key, and Q and F5 serve equally
    // well. The last row presses Alt itself as the key, which must not count as that other key.
    void theShortcutShowsAndHidesCheat_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toggles");
        const int all = int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("Shift+Ctrl+Alt+Q") << all << int(Qt::Key_Q) << true;
        QTest::newRow("Shift+Ctrl+Alt+F5") << all << int(Qt::Key_F5) << true;
        QTest::newRow("Ctrl+Alt+Q") << int(Qt::ControlModifier | Qt::AltModifier) << int(Qt::Key_Q) << false;
        QTest::newRow("Shift+Ctrl+Q") << int(Qt::ShiftModifier | Qt::ControlModifier) << int(Qt::Key_Q) << false;
        QTest::newRow("only the modifiers") << all << int(Qt::Key_Alt) << false;
    }
    void theShortcutShowsAndHidesCheat()
    {
        QFETCH(int, modifiers);
        QFETCH(int, key);
        QFETCH(bool, toggles);
        Zari z;
        TChumodan &c = chum(z);
        c.show();
        QTest::keyClick(&c, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c.CheatButton->isVisible(), toggles);
        // The same keys again hide the button in the rows that showed it; in the others it has to
        // remain hidden.
        QTest::keyClick(&c, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(c.CheatButton->isHidden());
    }

    // Uses the shortcut and the cheat button inside the modally opened case. The final state then
    // comes over an open case, which is why the arrow, pointer 0, is expected.
    void cheatFindsTheWholeMap()
    {
        Zari z;
        z.playIntro();
        TChumodan &c = chum(z);
        bool finalWhileOpen = false;
        // The hook returns without clicking the close icon, since the final state has hidden it.
        // What the open case looked like is recorded here for the check after the click.
        z.answer = [&](QDialog &) {
            QTest::keyClick(&c, Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            c.CheatButton->click();
            finalWhileOpen = c.isVisible() && c.Panel1->isVisible() && c.OkImage->isHidden() && c.pointer() == 0;
            return 0;
        };
        TSceneWindow &lake = z.front();
        lake.Panel1->Use->click();
        QCOMPARE(z.messages(), QStringList{"Once a cheater always a cheater !"});
        QCOMPARE(c.mapPiecesFound(), 3);
        for (const char *p : {"mapu", "mapm", "mapd"}) QVERIFY(c.item(QLatin1String(p)).isVisible());
        QVERIFY(c.CheatButton->isHidden());
        QVERIFY(finalWhileOpen);
        QVERIFY(c.mapTimer->isActive());
        // No scene's counter is told.
        QCOMPARE(lake.StatusBar1->panels()[3].text, QStringLiteral("карта не найдена"));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CaseTest)
#include "zari_case.moc"
