// The laboratory: every answer, mending the cooler, the cork and the hose, the
// timed distillation with its gauges and the locked main window, the fuel can
// and the acid that cleans the cellar key.

#include "ZelvoFixture.h"

#include "LabUnit.h"
#include "Musicer.h"

#include <QFrame>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace ep2;

namespace {

// The hero comes in through the lab door, as the world map places him.
TLabForm &enter(Zelvo &z)
{
    // Many tests compare the hero's left edge with this 20 to prove that a click did not make him
    // walk. Changing the start here means changing those checks too.
    z.game.changeScene(z.game.scene(ScreenLab), {20, 231, "upright"});
    return *z.game.sceneAs<TLabForm>(ScreenLab);
}

// The count runs from the start of the game and is never reset here, so the tests compare it with
// the total of all chimes so far. The cast is unchecked and relies on the fixture having put a
// FakePlayer in `verno`.
int chimes(Zelvo &z)
{
    return static_cast<lim::fake::FakePlayer *>(z.game.soundpanel->verno.get())->plays;
}

// Whether the lamp was lit while each message was open.
struct LampWatch {
    // One entry per message, in the order they were opened, so the list can be compared with the
    // sequence of answers.
    QList<bool> lit;
    explicit LampWatch(Zelvo &z)
    {
        // This takes the place of a hook set earlier. A test that wants to watch something else as
        // well must create the LampWatch first, keep a copy of its hook and call that from its
        // own. The hook holds `this`, so the watch must live as long as messages can appear.
        z.fp.messages->whileOpen = [this, &z](const lim::fake::Message &) {
            lit << z.game.MainForm->idea->isVisibleTo(z.game.MainForm);
        };
    }
};

// isVisibleTo asks whether the lamp itself is shown within the main window. Plain isVisible would
// also say no when the main window is not on the screen, and the check would then pass for the
// wrong reason.
bool lampOff(Zelvo &z) { return !z.game.MainForm->idea->isVisibleTo(z.game.MainForm); }

// The still ready to run: cooler mended, cork and hose in place.
void makeReady(TLabForm &lab, Zelvo &z)
{
    // This sets the outcome directly, without the clicks and messages that lead to it. The
    // cooler's picture is not touched and the case stays empty, so tests of those steps have to go
    // through the clicks.
    z.state().cooler_x = 8;
    lab.closedcork->show();
    lab.tubing->show();
}

const char *const NotReady = "Прибор ещё не готов к работе";
// The order matters: the number drawn, 0 to 2, picks the refusal at the same position, and the
// tests look up the expected text by that number.
const char *const Refusals[3] = {
    "Вообще-то, мысль интересная...",
    "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!",
    "Не стоит этого делать",
};

} // namespace

// The tests that click build a new Zelvo and usually call enter, so they begin with the cooler
// broken at state 1, an empty can and no chimes, unless they set something else themselves.
class LabTest : public QObject {
    Q_OBJECT

private slots:
    // The table holds the pairs of hotspot and mode that have a fixed answer and change nothing.
    // The random refusals, the looks of the cooler that depend on its state, the walks and the
    // actions that move the game on have tests of their own.
    void answers_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        const char *const noRoom = "Не влезешь!";
        const char *const stir = "Кислоту лучше мешать стеклянной палочкой";
        const char *const stirrer = "Магнитная мешалка устроена не так";
        const char *const spoil = "Не порть нефть!";
        const char *const notIron = "Магнит не притягивается к баку. А ты-то думал, что бак железный!";
        const char *const ceilingItem = "До потолка можно подбросить всё, что угодно. Но нужно ли?";
        const struct {
            const char *hotspot;
            int mode;
            const char *text;
        } rows[] = {
            {"LabScreen", ModeLook, "Ты находишься в заброшенной лаборатории. Наиболее выдающейся ее деталью является аппарат для перегонки"},
            {"LabScreen", ModeTalk, "\"1119-е правило поведения в лаборатории: НЕ ОРАТЬ !!!!\""},
            {"LabScreen", ModeTake, "Не трогай зря"},
            {"ceiling", ModeLook, "Потолок в ужасном состоянии"},
            {"ceiling", ModeTalk, "Не кричи на потолок. Он ни в чём не виноват"},
            {"ceiling", ModeTake, "Не допрыгнешь!"},
            {"ceiling", ModeWalk, "Может, сначала научиться ходить по стенам? Это как-то проще..."},
            {"ceiling", ItemKnife, ceilingItem},
            {"ceiling", ItemCan, ceilingItem},
            {"ceiling", ItemHoleCoconut, ceilingItem},
            {"Chromium", ModeLook, "Раствор бихромата калия"},
            {"Chromium", ModeTalk, "Ага, покричи в колбочку"},
            {"Chromium", ModeTake, "В принципе, ты мог бы насинтезировать триоксида хрома и чего-нибудь поджечь, но тебя ломает"},
            {"Chromium", ModeWalk, noRoom},
            {"NiCl2", ModeLook, "Концентрированный раствор хлорида никеля"},
            {"NiCl2", ModeTalk, "Ага, покричи в стаканчик"},
            {"NiCl2", ModeTake, "А вдруг это не хлорид никеля, а юзанный хромпик?"},
            {"NiCl2", ModeWalk, noRoom},
            {"BrokenBeaker", ModeLook, "Битый стакан с какой-то хренью. Типичный результат органического синтеза"},
            {"BrokenBeaker", ModeTalk, "Ага, покричи в стаканчик"},
            {"BrokenBeaker", ModeTake, "Битый стакан тебе не нужен"},
            {"BrokenBeaker", ModeWalk, noRoom},
            {"BrokenFlask", ModeLook, "Битая колба с какой-то хренью. Типичный результат органического синтеза"},
            {"BrokenFlask", ModeTalk, "Ага, покричи в колбу"},
            {"BrokenFlask", ModeTake, "Битая колба тебе не нужна"},
            {"BrokenFlask", ModeWalk, noRoom},
            {"Copper", ModeLook, "Раствор сульфата меди"},
            {"Copper", ModeTalk, "Ага, покричи в колбу"},
            {"Copper", ModeTake, "Ты ума не приложишь, зачем тебе нужен сульфат меди. Но ты знаешь, что железо туда лучше не опускать"},
            {"Copper", ModeWalk, noRoom},
            {"hren", ModeLook, "Лабораторная тряпка - жесточайшее химическое оружие"},
            {"hren", ModeTalk, "Не о чем говорить с тряпкой!"},
            {"hren", ModeTake, "К лабораторной тряпке голыми руками лучше не прикасаться"},
            {"HCl", ModeLook, "Целая бадья соляной кислоты"},
            {"HCl", ModeTalk, "Ты не обладаешь достаточными вокальными данными для исполнения acid-композиций"},
            {"HCl", ModeTake, "Нечего таскать с собой такую лохань, да ещё с агрессивным веществом!"},
            {"HCl", ItemKnife, stir},
            {"HCl", ItemScrewdriver, stir},
            {"HCl", ItemBoatKey, stir},
            {"HCl", ItemMagnet, stirrer},
            {"HCl", ItemRopMagnet, stirrer},
            {"HCl", ItemScrew, "Утонет, а вынуть нечем. Так и растворится"},
            {"HCl", ItemBeer, "Наверное, в пиво лучше добавлять лимонной кислоты, а не соляной. Или ты пива в кислоту хотел налить? Тоже глупо"},
            {"HCl", ItemBeaker, "Тебе незачем таскать с собой кислоту"},
            {"HCl", ItemCan, "Ты, блин, органик хренов!"},
            {"bak", ModeLook, "Бак с нефтью"},
            {"bak", ModeTalk, "Не о чем говорить с баком!"},
            {"bak", ModeTake, "Бак на ощупь жирный. Угадай, почему?"},
            {"bak", ItemRope, spoil},
            {"bak", ItemSack, spoil},
            {"bak", ItemBeer, spoil},
            {"bak", ItemAnchor, spoil},
            {"bak", ItemMagnet, notIron},
            {"bak", ItemRopMagnet, notIron},
            {"bak", ItemCan, "Повторная перегонка тебе не нужна"},
            {"tubing", ModeLook, "Резиновый шланг"},
            {"tubing", ModeTalk, "Не о чем говорить со шлангом!"},
            {"tubing", ModeTake, "Не забирай шланг - он здесь очень неплохо смотрится!"},
            {"tubing", ItemKnife, "Не стоит разрезать шланг"},
            {"cooler", ModeTalk, "Холодильник весьма неразговорчив"},
            {"Can", ModeLook, "Канистра - премник перегнанной жидкости"},
            {"Can", ModeTalk, "Канистра весьма неразговорчива"},
            {"Can", ModeTake, "Тебе не нужна пустая канистра"},
            {"switchoff", ModeLook, "Выключено"},
            {"switchoff", ModeTalk, "Выключатель этой модели не распознаёт голосовые команды"},
        };
        // The name of a row is the hotspot and the mode's number, which is what a failure prints.
        for (const auto &r : rows)
            QTest::addRow("%s %d", r.hotspot, r.mode) << r.hotspot << r.mode << QString::fromUtf8(r.text);
    }
    void answers()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(QString, text);
        Zelvo z;
        auto &lab = enter(z);
        lab.tubing->show(); // the hose answers only once it is there
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // A mere answer has no side effects: no walk begins, the hero stays at 20, the chosen
        // action stays in the hand, the cooler keeps its first state and no chime sounds.
        QVERIFY(!lab.gotimer->isActive());
        QCOMPARE(lab.worm->left(), 20);
        QCOMPARE(int(z.state().CursorMode), mode);
        QCOMPARE(int(z.state().cooler_x), 1);
        QCOMPARE(chimes(z), 0);
    }

    // The three rolls are spread over the rows, so each refusal is reached from several hotspots.
    // What a row proves is that the pair has no answer of its own and falls through to the random
    // one.
    void unfittingActionsGetARandomRefusal_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roll");
        QTest::newRow("walk onto the rag") << "hren" << int(ModeWalk) << 0;
        QTest::newRow("walk onto the acid") << "HCl" << int(ModeWalk) << 1;
        QTest::newRow("walk onto the tank") << "bak" << int(ModeWalk) << 2;
        QTest::newRow("walk onto the hose") << "tubing" << int(ModeWalk) << 0;
        QTest::newRow("walk onto the switch") << "switchoff" << int(ModeWalk) << 1;
        QTest::newRow("background, an item") << "LabScreen" << int(ItemBoot) << 2;
        QTest::newRow("flask, an item") << "Chromium" << int(ItemBeaker) << 0;
        QTest::newRow("rag, an item") << "hren" << int(ItemKnife) << 1;
        QTest::newRow("acid, the boot") << "HCl" << int(ItemBoot) << 2;
        QTest::newRow("acid, the cork") << "HCl" << int(ItemCork) << 0;
        QTest::newRow("tank, the knife") << "bak" << int(ItemKnife) << 1;
        QTest::newRow("tank, the cellar key") << "bak" << int(ItemPodvalKey) << 2;
        QTest::newRow("hose, the screw") << "tubing" << int(ItemScrew) << 0;
        QTest::newRow("cooler, the beer") << "cooler" << int(ItemBeer) << 1;
        QTest::newRow("can, the boot") << "Can" << int(ItemBoot) << 2;
        QTest::newRow("switch, the screwdriver") << "switchoff" << int(ItemScrewdriver) << 0;
    }
    void unfittingActionsGetARandomRefusal()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, mode);
        QFETCH(int, roll);
        Zelvo z;
        auto &lab = enter(z);
        lab.tubing->show();
        // The scripted number stands in for the draw. With roll 2, for example, the answer must be
        // the third refusal.
        z.fp.random->script = {roll};
        z.select(mode);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{QString::fromUtf8(Refusals[roll])});
        // The list of bounds has one entry, 3, so one click draws exactly one number from 0 to 2.
        // A second draw would use up numbers that a longer script meant for a later click.
        QCOMPARE(z.fp.random->bounds, QList<int>{3});
        QVERIFY(!lab.gotimer->isActive());
        QCOMPARE(lab.worm->left(), 20);
    }

    // The values of cooler_x mark the stages of the repair: 1 the casing is bent, 2 it is straight
    // but lacks its screw, 4 the screw is in but loose, 8 it is mended. Starting the still turns 8
    // into 9, and the look must not tell these two apart.
    void theCoolerLooksAsItsStateSays_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Система охлаждения паров. Теплоотводный кожух неисправен";
        QTest::newRow("2") << 2 << "Система охлаждения паров. В теплоотводном кожухе не хватает винта";
        QTest::newRow("4") << 4 << "Система охлаждения паров. Винт в теплоотводном кожухе не завинчен";
        QTest::newRow("8") << 8 << "Система охлаждения паров. Теплоотводный кожух ИСПРАВЕН!";
        QTest::newRow("9, as 8") << 9 << "Система охлаждения паров. Теплоотводный кожух ИСПРАВЕН!";
    }
    void theCoolerLooksAsItsStateSays()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        Zelvo z;
        enter(z);
        // The state is set directly after entering, so the text has to come from the state at the
        // moment of the click and not from something kept when the scene was shown.
        z.state().cooler_x = state;
        z.select(ModeLook);
        z.click("cooler");
        QCOMPARE(z.messages(), QStringList{text});
    }

    void mendingTheCooler()
    {
        Zelvo z;
        auto &lab = enter(z);
        auto &anim = *z.game.Animation;
        // An item counts as carried when its picture in the case is visible, so showing it is
        // enough to give it to the hero. It being hidden again later is how the test sees that it
        // was used up.
        z.chum().item("picScrew").show();
        z.chum().item("picScrewdriver").show();
        LampWatch lamp(z);
        QImage shownWhileOpen;
        // The lamp's hook is copied before it is replaced, and the new one calls it first. So one
        // message records both the lamp and the picture the cooler has while the text is open.
        auto whileOpen = z.fp.messages->whileOpen;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &m) {
            whileOpen(m);
            shownWhileOpen = lab.cooler->picture();
        };
        QCOMPARE(lab.cooler->picture(), anim.picture("cooler"));

        // 1: straighten the casing by hand.
        z.select(ModeTake);
        z.click("cooler");
        QCOMPARE(z.lastMessage(), QString("Ты поправляешь половинку теплоотводного кожуха"));
        // The picture was taken while the message was open, so the casing is already straight when
        // the text tells of it.
        QCOMPARE(shownWhileOpen, anim.picture("colderhole"));
        QCOMPARE(int(z.state().cooler_x), 2);
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        // The same action on the same hotspot now just feels the cooler, because the bent casing
        // was the reason for the first answer. The state must stay at 2.
        z.click("cooler");
        QCOMPARE(z.lastMessage(), QString("На ощупь - в точности система охлаждения паров"));
        QCOMPARE(int(z.state().cooler_x), 2);

        // 2: the screw from the grass fits.
        z.select(ItemScrew);
        // The pointer is set to the screw's own first, so that the check for 6 below sees it
        // really change back to the hand's.
        lab.setPointer(itemPointer(ItemScrew));
        z.click("cooler");
        QCOMPARE(z.lastMessage(), QString("Это удивительно, но винтик подошёл!"));
        QCOMPARE(shownWhileOpen, anim.picture("colderbolt"));
        QCOMPARE(int(z.state().cooler_x), 4);
        // The screw is used up: it leaves the case, the action falls back to taking, and the
        // pointer and the button in the main window follow. If one of them stayed behind, the
        // player would seem to hold a screw he no longer has.
        QVERIFY(!z.chum().item("picScrew").isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QCOMPARE(lab.pointer(), 6);
        QCOMPARE(z.game.MainForm->Take->pictureName(), QString("xhand"));

        // 3: tightened; the screwdriver stays in the hand.
        z.select(ItemScrewdriver);
        z.click("cooler");
        QCOMPARE(z.lastMessage(), QString("Ты укрепляешь винт - теперь теплоотводный кожух исправен!"));
        QCOMPARE(int(z.state().cooler_x), 8);
        // Tightening changes the state but not the picture, since the screw is visible in both
        // stages.
        QCOMPARE(lab.cooler->picture(), anim.picture("colderbolt"));
        QCOMPARE(int(z.state().CursorMode), int(ItemScrewdriver));
        QVERIFY(z.chum().item("picScrewdriver").isVisible());

        // A further try at state 8 gets a fixed answer and no random refusal, and the state must
        // not move on to 9, which belongs to the running still.
        z.click("cooler");
        QCOMPARE(z.lastMessage(), QString("Это больше не требуется"));
        QCOMPARE(int(z.state().cooler_x), 8);

        // The five entries follow the five messages: straightened, felt, screw fitted, screw
        // tightened, no longer needed. The lamp lights for the three that bring the repair
        // forward, and the same three sound the chime.
        QCOMPARE(lamp.lit, (QList<bool>{true, false, true, true, false}));
        QCOMPARE(chimes(z), 3);
        QVERIFY(lampOff(z));
    }

    // Out of order the cooler refuses at random and nothing changes, not even a hint.
    void theCoolerRefusesToolsOutOfOrder_data()
    {
        // Each row gives a tool at a stage that does not accept it: the screw fits at 2 alone, and
        // the screwdriver tightens at 4 alone. State 8 is missing on purpose, since the
        // screwdriver has a fixed answer there, while after the run at 9 it is refused at random.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("item");
        QTest::newRow("screw on the broken casing") << 1 << int(ItemScrew);
        QTest::newRow("screw once fitted") << 4 << int(ItemScrew);
        QTest::newRow("screwdriver on the broken casing") << 1 << int(ItemScrewdriver);
        QTest::newRow("screwdriver before the screw") << 2 << int(ItemScrewdriver);
        QTest::newRow("screwdriver after the run") << 9 << int(ItemScrewdriver);
    }
    void theCoolerRefusesToolsOutOfOrder()
    {
        QFETCH(int, state);
        QFETCH(int, item);
        Zelvo z;
        auto &lab = enter(z);
        z.chum().item("picScrew").show();
        z.state().cooler_x = state;
        // The picture is taken after the state was set directly, so it need not match the state.
        // What counts is that the refused click leaves it exactly as it was.
        const QImage before = lab.cooler->picture();
        z.fp.random->script = {2};
        z.select(item);
        z.click("cooler");
        QCOMPARE(z.messages(), QStringList{QString::fromUtf8(Refusals[2])});
        QCOMPARE(int(z.state().cooler_x), state);
        QCOMPARE(lab.cooler->picture(), before);
        // A refused screw must stay in the case and in the hand. If it were lost here, the cooler
        // could not be mended any more.
        QVERIFY(z.chum().item("picScrew").isVisible());
        QCOMPARE(int(z.state().CursorMode), item);
        QCOMPARE(chimes(z), 0);
    }

    // The hose joins two parts, so it can be used on either end, the tank or the cooler, with the
    // same text and the same result. The cork belongs to the tank.
    void theCorkAndTheHoseGoOnTheStill_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("casePicture");
        QTest::addColumn<QString>("text");
        const QString hose = "За неимением ничего лучшего, ты соединяешь бак с холодильником резиновым шлангом";
        // clang-format off
        QTest::newRow("cork in the tank") << "bak" << int(ItemCork) << "closedcork" << "picCork"
                                          << "За неимением ничего лучшего, ты затыкаешь бак пробкой";
        QTest::newRow("hose on the tank") << "bak" << int(ItemTubing) << "tubing" << "picTubing" << hose;
        QTest::newRow("hose on the cooler") << "cooler" << int(ItemTubing) << "tubing" << "picTubing" << hose;
        // clang-format on
    }
    void theCorkAndTheHoseGoOnTheStill()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, item);
        QFETCH(QString, part);
        QFETCH(QString, casePicture);
        QFETCH(QString, text);
        Zelvo z;
        auto &lab = enter(z);
        z.chum().item(casePicture).show();
        // Both flags start as false and are set inside the hook, so the checks fail if no message
        // opens at all.
        bool shownWhileOpen = false;
        bool lampWhileOpen = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            shownWhileOpen = lab[part].isVisible();
            lampWhileOpen = z.game.MainForm->idea->isVisibleTo(z.game.MainForm);
        };
        z.select(item);
        z.click(hotspot.toUtf8());
        QCOMPARE(z.messages(), QStringList{text});
        // The part is already on the still while the message is open, and the lamp is lit then and
        // goes out afterwards.
        QVERIFY(shownWhileOpen);
        QVERIFY(lampWhileOpen);
        QVERIFY(lampOff(z));
        QCOMPARE(chimes(z), 1);
        QVERIFY(lab[part].isVisible());
        // The part moves from the case to the still: hidden in one, visible in the other. The hand
        // goes back to taking, since the item it held is gone.
        QVERIFY(!z.chum().item(casePicture).isVisible());
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QCOMPARE(lab.pointer(), 6);
        QCOMPARE(int(z.state().cooler_x), 1); // independent of the cooler's state
    }

    void theCorkTakesNoClicks()
    {
        Zelvo z;
        auto &lab = enter(z);
        // The cork is shown first, because a hidden part takes no clicks anyway and the check
        // would then prove nothing. Once visible, it must let a click at its centre pass to what
        // lies behind.
        lab.closedcork->show();
        QVERIFY(lab.hitTest(lab.closedcork->center()) != lab.closedcork);
    }

    // The still needs three things at once: a cooler at 8, the cork and the hose. The first three
    // rows lack one or both parts with the cooler ready, the last two have both parts with the
    // cooler unfinished.
    void theSwitchWantsTheWholeStill_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("cork");
        QTest::addColumn<bool>("hose");
        QTest::newRow("ready, only the cork") << 8 << true << false;
        QTest::newRow("ready, only the hose") << 8 << false << true;
        QTest::newRow("ready, neither") << 8 << false << false;
        QTest::newRow("screw not tightened") << 4 << true << true;
        QTest::newRow("casing broken") << 1 << true << true;
    }
    void theSwitchWantsTheWholeStill()
    {
        QFETCH(int, state);
        QFETCH(bool, cork);
        QFETCH(bool, hose);
        Zelvo z;
        auto &lab = enter(z);
        z.state().cooler_x = state;
        lab.closedcork->setVisible(cork);
        lab.tubing->setVisible(hose);
        z.select(ModeTake);
        z.click("switchoff");
        QCOMPARE(z.messages(), QStringList{NotReady});
        // A refused start must leave no trace. If the state already went to 9 here, the game would
        // take the still for used and it could not be started later.
        QCOMPARE(int(z.state().cooler_x), state);
        QVERIFY(lab.switchoff->isVisible());
        QVERIFY(!lab.SwitchOn->isVisible());
        QVERIFY(!lab.Timer1->isActive());
        QVERIFY(!lab.gonim->isVisible());
        QVERIFY(!lab.mainWindowLocked());
        QCOMPARE(chimes(z), 0);
    }

    void theDistillationRunsThirteenSecondsAndFillsTheCan()
    {
        Zelvo z;
        auto &lab = enter(z);
        makeReady(lab, z);
        LampWatch lamp(z);
        // With everything in place, one click on the switch shows the message, moves the state
        // from 8 to 9 and starts the timer. The fuel is not there yet: have_petrol stays 0 until
        // the run is over.
        z.select(ModeTake);
        z.click("switchoff");

        QCOMPARE(z.messages(), QStringList{"Ты включаешь нагревательный элемент и запускаешь перегонку"});
        QCOMPARE(lamp.lit, QList<bool>{true});
        QCOMPARE(chimes(z), 1);
        QVERIFY(lampOff(z));
        QCOMPARE(int(z.state().cooler_x), 9);
        QVERIFY(!lab.switchoff->isVisible());
        QVERIFY(lab.SwitchOn->isVisible());
        QVERIFY(lab.gonim->isVisible());
        QVERIFY(lab.Panel1->isVisible());
        QVERIFY(lab.Panel2->isVisible());
        QVERIFY(lab.mainWindowLocked());
        QVERIFY(lab.Timer1->isActive());
        QCOMPARE(lab.oil->value(), 150);
        QCOMPARE(lab.petrol->value(), 0);
        QCOMPARE(int(z.state().have_petrol), 0);

        // One step of the gauges takes 130 ms. 129 ms must change nothing and the next millisecond
        // must bring the first step: oil from 150 to 149, petrol from 0 to 1.
        z.fp.clock->advance(129);
        QCOMPARE(lab.petrol->value(), 0);
        z.fp.clock->advance(1);
        QCOMPARE(lab.oil->value(), 149);
        QCOMPARE(lab.petrol->value(), 1);
        // With the first step this makes 99 steps: 150 - 99 = 51 for the oil and 99 for the
        // petrol. One step is still missing, so the window stays locked and nothing is told yet.
        z.fp.clock->advance(130 * 98);
        QCOMPARE(lab.oil->value(), 51);
        QCOMPARE(lab.petrol->value(), 99);
        QCOMPARE(z.messages().size(), 1);
        QVERIFY(lab.mainWindowLocked());

        // The end is told while the window is still held and the gauges still show.
        bool lockedWhileOpen = false, gaugesWhileOpen = false;
        // The hook looks at the scene while the final message is open. The lock and the gauges
        // must go after that message and not before it, which the state after the click alone
        // could not show.
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            lockedWhileOpen = lab.mainWindowLocked();
            gaugesWhileOpen = lab.Panel1->isVisible() && lab.Panel2->isVisible() && lab.gonim->isVisible();
        };
        z.fp.clock->advance(130);
        QCOMPARE(z.lastMessage(), QString("Перегонка завершена. Ты отключаешь нагревательный элемент"));
        QVERIFY(lockedWhileOpen);
        QVERIFY(gaugesWhileOpen);
        // 129 + 1 + 12740 + 130 = 13000 ms, which is 100 steps of 130 ms. The message boxes and
        // entering the scene take no time on this clock.
        QCOMPARE(z.fp.clock->now(), 13000);
        QCOMPARE(lab.oil->value(), 50);
        QCOMPARE(lab.petrol->value(), 100);
        QVERIFY(!lab.Timer1->isActive());
        QVERIFY(!lab.Panel1->isVisible());
        QVERIFY(!lab.Panel2->isVisible());
        QVERIFY(!lab.gonim->isVisible());
        QVERIFY(!lab.mainWindowLocked());
        // The run ends with the fuel recorded and the switch back at off. The can stays where it
        // is, now full, until the hero takes it.
        QCOMPARE(int(z.state().have_petrol), 1);
        QVERIFY(!lab.SwitchOn->isVisible());
        QVERIFY(lab.switchoff->isVisible());
        QVERIFY(lab.Can->isVisible());
        QCOMPARE(chimes(z), 1);

        // Ten more seconds would be 76 steps if the timer still ran, so the petrol gauge staying
        // at 100 and the messages at two show that the run ended once and for good.
        z.fp.clock->advance(10000);
        QCOMPARE(lab.petrol->value(), 100);
        QCOMPARE(z.messages().size(), 2);

        // The still has done its work.
        z.click("switchoff");
        QCOMPARE(z.lastMessage(), QString("Тебе больше не нужно включать нагревательный элемент"));
        QVERIFY(!lab.Timer1->isActive());
        QCOMPARE(int(z.state().cooler_x), 9);
    }

    void nothingReachesTheMainWindowWhileTheStillRuns()
    {
        Zelvo z;
        auto &lab = enter(z);
        makeReady(lab, z);
        z.select(ModeTake);
        z.click("switchoff");
        QVERIFY(lab.mainWindowLocked());
        // The point is kept because the same spot is clicked again after the run. The second click
        // gets an answer, which proves that it was the lock and not a wrong point that kept the
        // first one silent.
        const QPoint acid = lab.HCl->center();

        // These are mouse events sent to the widgets through Qt, so the lock has to stop them on
        // their way. The scene and the buttons around it both belong to the main window, and both
        // are tried.
        QTest::mouseClick(&lab, Qt::LeftButton, {}, acid);
        QTest::mouseClick(&lab, Qt::RightButton, {}, acid);
        QTest::mouseClick(z.game.MainForm->Look, Qt::LeftButton);
        // The one message is the text from switching on. The right click did not step the action,
        // and the Look button did not take effect or change its picture.
        QCOMPARE(z.messages().size(), 1);
        QCOMPARE(int(z.state().CursorMode), int(ModeTake));
        QCOMPARE(z.game.MainForm->Look->pictureName(), QString("eye"));

        // A window of its own, as a message box is, still takes clicks.
        QPushButton box(QStringLiteral("OK"));
        int pressed = 0;
        connect(&box, &QPushButton::clicked, [&] { ++pressed; });
        box.show();
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(pressed, 1);

        z.fp.clock->advance(13000);
        // With the lock gone, the same click on the acid and the same button work again, and no
        // earlier click was kept back to be delivered now.
        QVERIFY(!lab.mainWindowLocked());
        QTest::mouseClick(&lab, Qt::LeftButton, {}, acid);
        QCOMPARE(z.lastMessage(), QString("Нечего таскать с собой такую лохань, да ещё с агрессивным веществом!"));
        QTest::mouseClick(z.game.MainForm->Look, Qt::LeftButton);
        QCOMPARE(int(z.state().CursorMode), int(ModeLook));
    }

    void theFullCanGoesStraightIntoTheHand()
    {
        Zelvo z;
        auto &lab = enter(z);
        // The can's contents come from this value alone, so the test sets it and needs no
        // distillation. Without it, the same click says that an empty can is not needed.
        z.state().have_petrol = 1;
        z.state().cooler_x = 9;
        // The flags start with the values that would fail the checks below, so a click that opens
        // no message cannot pass.
        bool canWhileOpen = true, lampWhileOpen = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            canWhileOpen = lab.Can->isVisible();
            lampWhileOpen = z.game.MainForm->idea->isVisibleTo(z.game.MainForm);
        };
        z.select(ModeTake);
        z.click("Can");
        QCOMPARE(z.messages(), QStringList{"Ты забираешь канистру с топливом"});
        // Unlike the parts put on the still, the can has to vanish from the scene before the text
        // appears, for the hero already has it by then.
        QVERIFY(!canWhileOpen);
        QVERIFY(lampWhileOpen);
        QVERIFY(lampOff(z));
        QCOMPARE(chimes(z), 1);
        QVERIFY(!lab.Can->isVisible());
        QVERIFY(z.chum().item("picCan").isVisible());
        // The can goes into the case and into the hand in one step. The mode, the pointer and the
        // main window's button must all change together, or the next click would not match what
        // the player sees.
        QCOMPARE(int(z.state().CursorMode), int(ItemCan));
        QCOMPARE(lab.pointer(), 16);
        QCOMPARE(z.game.MainForm->Take->pictureName(), QString("hand"));

        // Where the can stood there is only floor.
        z.select(ModeLook);
        // A hidden part keeps its place but takes no clicks, so its centre now belongs to the
        // background. The answer is the general look of the room.
        z.clickAt(lab.Can->center());
        QCOMPARE(z.lastMessage(), QString("Ты находишься в заброшенной лаборатории. Наиболее выдающейся ее деталью является аппарат для перегонки"));
    }

    void theAcidCleansTheRustyKeyOnce()
    {
        Zelvo z;
        enter(z);
        auto &key = z.chum().item("picPodvalKey");
        key.show();
        // The copy keeps the picture as it is before the acid. QImage shares its data until one
        // side changes, so the copy stays rusty when the key gets a new picture.
        const QImage rusty = key.picture();
        QCOMPARE(rusty, z.chum().item("rustykey").picture());
        QList<bool> rustyWhileOpen;
        LampWatch lamp(z);
        // The watch was created first, so its hook can be copied and called from the new one, as
        // in mendingTheCooler.
        auto lampHook = z.fp.messages->whileOpen;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &m) {
            lampHook(m);
            rustyWhileOpen << (key.picture() == rusty);
        };
        z.select(ItemPodvalKey);
        z.click("HCl");
        QCOMPARE(z.messages(), (QStringList{
                                   "Ты погружаешь рабочую часть ключа в кислоту...",
                                   "...и ржавчина растворяется - ключ готов к работе!"}));
        // The first text sets the scene with the lamp off, and the lamp lights for the second. The
        // key still looks rusty behind both messages, so the picture changes after the second one
        // is closed.
        QCOMPARE(lamp.lit, (QList<bool>{false, true}));
        QCOMPARE(rustyWhileOpen, (QList<bool>{true, true}));
        QCOMPARE(chimes(z), 1);
        QCOMPARE(key.picture(), z.chum().item("hiddenKey").picture());
        QVERIFY(key.picture() != rusty);
        // The cleaned key is kept in the state as well as in the picture. The hero goes on holding
        // it, for the acid uses nothing up.
        QCOMPARE(int(z.state().key_rusty), 0);
        QCOMPARE(int(z.state().CursorMode), int(ItemPodvalKey));
        QVERIFY(key.isVisible());

        // The second dip must do nothing but warn: no chime, and the key stays as the first dip
        // left it.
        z.click("HCl");
        QCOMPARE(z.lastMessage(), QString("Хватит совать ключ в кислоту - совсем растворишь!"));
        QCOMPARE(chimes(z), 1);
        QCOMPARE(key.picture(), z.chum().item("hiddenKey").picture());
    }

    void walkingToTheCoolerAndTheCan_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<int>("heroLeft");
        // The hero ends past the target and not on it. Both results are what steps of 30 pixels
        // give: 284, 254, 224, 194 is the first at or below 220, and 284, 314, 344 the first at or
        // above 316.
        QTest::newRow("cooler, 220: back from 284") << "cooler" << 194;
        QTest::newRow("can, 316: on from 284") << "Can" << 344;
    }
    void walkingToTheCoolerAndTheCan()
    {
        QFETCH(QString, hotspot);
        QFETCH(int, heroLeft);
        Zelvo z;
        auto &lab = enter(z);
        // The start is set by hand so that the cooler lies to the left of the hero and the can to
        // the right. One test thus covers both directions.
        lab.worm->moveTo(284, 231);
        z.click(hotspot.toUtf8());
        QCOMPARE(lab.gotimer->interval(), 250);
        z.walkOut();
        QCOMPARE(lab.worm->left(), heroLeft);
        // Reaching the cooler or the can gives no text and does not leave the room; he simply
        // stands there.
        QVERIFY(z.messages().isEmpty());
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&lab));
    }

    // The laboratory's whole chain, played by clicks from the door outside.
    void fromTheDoorToTheFullCan()
    {
        Zelvo z;
        // The hero begins outside, so the way in is tested as well: the click on the door starts a
        // walk, and the scene changes once it is over.
        z.game.changeScene(z.game.scene(ScreenLabTree), {20, 219, "upright"});
        // These four are what the still needs from elsewhere. The can is not among them, as it
        // stands in the lab.
        for (const char *item : {"picScrew", "picScrewdriver", "picCork", "picTubing"}) z.chum().item(item).show();
        z.click("Lab");
        z.walkOut();
        auto &lab = *z.game.sceneAs<TLabForm>(ScreenLab);
        QCOMPARE(z.game.front(), static_cast<TSceneForm *>(&lab));

        // A row holds the action, the hotspot, the expected answer and the cooler's state after
        // the click. A null answer means that the text is not compared, since no random number is
        // scripted here and any refusal may come.
        const struct {
            int mode;
            const char *hotspot;
            const char *answer;
            int cooler_x;
        } steps[] = {
            {ModeTake, "switchoff", NotReady, 1},
            {ModeTake, "cooler", "Ты поправляешь половинку теплоотводного кожуха", 2},
            {ItemScrewdriver, "cooler", nullptr, 2}, // a random refusal
            {ItemScrew, "cooler", "Это удивительно, но винтик подошёл!", 4},
            {ItemScrewdriver, "cooler", "Ты укрепляешь винт - теперь теплоотводный кожух исправен!", 8},
            {ModeTake, "switchoff", NotReady, 8},
            {ItemCork, "bak", "За неимением ничего лучшего, ты затыкаешь бак пробкой", 8},
            {ModeTake, "switchoff", NotReady, 8},
            {ItemTubing, "cooler", "За неимением ничего лучшего, ты соединяешь бак с холодильником резиновым шлангом", 8},
            {ModeTake, "Can", "Тебе не нужна пустая канистра", 8},
            {ModeTake, "switchoff", "Ты включаешь нагревательный элемент и запускаешь перегонку", 9},
        };
        // The rows depend on each other and run in one game. The switch is tried before each
        // missing condition is met: with the broken cooler, with the cooler ready but no parts,
        // and with the cork alone.
        for (const auto &s : steps) {
            const int before = z.messages().size();
            z.select(s.mode);
            z.click(s.hotspot);
            // Every click here must give exactly one message. Two would mean that an action also
            // fell through to a refusal, none that it missed its hotspot.
            QCOMPARE(z.messages().size(), before + 1);
            if (s.answer) QCOMPARE(z.lastMessage(), QString::fromUtf8(s.answer));
            QCOMPARE(int(z.state().cooler_x), s.cooler_x);
        }
        z.fp.clock->advance(13000);
        QCOMPARE(z.lastMessage(), QString("Перегонка завершена. Ты отключаешь нагревательный элемент"));
        z.select(ModeTake);
        z.click("Can");
        QCOMPARE(z.lastMessage(), QString("Ты забираешь канистру с топливом"));

        // What a saved game would now hold.
        QCOMPARE(int(z.state().cooler_x), 9);
        QCOMPARE(int(z.state().have_petrol), 1);
        QVERIFY(lab.closedcork->isVisible());
        QVERIFY(lab.tubing->isVisible());
        QVERIFY(!lab.Can->isVisible());
        QCOMPARE(lab.cooler->picture(), z.game.Animation->picture("colderbolt"));
        // What was built into the still is gone from the case, while the tool and the filled can
        // stay. The name is passed along so that a failure tells which item was wrong.
        for (const char *gone : {"picScrew", "picCork", "picTubing"}) QVERIFY2(!z.chum().item(gone).isVisible(), gone);
        for (const char *kept : {"picScrewdriver", "picCan"}) QVERIFY2(z.chum().item(kept).isVisible(), kept);
        QCOMPARE(int(z.state().CursorMode), int(ItemCan));
    }

    void picturesAreDrawnWhenTheSceneIsFirstShown()
    {
        Zelvo z;
        // The lab is fetched without entering it, since showing the scene is what draws the
        // pictures. With enter here, the checks for empty pictures would come too late.
        auto &lab = *z.game.sceneAs<TLabForm>(ScreenLab);
        QVERIFY(lab[QStringLiteral("LabScreen")].picture().isNull());
        QVERIFY(lab.cooler->picture().isNull());
        // A restored game may set the cooler's picture before the lab is first seen.
        lab.cooler->setPicture(z.game.Animation->picture("colderbolt"));
        enter(z);
        QCOMPARE(lab[QStringLiteral("LabScreen")].picture().size(), QSize(510, 360));
        // The first showing fills in the pictures that are missing and must keep one that was
        // already set. Otherwise a restored game with a mended cooler would show the broken casing
        // again.
        QCOMPARE(lab.cooler->picture(), z.game.Animation->picture("colderbolt"));
        // clang-format off
        const struct { lim::ImageComponent *part; QSize size; } sprites[] = {
            {lab.tubing, {99, 43}}, {lab.Can, {72, 65}}, {lab.closedcork, {13, 7}},
            {lab.SwitchOn, {16, 24}}, {lab.HCl, {40, 50}}, {lab.cooler, {221, 131}},
        };
        // clang-format on
        for (const auto &s : sprites) {
            // The picture and the part's rectangle have the same size, so the sprite is drawn
            // unscaled and its clickable area matches what is seen.
            QCOMPARE(s.part->picture().size(), s.size);
            QCOMPARE(s.part->rect().size(), s.size);
            // The bottom left pixel must be transparent so that the room shows through there; for
            // the hose of 99 by 43 that is the pixel (0, 42). A failure names the part.
            QVERIFY2(qAlpha(s.part->picture().pixel(0, s.size.height() - 1)) == 0, qPrintable(s.part->name()));
        }
        // The cooler changes between these three pictures while its place stays the same, so they
        // must share one size or the still would seem to jump or be cut off.
        for (const char *state : {"cooler", "colderhole", "colderbolt"})
            QCOMPARE(z.game.Animation->picture(state).size(), QSize(221, 131));
    }
};

QTEST_MAIN(LabTest)
#include "zelvo_lab.moc"
