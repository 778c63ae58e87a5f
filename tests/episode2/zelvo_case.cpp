// The case: looking, taking, putting back, using one item on another, closing
// into a scene, and the hidden "CHEAT" button.

#include "ZelvoFixture.h"

#include "scene/IconButton.h"

#include "SaveGameFile.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ep2;

Q_DECLARE_METATYPE(std::uint8_t)

namespace {

// The fallback answer, expected for a pair without a text of its own, including pairs that are
// answered only the other way round.
const QString Wrong = QStringLiteral("Эти вещи вместе не работают");

// "boot_cut=1 key_rusty=0" sets those flags.
void setFlags(GameState &s, const QString &flags)
{
    // clang-format off
    static const QHash<QString, std::uint8_t GameState::*> names = {
        {"boot_cut", &GameState::boot_cut}, {"key_rusty", &GameState::key_rusty},
        {"bk_powder", &GameState::bk_powder}, {"bk_leaves", &GameState::bk_leaves},
        {"bk_milk", &GameState::bk_milk}, {"boot_thrown", &GameState::boot_thrown},
    };
    // clang-format on
    for (const QString &f : flags.split(' ', Qt::SkipEmptyParts)) {
        // Each word is split at its equals sign: "bk_milk=1" gives the name bk_milk and the value
        // 1, and the table turns the name into a pointer to that member of GameState. An empty
        // string gives no words and changes nothing.
        const QStringList kv = f.split('=');
        // Stops at a misspelt name, for which value() would return a null member pointer. The
        // check leaves only this helper; the calling test runs on, already marked as failed.
        QVERIFY2(names.contains(kv[0]), qPrintable(kv[0]));
        s.*names.value(kv[0]) = std::uint8_t(kv[1].toInt());
    }
}

// Lists what the case shows, in the order of the canvas's components, not in the order the things
// were collected. Expected lists must follow that order unless both sides are sorted. The lining
// is left out because it is background and not a thing.
QStringList visibleItems(const TChumodan &c)
{
    QStringList out;
    for (const auto &comp : c.canvas()->components())
        if (comp->isVisible() && comp->name() != QLatin1String("lining")) out << comp->name();
    return out;
}

} // namespace

// The tests of opening and closing run the case through whileModal, as a player would; the others
// work on its contents directly without opening the window. That is why widget checks here use
// isHidden(), which reads the widget's own setting, where isVisible() would be false inside a
// window that is not shown.
class CaseTest : public QObject {
    Q_OBJECT
private slots:
    void lookTexts_data();
    void lookTexts();
    void cupContents_data();
    void cupContents();
    void combinations_data();
    void combinations();
    void otherAnswers_data();
    void otherAnswers();
    void successSignal_data();
    void successSignal();
    void aLoadedLaceTiedToTheMagnetIsSavedSo();
    void aLoadedGameCarriesEachThingOnce_data();
    void aLoadedGameCarriesEachThingOnce();
    void takeAndPutBack();
    void closing_data();
    void closing();
    void openingPutsTheHandBack();
    void middleClickOpensTheCase();
    void windowCloseActsAsTheCloseIcon();
    void cheatShortcut();
    void cheatButton();
};

void CaseTest::lookTexts_data()
{
    // Each row names the picture to look at, the flags to set first and the text expected. The
    // boot, the key and the holed coconut appear twice because their text depends on a flag.
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("knife") << "picKnife" << "" << "Бандитский (милицейский после экспроприации) раскладной нож";
    QTest::newRow("boot whole") << "picBoot" << "boot_cut=0"
        << "Ботинок. Внутри ничего интересного. Подошва - в чём-то неинтересном. Единственная его интересная деталь - длинный и прочный шнурок";
    QTest::newRow("boot cut") << "picBoot" << "boot_cut=1" << "Ботинок. Внутри ничего интересного. Подошва - в чём-то неинтересном";
    QTest::newRow("lace") << "picRope" << "" << "Это шнурок, жестоко отрезанный тобой от ботинка";
    QTest::newRow("magnet") << "picMagnet" << "" << "Это постоянный магнит. Он не похож на женщину, потому что его магнетизм постоянен";
    QTest::newRow("screw") << "picScrew" << ""
        << "Это винт. При правильном применении - крепёжная деталь. При неправильном - всё от метательного снаряда до средства от поноса";
    QTest::newRow("key rusty") << "picPodvalKey" << "key_rusty=1" << "Старый ржавый ключ. Ты надеешься, что он ещё может открыть свой замок";
    QTest::newRow("key clean") << "picPodvalKey" << "key_rusty=0" << "После обработки кислотой шансы открыть замок этим ключом резко увеличились";
    QTest::newRow("pouch") << "picSack" << "" << "Мешочек с очень крепким табаком-самосадом. Но ты не куришь и этим гордишься";
    QTest::newRow("beer") << "picBeer" << "" << "Пыво - от англ. beer";
    QTest::newRow("cork") << "picCork" << "" << "Сформованный кусочек коры пробкового дуба называется ПРОБКОЙ.\n(наверное, ты это знал)";
    QTest::newRow("cup empty") << "picBeaker" << "" << "Стакан имеет форму стаканоида. Или наоборот?";
    QTest::newRow("leaves") << "picLeaves" << "" << "Листья хинного дерева";
    QTest::newRow("coconut") << "picCoconut" << "" << "Это орех. Похоже, кокосовый. Содержимое недоступно";
    QTest::newRow("screwdriver") << "picScrewdriver" << ""
        << "Это отвертка. Она предназначена для ввинчивания и вывинчивания того, что можно ввинчивать и вывинчивать, хотя, в принципе, ею можно ковырять где угодно (ага, и там, где ты подумал, тоже)";
    QTest::newRow("hose") << "picTubing" << "" << "Интересно, почему резиновый шланг иногда называют кишкой? Разве у них внутри одинаково?";
    QTest::newRow("hook") << "picAnchor" << ""
        << "Это кошка (якорёк) на верёвочке. Таким приспособлением пользуются ниндзя. Иногда для перелезания через стены. Иногда вместо харакири...";
    QTest::newRow("can") << "picCan" << "" << "Канистра того, что можно назвать не иначе как топливом";
    QTest::newRow("boat key") << "picBoatKey" << "" << "Ключ от замка зажигания подаренной тебе моторной лодки";
    QTest::newRow("magnet on lace") << "picRopMagnet" << "" << "Это магнит на верёвочке. Или верёвочка на магните";
    // One flag serves two things: bk_milk is 0 while the milk is still in the coconut and 1 once
    // it is in the cup. The same value therefore empties this text and adds a line to the cup's.
    QTest::newRow("holed coconut, milk in it") << "PicHoleCoconut" << "bk_milk=0"
        << "Это орех. Похоже, кокосовый. Теперь с дырочками, поэтому содержимое доступно";
    QTest::newRow("holed coconut, emptied") << "PicHoleCoconut" << "bk_milk=1"
        << "Это орех. Стопудово, кокосовый. Но кокосового молока в нём больше нет";
    // clang-format on
}

void CaseTest::lookTexts()
{
    QFETCH(QString, picture);
    QFETCH(QString, flags);
    QFETCH(QString, text);
    Zelvo z;
    // The flags are set straight on the game's state, so the text has to be chosen at the moment
    // of the click and not when the picture is shown.
    setFlags(z.state(), flags);
    z.chum().item(picture).show();
    z.chum().Look->click();
    // Looking is a mode and not a single action: the button sets it together with the pointer, and
    // it must still be set after the item has been clicked.
    QCOMPARE(z.state().CursorMode, ModeLook);
    QCOMPARE(z.chum().pointer(), int(PointerEye));
    z.clickItem(picture);
    QCOMPARE(z.messages(), QStringList{text});
    QCOMPARE(z.state().CursorMode, ModeLook); // looking changes nothing
}

void CaseTest::cupContents_data()
{
    // Three flags give eight combinations, and the rows cover all of them. With none set the cup
    // gives its ordinary text; otherwise a heading is followed by one line for each ingredient.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("nothing") << "" << "Стакан имеет форму стаканоида. Или наоборот?";
    QTest::newRow("pollen") << "bk_powder=1" << "В стакане:\nпыльца белой лилии\n";
    QTest::newRow("juice") << "bk_leaves=1" << "В стакане:\nсок листьев хинного дерева\n";
    QTest::newRow("milk") << "bk_milk=1" << "В стакане:\nкокосовое молоко\n";
    QTest::newRow("pollen, juice") << "bk_powder=1 bk_leaves=1" << "В стакане:\nпыльца белой лилии\nсок листьев хинного дерева\n";
    // The lines keep a fixed order, pollen, juice, milk, so a missing middle one simply drops out:
    // pollen and milk give the heading and two lines.
    QTest::newRow("pollen, milk") << "bk_powder=1 bk_milk=1" << "В стакане:\nпыльца белой лилии\nкокосовое молоко\n";
    QTest::newRow("juice, milk") << "bk_leaves=1 bk_milk=1" << "В стакане:\nсок листьев хинного дерева\nкокосовое молоко\n";
    // Only the full set adds the closing line that the medicine is ready; any two ingredients end
    // after their own lines.
    QTest::newRow("all three") << "bk_powder=1 bk_leaves=1 bk_milk=1"
        << "В стакане:\nпыльца белой лилии\nсок листьев хинного дерева\nкокосовое молоко\nЛЕКАРСТВО ГОТОВО!";
    // clang-format on
}

void CaseTest::cupContents()
{
    QFETCH(QString, flags);
    QFETCH(QString, text);
    Zelvo z;
    setFlags(z.state(), flags);
    z.chum().item("picBeaker").show();
    z.chum().LookClick();
    z.clickItem("picBeaker");
    QCOMPARE(z.lastMessage(), text);
}

void CaseTest::combinations_data()
{
    // `hand` is the cursor mode expected once `handPicture` has been clicked, and `picture` is
    // what it is then used on. The pairs are listed both ways round, because the text and the
    // result must be the same whichever item is held.
    QTest::addColumn<int>("hand");
    QTest::addColumn<QString>("handPicture");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("owned"); // visible before
    QTest::addColumn<QString>("text");
    // The knife stands in each of these lists, even where it takes no part, because a new game's
    // case already holds it.
    QTest::addColumn<QStringList>("visibleAfter");
    QTest::addColumn<QString>("flagsAfter");
    QTest::addColumn<bool>("staysInHand");

    const QString cut = "Ножиком ты аккуратно отрезаешь довольно длинный кусок шнурка. Теперь у тебя есть верёвочка";
    // clang-format off
    QTest::newRow("knife on boot") << int(ItemKnife) << "picKnife" << "picBoot" << QStringList{"picKnife", "picBoot"} << cut
                                   << QStringList{"picKnife", "picBoot", "picRope"} << "boot_cut=1" << true;
    // Neither the boot nor the knife is used up, so whichever one is held stays in the hand, and
    // the lace appears as a third thing.
    QTest::newRow("boot on knife") << int(ItemBoot) << "picBoot" << "picKnife" << QStringList{"picKnife", "picBoot"} << cut
                                   << QStringList{"picKnife", "picBoot", "picRope"} << "boot_cut=1" << true;

    const QString tie = "Привязав магнит на верёвочку, ты почти что сконструировал миноискатель. Ох, и тяжела же милицейская работа!";
    // The lace comes from the boot: tied, it is the cut lace, even from a case that lacked the flag.
    QTest::newRow("lace on magnet") << int(ItemRope) << "picRope" << "picMagnet" << QStringList{"picKnife", "picRope", "picMagnet"} << tie
                                    << QStringList{"picKnife", "picRopMagnet"} << "boot_cut=1" << false;
    // Both parts vanish and one joined picture takes their place. Whatever was in the hand no
    // longer exists, so the hand has to go back to plain taking.
    QTest::newRow("magnet on lace") << int(ItemMagnet) << "picMagnet" << "picRope" << QStringList{"picKnife", "picRope", "picMagnet"} << tie
                                    << QStringList{"picKnife", "picRopMagnet"} << "boot_cut=1" << false;

    const QString juice = "Ты аккуратно выжимаешь сок из листиков в стакан";
    QTest::newRow("leaves into cup") << int(ItemLeaves) << "picLeaves" << "picBeaker" << QStringList{"picKnife", "picBeaker", "picLeaves"} << juice
                                     << QStringList{"picKnife", "picBeaker"} << "bk_leaves=1" << false;
    // The leaves are used up but the cup remains. The hand is emptied all the same, even in this
    // row, where it held the cup.
    QTest::newRow("cup onto leaves") << int(ItemBeaker) << "picBeaker" << "picLeaves" << QStringList{"picKnife", "picBeaker", "picLeaves"} << juice
                                     << QStringList{"picKnife", "picBeaker"} << "bk_leaves=1" << false;

    const QString milk = "Ты аккуратно выливаешь кокосовое молоко в стакан";
    // Nothing disappears here: the coconut stays in the case and only bk_milk records that it is
    // empty. The hand is still emptied, whichever of the two it held.
    QTest::newRow("coconut into cup") << int(ItemHoleCoconut) << "PicHoleCoconut" << "picBeaker" << QStringList{"picKnife", "picBeaker", "PicHoleCoconut"}
                                      << milk << QStringList{"picKnife", "picBeaker", "PicHoleCoconut"} << "bk_milk=1" << false;
    QTest::newRow("cup onto coconut") << int(ItemBeaker) << "picBeaker" << "PicHoleCoconut" << QStringList{"picKnife", "picBeaker", "PicHoleCoconut"}
                                      << milk << QStringList{"picKnife", "picBeaker", "PicHoleCoconut"} << "bk_milk=1" << false;

    const QString holes = "Неплохо зная физику, ты проделываешь ДВЕ дырочки в кокосе. Теперь его содержимое доступно";
    // Holing the coconut swaps its picture for PicHoleCoconut and sets boot_thrown, which is the
    // flag this pair changes whatever its name suggests. The screwdriver survives and stays in the
    // hand; in the next row the hand held the whole coconut, which is gone, so it is emptied.
    QTest::newRow("screwdriver into coconut") << int(ItemScrewdriver) << "picScrewdriver" << "picCoconut" << QStringList{"picKnife", "picCoconut", "picScrewdriver"}
                                              << holes << QStringList{"picKnife", "picScrewdriver", "PicHoleCoconut"} << "boot_thrown=1" << true;
    QTest::newRow("coconut onto screwdriver") << int(ItemCoconut) << "picCoconut" << "picScrewdriver" << QStringList{"picKnife", "picCoconut", "picScrewdriver"}
                                              << holes << QStringList{"picKnife", "picScrewdriver", "PicHoleCoconut"} << "boot_thrown=1" << false;
    // clang-format on
}

void CaseTest::combinations()
{
    QFETCH(int, hand);
    QFETCH(QString, handPicture);
    QFETCH(QString, picture);
    QFETCH(QStringList, owned);
    QFETCH(QString, text);
    QFETCH(QStringList, visibleAfter);
    QFETCH(QString, flagsAfter);
    QFETCH(bool, staysInHand);

    Zelvo z;
    for (const QString &p : owned) z.chum().item(p).show();
    // Take mode comes first, because it is in this mode that clicking a picture puts it into the
    // hand. The cursor mode then becomes the item's own number and the pointer its picture.
    z.chum().TakeClick();
    z.clickItem(handPicture); // taken into the hand as a player does
    QCOMPARE(int(z.state().CursorMode), hand);
    const int handPointer = z.chum().pointer();
    QCOMPARE(handPointer, itemPointer(hand));

    z.clickItem(picture);
    QCOMPARE(z.messages(), QStringList{text});
    QCOMPARE(visibleItems(z.chum()), visibleAfter);
    // Begins with default flags and sets the one the row names. Comparing all four then shows both
    // that the right one changed and that the other three did not: for the knife on the boot,
    // boot_cut is 1 and the rest keep their defaults.
    GameState expected;
    setFlags(expected, flagsAfter);
    QCOMPARE(z.state().boot_cut, expected.boot_cut);
    QCOMPARE(z.state().bk_leaves, expected.bk_leaves);
    QCOMPARE(z.state().bk_milk, expected.bk_milk);
    QCOMPARE(z.state().boot_thrown, expected.boot_thrown);
    if (staysInHand) {
        QCOMPARE(int(z.state().CursorMode), hand);
        QCOMPARE(z.chum().pointer(), handPointer);
    } else {
        // An emptied hand means take mode with its own pointer, so the player can pick up the next
        // thing at once.
        QCOMPARE(z.state().CursorMode, ModeTake);
        QCOMPARE(z.chum().pointer(), int(PointerTake));
    }
}

void CaseTest::otherAnswers_data()
{
    QTest::addColumn<int>("hand");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("text");

    // Pairs that once worked answer without changing anything.
    // clang-format off
    QTest::newRow("cutting the boot again") << int(ItemKnife) << "picBoot" << "boot_cut=1" << "Хорош резать ботинок!";
    QTest::newRow("boot onto knife again") << int(ItemBoot) << "picKnife" << "boot_cut=1" << "Хорош резать ботинок!";
    QTest::newRow("milk poured already") << int(ItemBeaker) << "PicHoleCoconut" << "bk_milk=1" << "В кокосе больше нет молока";
    QTest::newRow("empty coconut into cup") << int(ItemHoleCoconut) << "picBeaker" << "bk_milk=1" << "В кокосе больше нет молока";

    // Answers that depend on the key.
    QTest::newRow("rusty key on knife") << int(ItemPodvalKey) << "picKnife" << "key_rusty=1"
        << "Ты пытаешься соскрести ножом ржавчину, но быстро бросаешь это безнадёжное занятие";
    QTest::newRow("clean key on knife") << int(ItemPodvalKey) << "picKnife" << "key_rusty=0" << "Ключ уже не нуждается в очистке";
    // The answer depends on the direction as well as on the rust: with the key in the hand the
    // text names the screwdriver, and here it does not.
    QTest::newRow("screwdriver on rusty key") << int(ItemScrewdriver) << "picPodvalKey" << "key_rusty=1"
        << "Ты пытаешься соскрести ржавчину, но быстро бросаешь это безнадёжное занятие";
    QTest::newRow("rusty key on screwdriver") << int(ItemPodvalKey) << "picScrewdriver" << "key_rusty=1"
        << "Ты пытаешься соскрести отвёрткой ржавчину, но быстро бросаешь это безнадёжное занятие";
    QTest::newRow("clean key on screwdriver") << int(ItemPodvalKey) << "picScrewdriver" << "key_rusty=0" << "Ключ уже не нуждается в очистке";

    // A sample of the fixed answers.
    QTest::newRow("lace on knife") << int(ItemRope) << "picKnife" << ""
        << "Решив поначалу нарезать шнурок на 65536 частей, ты в последний момент почему-то передумываешь";
    QTest::newRow("magnet on lace on knife") << int(ItemRopMagnet) << "picKnife" << ""
        << "Лезвие ножа притягивается к магниту. Скорее всего, потому что оно железное";
    QTest::newRow("lace in cup") << int(ItemRope) << "picBeaker" << "" << "\"Шнурки в стакане\"! Еще чего придумаешь? Не порть стакан";
    QTest::newRow("magnet on lace to the key") << int(ItemRopMagnet) << "picPodvalKey" << "" << "Ключ ритягивается к магниту";
    QTest::newRow("cork on beer") << int(ItemCork) << "picBeer" << ""
        << "Бутылка пивная, а пробка - винная! Ты долго соображаешь, как же они оказались рядом, но потом поимаешь, что помойка, где ты всё это нашел, является\n"
           "ЛИНЕЙНО СВЯЗНЫМ ПЕРЕСЕЧЕНИЕМ ДИСКРЕТНО ОБРАЗОВАННЫХ МНОЖЕСТВ!\n(не стоит так сильно задумываться!)";
    QTest::newRow("beer on cork") << int(ItemBeer) << "picCork" << ""
        << "Бутылка пивная, а пробка - винная! Ты долго соображаешь, как же они оказались рядом, но потом поимаешь, что помойка, где ты всё это нашел, является\n"
           "ЛИНЕЙНО СВЯЗНЫМ ПЕРЕСЕЧЕНИЕМ ДИСКРЕТНО ОБРАЗОВАННЫХ МНОЖЕСТВ!\n(не стоит так сильно задумываться!)";
    QTest::newRow("pouch on leaves") << int(ItemSack) << "picLeaves" << "" << "Не смешивай вредное с полезным - будет бесполезное";
    QTest::newRow("holed coconut on hose") << int(ItemHoleCoconut) << "picTubing" << ""
        << "Если вставить шланг в одну из дырочек и сильно дунуть в него, можно устроить неплохой фонтан из кокосового молока";
    QTest::newRow("knife on holed coconut") << int(ItemKnife) << "PicHoleCoconut" << "" << "Больше незачем ковырять орех";
    QTest::newRow("magnet on hook") << int(ItemMagnet) << "picAnchor" << "" << "Кошка притягивается к магниту, а верёвка - нет. Это подозрительно";
    QTest::newRow("magnet on lace to boat key") << int(ItemRopMagnet) << "picBoatKey" << ""
        << "Пластиковая часть ключа не притягивается к магниту. Это нормально";

    // Pairs nobody wrote an answer for; some only one way round.
    QTest::newRow("screw on magnet") << int(ItemScrew) << "picMagnet" << "" << "Винт притягивается к магниту. Скорее всего потому, что он железный";
    QTest::newRow("magnet on screw") << int(ItemMagnet) << "picScrew" << "" << Wrong;
    QTest::newRow("plain magnet to boat key") << int(ItemMagnet) << "picBoatKey" << "" << Wrong;
    QTest::newRow("anything on the can") << int(ItemKnife) << "picCan" << "" << Wrong;
    QTest::newRow("can on knife") << int(ItemCan) << "picKnife" << "" << Wrong;
    QTest::newRow("screwdriver on cup") << int(ItemScrewdriver) << "picBeaker" << "" << Wrong;
    QTest::newRow("screwdriver on holed coconut") << int(ItemScrewdriver) << "PicHoleCoconut" << "" << "Больше незачем ковырять орех";
    QTest::newRow("coconut on boot") << int(ItemCoconut) << "picBoot" << "" << "Ударяя ботинком по кокосу, ты не добиваешься успеха, несмотря на оригинальный шумовой эффект";
    // clang-format on
}

void CaseTest::otherAnswers()
{
    QFETCH(int, hand);
    QFETCH(QString, picture);
    QFETCH(QString, flags);
    QFETCH(QString, text);

    Zelvo z;
    setFlags(z.state(), flags);
    z.chum().item(picture).show();
    const QStringList before = visibleItems(z.chum());
    // A copy and not a reference, so it keeps the flags as they were before the click.
    const GameState flagsBefore = z.state();
    // The item is put into the hand through the mode alone. Only the target is shown in the case,
    // so a row does not need the held item's picture to be visible.
    z.state().CursorMode = std::uint8_t(hand);
    bool lampLit = false;
    // Runs while the message is open, the only moment at which a lit lamp could be noticed; by the
    // time clickItem returns, the message has been closed.
    z.fp.messages->whileOpen = [&](const auto &) { lampLit = !z.chum().Lamp->isHidden(); };

    z.clickItem(picture);
    QCOMPARE(z.messages(), QStringList{text});
    QVERIFY(!lampLit);
    // The lamp and this sound belong to a combination that works. A mere answer must give neither,
    // nor change the case, these flags or the hand.
    QCOMPARE(z.verno().plays, 0);
    QCOMPARE(visibleItems(z.chum()), before);
    QCOMPARE(z.state().boot_cut, flagsBefore.boot_cut);
    QCOMPARE(z.state().bk_milk, flagsBefore.bk_milk);
    QCOMPARE(int(z.state().CursorMode), hand); // the item stays in the hand
}

void CaseTest::successSignal_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

void CaseTest::successSignal()
{
    QFETCH(bool, soundOn);
    Zelvo z;
    // Switching the sounds off must silence the signal only; the lamp is expected to light in both
    // rows.
    if (!soundOn) z.game.soundpanel->sounds->setChecked(false);
    z.chum().item("picBoot").show();
    z.state().CursorMode = ItemKnife;
    // Both flags start at the value that fails the test, so a message that never opened cannot
    // pass for success.
    bool lampLit = false;
    bool ropeYet = true;
    z.fp.messages->whileOpen = [&](const auto &) {
        lampLit = !z.chum().Lamp->isHidden();
        ropeYet = z.chum().item("picRope").isVisible();
    };
    z.clickItem("picBoot");
    QVERIFY(lampLit);
    QVERIFY(!ropeYet); // the change comes after the text
    // The lamp is on only as long as the text is shown.
    QVERIFY(z.chum().Lamp->isHidden());
    QCOMPARE(z.verno().plays, soundOn ? 1 : 0);
}

void CaseTest::aLoadedLaceTiedToTheMagnetIsSavedSo()
{
    // A file with the lace and the magnet in the case but the boot never cut,
    // which play never writes, loads as it says; the magnet tied to the lace
    // then is saved as tied, and comes back so, not lost with the lace.
    QTemporaryDir dir;
    // Takes the lines of a fresh game from a temporary that is gone at the end of the statement;
    // the list is a copy and outlives it. Only the lines changed below differ from a valid new
    // game.
    QStringList lines = Zelvo().saver().gameLines().all();
    lines[7] = lines[8] = "1"; // the lace, the magnet
    lines[50] = "0";           // not on the shore any more
    const QString path = dir.filePath("lace.wsg");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(lim::wsg::encodeLines(lim::wsg::Lines(lines))) > 0);
    f.close();
    Zelvo z;
    QVERIFY(!z.load(path));
    // Loading must not correct the odd file: the flag stays 0 although the lace is in the case. It
    // is the tying further down that sets it.
    QCOMPARE(z.state().boot_cut, std::uint8_t(0));
    z.chum().TakeClick();
    z.clickItem("picRope");
    z.clickItem("picMagnet");
    QCOMPARE(z.state().boot_cut, std::uint8_t(1));
    const lim::wsg::Lines saved = z.saver().gameLines();
    QVERIFY(!saved.flag(7) && !saved.flag(8) && saved.flag(27));
    Zelvo again;
    // Loads the first file once more, so this game starts with a separate lace and magnet. The
    // second load must then remove both as well as show the joined picture, and a leftover from
    // the first would appear in the list.
    QVERIFY(!again.load(path) && again.messages().isEmpty());
    QFile g(path);
    QVERIFY(g.open(QIODevice::WriteOnly) && g.write(lim::wsg::encodeLines(saved)) > 0);
    g.close();
    QVERIFY(!again.load(path));
    QCOMPARE(visibleItems(again.chum()), (QStringList{"picKnife", "picRopMagnet"}));
}

void CaseTest::aLoadedGameCarriesEachThingOnce_data()
{
    QTest::addColumn<QString>("scene");
    // The lines to set to 1 on top of a new game. An empty list is the ordinary case, in which the
    // thing is only on its scene.
    QTest::addColumn<QList<int>>("setLines");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("carried");
    // Lines: 7 the lace, 8 the magnet, 16 a coconut, 27 the boot cut, 33 the
    // coconut holed, 41 the coconut on the palm, 50 the magnet on the shore.
    // clang-format off
    QTest::newRow("a new game's magnet") << "ek_Sea" << QList<int>{} << "magnet" << QStringList{"picKnife", "picMagnet"};
    QTest::newRow("a new game's coconut") << "ek_Palm" << QList<int>{} << "coconut" << QStringList{"picKnife", "picCoconut"};
    QTest::newRow("the magnet on its lace, and one on the shore") << "ek_Sea" << QList<int>{27} << "magnet"
        << QStringList{"picKnife", "picRopMagnet"};
    QTest::newRow("a coconut, and one on the palm") << "ek_Palm" << QList<int>{16} << "coconut" << QStringList{"picKnife", "picCoconut"};
    QTest::newRow("a holed coconut, and one on the palm") << "ek_Palm" << QList<int>{16, 33} << "coconut"
        << QStringList{"PicHoleCoconut", "picKnife"};
    QTest::newRow("the coconut holed while it hangs") << "ek_Palm" << QList<int>{33} << "coconut"
        << QStringList{"PicHoleCoconut", "picKnife"};
    // clang-format on
}

void CaseTest::aLoadedGameCarriesEachThingOnce()
{
    // Files that play never writes, with a thing both on its scene and in the
    // case, load as they say; taking the scene's one then leaves one in the
    // case, in the form a restore would show it in.
    QFETCH(QString, scene);
    QFETCH(QList<int>, setLines);
    QFETCH(QString, taken);
    QFETCH(QStringList, carried);
    QTemporaryDir dir;
    QStringList lines = Zelvo().saver().gameLines().all();
    lines[0] = scene;
    // Changing the scene calls for a place for the hero there too: the new game's 200, 203 is
    // where he stands at the palm.
    if (scene == "ek_Sea") lines[1] = "308", lines[2] = "187";
    for (int line : setLines) lines[line] = "1";
    const QString path = dir.filePath("twice.wsg");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(lim::wsg::encodeLines(lim::wsg::Lines(lines))) > 0);
    f.close();
    Zelvo z;
    QVERIFY(!z.load(path));
    QVERIFY(z.messages().isEmpty());
    // Makes sure the thing really is on its scene after the load; otherwise the click below would
    // take nothing, and a case that was right from the start would pass.
    QVERIFY(z.part(taken.toUtf8()).isVisible());
    z.select(ModeTake);
    z.click(taken.toUtf8());
    QVERIFY(!z.part(taken.toUtf8()).isVisible());
    QStringList got = visibleItems(z.chum());
    // Sorting both sides makes the order of the canvas irrelevant. The comparison is
    // case-sensitive, so PicHoleCoconut with its capital P comes before picKnife.
    got.sort();
    carried.sort();
    QCOMPARE(got, carried);
}

void CaseTest::takeAndPutBack()
{
    Zelvo z;
    z.chum().item("picCoconut").show();
    // Follows one hand through three kinds of click: on a thing while the hand is empty, on the
    // same thing again, and on a different one.
    z.chum().TakeClick();
    z.clickItem("picKnife");
    QCOMPARE(z.state().CursorMode, ItemKnife);
    QCOMPARE(z.chum().pointer(), 20);
    z.clickItem("picKnife"); // the same item: back into the case
    QCOMPARE(z.state().CursorMode, ModeTake);
    QCOMPARE(z.chum().pointer(), int(PointerTake));
    z.clickItem("picCoconut");
    QCOMPARE(z.state().CursorMode, ItemCoconut);
    QCOMPARE(z.chum().pointer(), 17);
    z.clickItem("picKnife"); // another item: the pair is tried
    QCOMPARE(z.lastMessage(), "Лезвие ножа слишком гибкое, чтобы пробить скорлупу кокоса");
    // The failed attempt gives its text and leaves the coconut in the hand, so another thing can
    // be tried straight away.
    QCOMPARE(z.state().CursorMode, ItemCoconut);
    QVERIFY(z.messages().size() == 1);
    // A press that hits no picture must neither try a pair nor empty the hand: the count stays at
    // one message and the mode stays ItemCoconut.
    z.chum().canvas()->press(QPoint(440, 370)); // between the items: nothing
    QCOMPARE(z.messages().size(), 1);
    QCOMPARE(z.state().CursorMode, ItemCoconut);
}

void CaseTest::closing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("cursorMode");
    QTest::addColumn<int>("scenePointer");
    // A leading x marks the icon of the active mode. With an item in the hand none of the four is
    // active, so the last two rows have no x at all.
    QTest::addColumn<QStringList>("icons"); // Norml, Look, Take, Talk
    QTest::newRow("take") << "take" << int(ModeTake) << int(PointerTake) << QStringList{"go", "eye", "xhand", "ques"};
    QTest::newRow("look") << "look" << int(ModeLook) << int(PointerEye) << QStringList{"go", "xeye", "hand", "ques"};
    QTest::newRow("knife in hand") << "picKnife" << int(ItemKnife) << 20 << QStringList{"go", "eye", "hand", "ques"};
    QTest::newRow("hook in hand") << "picAnchor" << int(ItemAnchor) << 11 << QStringList{"go", "eye", "hand", "ques"};
}

void CaseTest::closing()
{
    QFETCH(QString, mode);
    QFETCH(int, cursorMode);
    QFETCH(int, scenePointer);
    QFETCH(QStringList, icons);

    Zelvo z;
    z.chum().item("picAnchor").show();
    TMainForm &main = *z.game.MainForm;
    // The starting point: walking is active, so the icons compared at the end must have changed
    // through the case.
    QCOMPARE(main.Norml->pictureName(), "xgo"); // the game starts walking
    // clang-format off
    QWidget *opened = z.whileModal([&] { main.Use->click(); }, [&](QWidget *) {
        // "take" needs no click of its own, since the case opens in take mode. Any other word is
        // the name of a picture to pick up.
        if (mode == "look") z.chum().Look->click();
        else if (mode != "take") z.clickItem(mode);
        // The callback has to end by closing the case: the click on Use is waiting in the modal
        // window and returns only after that.
        z.chum().OkImage->click();
    });
    // clang-format on
    QCOMPARE(opened, &z.chum());
    QVERIFY(z.chum().isHidden());
    // What was chosen in the case has to arrive in three places: the mode in the game state, the
    // pointer over the scene and the four icons of the main window.
    QCOMPARE(int(z.state().CursorMode), cursorMode);
    QCOMPARE(z.game.front()->pointer(), scenePointer);
    QCOMPARE((QStringList{main.Norml->pictureName(), main.Look->pictureName(), main.Take->pictureName(), main.Talk->pictureName()}), icons);
}

void CaseTest::openingPutsTheHandBack()
{
    Zelvo z;
    z.state().CursorMode = ItemKnife; // carried out of the case earlier
    // Neither value is a mode or a pointer the test expects, so a callback that never ran would
    // fail the comparisons.
    int modeInside = -1, pointerInside = -1;
    // clang-format off
    z.whileModal([&] { z.game.MainForm->UseClick(); }, [&](QWidget *) {
        // Read before the case closes, because the test is about what opening does; the last
        // comparison then shows that closing does not bring the knife back.
        modeInside = z.state().CursorMode;
        pointerInside = z.chum().pointer();
        z.chum().OkImageClick();
    });
    // clang-format on
    QCOMPARE(modeInside, int(ModeTake));
    QCOMPARE(pointerInside, int(PointerTake));
    QCOMPARE(z.state().CursorMode, ModeTake);
}

void CaseTest::middleClickOpensTheCase()
{
    Zelvo z;
    TSceneForm &palm = *z.game.front();
    // A middle press in the scene opens the same window as the Use button, and it must not also
    // count as a click on whatever lies at that point.
    QWidget *opened = z.whileModal([&] { palm.press(QPoint(100, 300), Qt::MiddleButton); },
                                   [&](QWidget *) { z.chum().OkImageClick(); });
    QCOMPARE(opened, &z.chum());
    QVERIFY(z.messages().isEmpty());
}

void CaseTest::windowCloseActsAsTheCloseIcon()
{
    Zelvo z;
    bool stillOpenAfterEsc = false;
    // clang-format off
    z.whileModal([&] { z.game.MainForm->UseClick(); }, [&](QWidget *w) {
        // Chooses a mode other than the take mode the case opens in, so the checks at the end can
        // tell that closing passed the choice on.
        z.chum().LookClick();
        // A Qt dialog normally closes on Escape. Here the key must do nothing, and the result is
        // noted at once because the window is closed two lines later.
        QTest::keyClick(w, Qt::Key_Escape);   // no cancel button in the case
        stillOpenAfterEsc = w->isVisible();
        w->close();                            // the window manager's close
    });
    // clang-format on
    QVERIFY(stillOpenAfterEsc);
    QVERIFY(z.chum().isHidden());
    // Closing through the window manager must do the same work as the case's own icon: mode,
    // pointer and main window icon all follow. A window that merely disappeared would leave the
    // scene with its old pointer.
    QCOMPARE(z.state().CursorMode, ModeLook);
    QCOMPARE(z.game.front()->pointer(), int(PointerEye));
    QCOMPARE(z.game.MainForm->Look->pictureName(), "xeye");
}

void CaseTest::cheatShortcut()
{
    Zelvo z;
    QPushButton &cheat = *z.chum().Button1;
    const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QVERIFY(cheat.isHidden());
    // Two of the three modifiers are not enough, even with an ordinary key.
    QTest::keyClick(&z.chum(), Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier);
    QVERIFY(cheat.isHidden());
    QTest::keyClick(&z.chum(), Qt::Key_Alt, all); // the modifiers alone are not the shortcut
    QVERIFY(cheat.isHidden());
    // Shows the button; the F5 press below, with the same modifiers, hides it again. The shortcut
    // is a toggle that depends on the modifiers and not on the letter.
    QTest::keyClick(&z.chum(), Qt::Key_C, all);
    QVERIFY(!cheat.isHidden());
    QTest::keyClick(&z.chum(), Qt::Key_F5, all); // any key; a second time hides it again
    QVERIFY(cheat.isHidden());
    // X11 reports Alt as Meta while Shift is held.
    QTest::keyClick(&z.chum(), Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier);
    QVERIFY(!cheat.isHidden());
}

void CaseTest::cheatButton()
{
    Zelvo z;
    QPushButton &cheat = *z.chum().Button1;
    const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QTest::keyClick(&z.chum(), Qt::Key_X, all);
    QVERIFY(!cheat.isHidden());
    // Neither thing is in a new game's case, so their appearance after the click is the button's
    // doing.
    QVERIFY(!z.chum().item("picCan").isVisible());
    cheat.click();
    QCOMPARE(z.messages(), QStringList{"Once a cheater always a cheater !"});
    QVERIFY(z.chum().item("picCan").isVisible());
    QVERIFY(z.chum().item("picBoatKey").isVisible());
    // The button works once: it stays on view but can no longer be pressed.
    QVERIFY(!cheat.isEnabled());
    QTest::keyClick(&z.chum(), Qt::Key_X, all); // used up: the shortcut does nothing now
    // If the shortcut still toggled, this second press would have hidden the button. That it is
    // still shown, and still disabled, proves the shortcut is dead after use.
    QVERIFY(!cheat.isHidden());
    QVERIFY(!cheat.isEnabled());
}

QTEST_MAIN(CaseTest)
#include "zelvo_case.moc"
