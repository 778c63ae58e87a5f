/*
 * Runs the hero's case: a dialog where items are looked at, taken in the hand and tried on one
 * another. Possession is kept as visibility, so an item is in the case exactly when its picture is
 * shown, and flags in the game state record what was done to it. A click goes to itemClick, which
 * reads the shared CursorMode (an action or the code of the item in the hand) and searches first
 * the combinations that change the case, then the clicked picture's own answers. Before the dialog
 * closes, its mode and pointer must be passed to the scene and the main window, which handToScene
 * does.
 */
#include "ChumUnit.h"

#include "AnimUnit.h"
#include "MainUnit.h"
#include "SceneForm.h"

#include "scene/Art.h"
#include "scene/IconButton.h"
#include "windows/Keys.h"
#include "scene/LampPanel.h"
#include "windows/StartupWork.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace ep2 {

namespace {

using Flag = std::uint8_t GameState::*;

// A text that may depend on one flag.
struct Text {
    // Not explicit, so a table row can give a bare string where a Text is wanted. The flag stays
    // null and the string is then used whatever the game state is.
    Text(const char *t = nullptr) : whenSet(t) {}
    Text(Flag f, const char *set, const char *clear) : flag(f), whenSet(set), whenClear(clear) {}
    Flag flag = nullptr;
    const char *whenSet;
    const char *whenClear = nullptr;

    // A null flag counts as set, and the test for it must come first because a null member pointer
    // cannot be applied to the state. With key_rusty at 1 the knife on the key gives the text
    // about scraping rust; at 0 it gives KeyClean.
    QString resolve(const GameState &s) const
    {
        return QString::fromUtf8(!flag || s.*flag ? whenSet : whenClear);
    }
};

// The answer to an item in the hand clicked onto a picture.
struct Answer {
    // Codes that share one text. The knife and the screwdriver both stand in one list for the
    // cork, for example.
    QList<int> items;
    Text text;
};

// Ties together what one picture needs: its component name, its item code and its texts. The name
// is also the key into the picture store and into the combinations, so it must be spelled alike in
// all of them, including the capital P of PicHoleCoconut.
struct Row {
    const char *picture;
    // Stored in CursorMode while the item is in the hand, so it must fit in one byte and lie
    // between ItemKnife and ItemHoleCoconut, the range itemClick tests.
    int code;              // the item in the hand when this picture is taken
    // Two slots are shared: the magnet and the magnet on the lace both lie at (257, 16), the whole
    // and the holed coconut both at (97, 160). Whatever shows one of such a pair has to keep the
    // other hidden.
    int x, y;              // its slot
    bool owned;            // visible at the start
    Text look;             // empty: built in code (the cup)
    QList<Answer> answers; // to an item in the hand; any other: "Эти вещи вместе не работают"
};

// The last resort of itemClick, given when neither a combination nor an answer in the clicked row
// fits the item in the hand.
const char *const WrongPair = "Эти вещи вместе не работают";

// These texts have names because a pair can be tried either way round: CutRope, for instance,
// answers both the lace on the knife and the knife on the lace.
const char *const CutRope = "Решив поначалу нарезать шнурок на 65536 частей, ты в последний момент почему-то передумываешь";
const char *const KnifeToMagnet = "Лезвие ножа притягивается к магниту. Скорее всего, потому что оно железное";
const char *const ScrewToMagnet = "Винт притягивается к магниту. Скорее всего потому, что он железный";
const char *const KeyToMagnet = "Ключ притягивается к магниту";
const char *const MagnetOnCoconut = "Магнитом по кокосу долбать очень весело, но неудобно";
const char *const ScrewdriverToMagnet = "Жало отвёртки притягивается к магниту. Скорее всего, потому что оно железное";
const char *const HookToMagnet = "Кошка притягивается к магниту, а верёвка - нет. Это подозрительно";
const char *const BoatKeyToMagnet = "Пластиковая часть ключа не притягивается к магниту. Это нормально";
const char *const LaceInBoot = "Теперь шнурок можно только положить в ботинок. Можно, но не нужно";
const char *const BootOnCoconut = "Ударяя ботинком по кокосу, ты не добиваешься успеха, несмотря на оригинальный шумовой эффект";
const char *const LaceInCup = "\"Шнурки в стакане\"! Еще чего придумаешь? Не порть стакан";
const char *const HookRope = "Кошка и без того на довольно длинной верёвке";
const char *const CutHook = "Верёвка, конечно, длинная, но кромсать её не стоит";
const char *const CutSack = "Не стоит разрезать мешочек";
const char *const PierceSack = "Не стоит протыкать мешочек";
const char *const SpareCork = "Пожалей пробку!";
const char *const SmokeAndDrink = "Пить и курить вместе? Не стоит коптить и мочить свою репутацию";
const char *const BeerAndCork = "Бутылка пивная, а пробка - винная! Ты долго соображаешь, как же они оказались рядом, но потом поимаешь, что помойка, где ты всё это нашел, является\nЛИНЕЙНО СВЯЗНЫМ ПЕРЕСЕЧЕНИЕМ ДИСКРЕТНО ОБРАЗОВАННЫХ МНОЖЕСТВ!\n(не стоит так сильно задумываться!)";
const char *const NoQuinineInBeer = "В пиве хинин не нужен";
const char *const HoseOnBottle = "Если натянуть шланг на горлышко бутылки, то удобнее из неё пить не будет";
const char *const HoseInCup = "Вообще-то, коктейли пьют через соломинку, а не через резиновый шланг";
const char *const LeavesForSalad = "Для салата лучше брать листья других растений. И ты знаешь, каких.";
const char *const KnifeOnCoconut = "Лезвие ножа слишком гибкое, чтобы пробить скорлупу кокоса";
const char *const CutHose = "Не надо резать шланг. Он и так короткий";
const char *const NutHoled = "Больше незачем ковырять орех";
const char *const NowhereToScrew = "Ты сначала найди, куда ввинчивать";
const char *const KeyClean = "Ключ уже не нуждается в очистке";

// One row per picture, in the order of the case, texts as the player reads them.
// clang-format off
const Row rows[] = {
    {"picKnife", ItemKnife, 16, 16, true,
     "Бандитский (милицейский после экспроприации) раскладной нож",
     {
         {{ItemRope}, CutRope},
         {{ItemMagnet, ItemRopMagnet}, KnifeToMagnet},
         {{ItemPodvalKey}, {&GameState::key_rusty, "Ты пытаешься соскрести ножом ржавчину, но быстро бросаешь это безнадёжное занятие", KeyClean}},
         {{ItemSack}, CutSack},
         {{ItemCork}, SpareCork},
         {{ItemLeaves}, LeavesForSalad},
         {{ItemCoconut}, KnifeOnCoconut},
         {{ItemTubing}, CutHose},
         {{ItemAnchor}, CutHook},
         {{ItemHoleCoconut}, NutHoled},
     }},
    {"picBoot", ItemBoot, 97, 16, false,
     {&GameState::boot_cut, "Ботинок. Внутри ничего интересного. Подошва - в чём-то неинтересном",
      "Ботинок. Внутри ничего интересного. Подошва - в чём-то неинтересном. Единственная его интересная деталь - длинный и прочный шнурок"},
     {
         {{ItemRope}, LaceInBoot},
         {{ItemCoconut}, BootOnCoconut},
     }},
    {"picRope", ItemRope, 177, 16, false,
     "Это шнурок, жестоко отрезанный тобой от ботинка",
     {
         {{ItemKnife}, CutRope},
         {{ItemBoot}, LaceInBoot},
         {{ItemBeaker}, LaceInCup},
         {{ItemAnchor}, HookRope},
     }},
    {"picMagnet", ItemMagnet, 257, 16, false,
     "Это постоянный магнит. Он не похож на женщину, потому что его магнетизм постоянен",
     {
         {{ItemKnife}, KnifeToMagnet},
         {{ItemScrew}, ScrewToMagnet},
         {{ItemPodvalKey}, KeyToMagnet},
         {{ItemCoconut}, MagnetOnCoconut},
         {{ItemScrewdriver}, ScrewdriverToMagnet},
         {{ItemAnchor}, HookToMagnet},
         {{ItemBoatKey}, BoatKeyToMagnet},
     }},
    {"picScrew", ItemScrew, 336, 16, false,
     "Это винт. При правильном применении - крепёжная деталь. При неправильном - всё от метательного снаряда до средства от поноса",
     {
         {{ItemScrewdriver}, NowhereToScrew},
         {{ItemRopMagnet}, ScrewToMagnet},
     }},
    {"picPodvalKey", ItemPodvalKey, 16, 88, false,
     {&GameState::key_rusty, "Старый ржавый ключ. Ты надеешься, что он ещё может открыть свой замок",
      "После обработки кислотой шансы открыть замок этим ключом резко увеличились"},
     {
         {{ItemKnife, ItemScrewdriver}, {&GameState::key_rusty, "Ты пытаешься соскрести ржавчину, но быстро бросаешь это безнадёжное занятие", KeyClean}},
         {{ItemRopMagnet}, "Ключ ритягивается к магниту"},
     }},
    {"picSack", ItemSack, 97, 88, false,
     "Мешочек с очень крепким табаком-самосадом. Но ты не куришь и этим гордишься",
     {
         {{ItemKnife}, CutSack},
         {{ItemBeer}, SmokeAndDrink},
         {{ItemLeaves}, "Не-ет, там лежат не такие листики"},
         {{ItemScrewdriver}, PierceSack},
     }},
    {"picBeer", ItemBeer, 176, 88, false,
     "Пыво - от англ. beer",
     {
         {{ItemSack}, SmokeAndDrink},
         {{ItemCork}, BeerAndCork},
         {{ItemLeaves}, NoQuinineInBeer},
         {{ItemTubing}, HoseOnBottle},
     }},
    {"picCork", ItemCork, 257, 88, false,
     "Сформованный кусочек коры пробкового дуба называется ПРОБКОЙ.\n(наверное, ты это знал)",
     {
         {{ItemKnife, ItemScrewdriver}, SpareCork},
         {{ItemBeer}, BeerAndCork},
     }},
    {"picBeaker", ItemBeaker, 337, 88, false,
     {},
     {
         {{ItemRope}, LaceInCup},
         {{ItemTubing}, HoseInCup},
     }},
    {"picLeaves", ItemLeaves, 16, 160, false,
     "Листья хинного дерева",
     {
         {{ItemKnife}, LeavesForSalad},
         {{ItemSack}, "Не смешивай вредное с полезным - будет бесполезное"},
         {{ItemBeer}, NoQuinineInBeer},
     }},
    {"picCoconut", ItemCoconut, 97, 160, false,
     "Это орех. Похоже, кокосовый. Содержимое недоступно",
     {
         {{ItemKnife}, KnifeOnCoconut},
         {{ItemBoot}, BootOnCoconut},
         {{ItemMagnet, ItemRopMagnet}, MagnetOnCoconut},
     }},
    {"picScrewdriver", ItemScrewdriver, 176, 160, false,
     "Это отвертка. Она предназначена для ввинчивания и вывинчивания того, что можно ввинчивать и вывинчивать, хотя, в принципе, ею можно ковырять где угодно (ага, и там, где ты подумал, тоже)",
     {
         {{ItemMagnet, ItemRopMagnet}, ScrewdriverToMagnet},
         {{ItemScrew}, NowhereToScrew},
         {{ItemPodvalKey}, {&GameState::key_rusty, "Ты пытаешься соскрести отвёрткой ржавчину, но быстро бросаешь это безнадёжное занятие", KeyClean}},
         {{ItemSack}, PierceSack},
         {{ItemCork}, SpareCork},
         {{ItemHoleCoconut}, NutHoled},
     }},
    {"picTubing", ItemTubing, 257, 160, false,
     "Интересно, почему резиновый шланг иногда называют кишкой? Разве у них внутри одинаково?",
     {
         {{ItemKnife}, CutHose},
         {{ItemBeer}, HoseOnBottle},
         {{ItemBeaker}, HoseInCup},
         {{ItemHoleCoconut}, "Если вставить шланг в одну из дырочек и сильно дунуть в него, можно устроить неплохой фонтан из кокосового молока"},
     }},
    {"picAnchor", ItemAnchor, 337, 160, false,
     "Это кошка (якорёк) на верёвочке. Таким приспособлением пользуются ниндзя. Иногда для перелезания через стены. Иногда вместо харакири...",
     {
         {{ItemKnife}, CutHook},
         {{ItemMagnet, ItemRopMagnet}, HookToMagnet},
     }},
    {"picCan", ItemCan, 17, 232, false,
     "Канистра того, что можно назвать не иначе как топливом",
     {}},
    {"picBoatKey", ItemBoatKey, 97, 232, false,
     "Ключ от замка зажигания подаренной тебе моторной лодки",
     {
         {{ItemRopMagnet}, BoatKeyToMagnet},
     }},
    {"picRopMagnet", ItemRopMagnet, 257, 16, false,
     "Это магнит на верёвочке. Или верёвочка на магните",
     {
         {{ItemKnife}, KnifeToMagnet},
         {{ItemScrew}, ScrewToMagnet},
         {{ItemPodvalKey}, KeyToMagnet},
         {{ItemCoconut}, MagnetOnCoconut},
         {{ItemScrewdriver}, ScrewdriverToMagnet},
         {{ItemAnchor}, HookToMagnet},
         {{ItemBoatKey}, BoatKeyToMagnet},
     }},
    {"PicHoleCoconut", ItemHoleCoconut, 97, 160, false,
     {&GameState::bk_milk, "Это орех. Стопудово, кокосовый. Но кокосового молока в нём больше нет",
      "Это орех. Похоже, кокосовый. Теперь с дырочками, поэтому содержимое доступно"},
     {
         {{ItemKnife, ItemScrewdriver}, NutHoled},
     }},
};
// clang-format on

const Row *rowOf(const QString &picture)
{
    // The comparison is exact, capitals included. A name without a row gives null, which the
    // callers test for.
    for (const Row &r : rows)
        if (QLatin1String(r.picture) == picture) return &r;
    return nullptr;
}

const Row *rowOf(int code)
{
    for (const Row &r : rows)
        if (r.code == code) return &r;
    return nullptr;
}

} // namespace

// What the successful combinations change in the case.
struct CaseChanges {
    // Each function here is the effect of one combination, called by success() after its text was
    // given. It updates both the pictures and whatever flag has to outlast them.
    static void cutLace(TChumodan &c)
    {
        // The boot itself stays in the case. Its flag changes the description, which then no
        // longer mentions a lace, and makes a second cut answer CutAgain.
        c.item(QStringLiteral("picRope")).show();
        c.game.state.boot_cut = 1;
    }
    static void tieMagnet(TChumodan &c)
    {
        // The lace was cut from the boot; a saved game keeps the magnet on it
        // by that flag. Play has set it already; a loaded game may not have.
        c.game.state.boot_cut = 1;
        // Both ingredients disappear into the new item. It takes over the slot of the plain
        // magnet, so that one must be hidden here.
        c.item(QStringLiteral("picRopMagnet")).show();
        c.item(QStringLiteral("picMagnet")).hide();
        c.item(QStringLiteral("picRope")).hide();
    }
    // The leaves are used up while the cup stays; from now on beakerText() reads the juice from
    // the flag.
    static void squeezeLeaves(TChumodan &c)
    {
        c.game.state.bk_leaves = 1;
        c.item(QStringLiteral("picLeaves")).hide();
    }
    // The coconut stays in the case, so the flag has to carry the change: it refuses a second
    // pouring with NoMilk, switches the coconut's description and adds the milk to the cup's text.
    static void pourMilk(TChumodan &c) { c.game.state.bk_milk = 1; }
    static void holeCoconut(TChumodan &c)
    {
        c.game.state.boot_thrown = 1; // the restore shows the holed coconut by this flag
        // The two coconuts share a slot and have different item codes, so the exchange also
        // decides which answers and combinations apply from now on.
        c.item(QStringLiteral("picCoconut")).hide();
        c.item(QStringLiteral("PicHoleCoconut")).show();
    }
};

namespace {

// Pairs that change the inventory. A pair with a flag works only while the flag
// is 0; once it is 1 the pair gets `done` instead.
struct Combination {
    // The code in the hand, while the picture below is the thing clicked. A combination holds for
    // one direction, so a pair that works both ways needs two entries.
    int item;
    const char *picture;
    // May be null, and then nothing in the entry stops a repeat. The pairs without a flag instead
    // use something up: their change hides the lace and the magnet, the leaves or the whole
    // coconut.
    Flag flag;
    const char *done;
    const char *text;
    void (*change)(TChumodan &);
    // Whether the item stays in the hand after success. It must be false when the change hides
    // that item: the screwdriver stays after holing the coconut, but a coconut held to the
    // screwdriver is gone and its code must leave CursorMode.
    bool staysInHand;
};

const char *const CutText = "Ножиком ты аккуратно отрезаешь довольно длинный кусок шнурка. Теперь у тебя есть верёвочка";
const char *const CutAgain = "Хорош резать ботинок!";
const char *const TieText = "Привязав магнит на верёвочку, ты почти что сконструировал миноискатель. Ох, и тяжела же милицейская работа!";
const char *const SqueezeText = "Ты аккуратно выжимаешь сок из листиков в стакан";
const char *const PourText = "Ты аккуратно выливаешь кокосовое молоко в стакан";
const char *const NoMilk = "В кокосе больше нет молока";
const char *const HoleText = "Неплохо зная физику, ты проделываешь ДВЕ дырочки в кокосе. Теперь его содержимое доступно";

// Searched before the answers of the rows, so a pair listed here never reaches an answer for the
// same two items.
const Combination combinations[] = {
    {ItemKnife, "picBoot", &GameState::boot_cut, CutAgain, CutText, &CaseChanges::cutLace, true},
    {ItemBoot, "picKnife", &GameState::boot_cut, CutAgain, CutText, &CaseChanges::cutLace, true},
    {ItemRope, "picMagnet", nullptr, nullptr, TieText, &CaseChanges::tieMagnet, false},
    {ItemMagnet, "picRope", nullptr, nullptr, TieText, &CaseChanges::tieMagnet, false},
    {ItemLeaves, "picBeaker", nullptr, nullptr, SqueezeText, &CaseChanges::squeezeLeaves, false},
    {ItemBeaker, "picLeaves", nullptr, nullptr, SqueezeText, &CaseChanges::squeezeLeaves, false},
    {ItemHoleCoconut, "picBeaker", &GameState::bk_milk, NoMilk, PourText, &CaseChanges::pourMilk, false},
    {ItemBeaker, "PicHoleCoconut", &GameState::bk_milk, NoMilk, PourText, &CaseChanges::pourMilk, false},
    {ItemScrewdriver, "picCoconut", nullptr, nullptr, HoleText, &CaseChanges::holeCoconut, true},
    {ItemCoconut, "picScrewdriver", nullptr, nullptr, HoleText, &CaseChanges::holeCoconut, false},
};

// What reading aloud calls each item when the pointer rests on it.
const struct {
    // Matched to the components by exact name in the constructor; a picture missing from this
    // table would simply get no spoken name there.
    const char *picture, *name;
} itemNames[] = {
    {"picKnife", "нож"},
    {"picBoot", "ботинок"},
    {"picRope", "шнурок"},
    {"picMagnet", "магнит"},
    {"picScrew", "винт"},
    {"picPodvalKey", "ключ"},
    {"picSack", "мешочек с табаком"},
    {"picBeer", "бутылка пива"},
    {"picCork", "пробка"},
    {"picBeaker", "складной стакан"},
    {"picLeaves", "листья хинного дерева"},
    {"picCoconut", "кокос"},
    {"picScrewdriver", "отвёртка"},
    {"picTubing", "резиновый шланг"},
    {"picAnchor", "кошка на верёвочке"},
    {"picCan", "канистра"},
    {"picBoatKey", "ключ от лодки"},
    {"picRopMagnet", "магнит на верёвочке"},
    {"PicHoleCoconut", "кокос с дырками"},
};

// The frame belongs to its parent, which deletes it, so callers may ignore the returned pointer.
QFrame *frame(QWidget *parent, QRect r, int style)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(style);
    f->setGeometry(r);
    f->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks reach the items under it
    return f;
}

} // namespace

TChumodan::TChumodan(Game &g)
    : lim::GameDialog(g.MainForm, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), game(g)
{
    setObjectName(QStringLiteral("Chumodan"));
    setWindowTitle(QStringLiteral("Кейс"));
    setFixedSize(547, 393);

    m_canvas = new lim::SceneCanvas(this);
    // Needs the fixed size set above: only then does rect() cover the whole 547 by 393 window, and
    // component coordinates equal window coordinates.
    m_canvas->setGeometry(rect());
    // The pictures wait for the first picture of the program: the case shows
    // none of them before it opens.
    std::vector<std::function<void()>> later;
    auto &lining = m_canvas->add(QStringLiteral("lining"), QRect(8, 8, 449, 377));
    // The functions collected in `later` hold references to components, so the canvas must keep
    // each component at the same address until they have run.
    later.push_back([&lining] {
        lining.setPicture(lim::renderSvg(QStringLiteral(":/ep2/dialogs/caselining.svg"), QSize(449, 377)));
    });
    lining.setEnabled(false); // only a picture: clicks between the items go nowhere
    for (const Row &r : rows) {
        auto &c = m_canvas->add(QString::fromUtf8(r.picture), QRect(r.x, r.y, 65, 65));
        // The component's name doubles as the name of its picture in the store, so a new row also
        // needs a picture of that name.
        later.push_back([this, &c] { c.setPicture(game.Animation->picture(c.name())); });
        c.setTransparent(true);
        // This starts the inventory: of all the rows the knife alone is marked as owned. Later the
        // items come and go through show() and hide().
        c.setVisible(r.owned);
        // The handler keeps its own copy of the name and looks the row up again on each click. The
        // right and middle buttons do nothing on an item.
        c.onMouseDown = [this, name = c.name()](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton) itemClick(name);
        };
        for (const auto &n : itemNames)
            if (c.name() == QLatin1String(n.picture)) c.spokenName = QString::fromUtf8(n.name);
    }
    auto &hiddenKey = m_canvas->add(QStringLiteral("hiddenKey"), QRect(16, 304, 65, 65));
    later.push_back([this, &hiddenKey] { hiddenKey.setPicture(game.Animation->picture(QStringLiteral("picPodvalKeyClean"))); });
    hiddenKey.hide();
    auto &rustykey = m_canvas->add(QStringLiteral("rustykey"), QRect(96, 304, 65, 65));
    later.push_back([this, &rustykey] { rustykey.setPicture(game.Animation->picture(QStringLiteral("picPodvalKey"))); });
    rustykey.hide();

    frame(this, QRect(464, 184, 73, 201), QFrame::Panel | QFrame::Raised); // Bevel1
    frame(this, QRect(8, 8, 449, 377), QFrame::Box | QFrame::Sunken);      // Bevel2
    // The three icons differ in hint, height, picture and handler; the handler is passed as a
    // member pointer and called on this dialog.
    auto icon = [this](const char *hint, int top, const char *picture, void (TChumodan::*click)()) {
        return new lim::IconButton(
            *game.Animation, QString::fromUtf8(hint), QString::fromUtf8(picture), {480, top},
            [this, click] { (this->*click)(); }, this);
    };
    Look = icon("Рассмотреть предмет", 192, "eye", &TChumodan::LookClick);
    Take = icon("Взять предмет", 264, "hand", &TChumodan::TakeClick);
    OkImage = icon("Закрыть кейс", 336, "closecase", &TChumodan::OkImageClick);
    Look->setObjectName(QStringLiteral("Look"));
    Take->setObjectName(QStringLiteral("Take"));
    OkImage->setObjectName(QStringLiteral("OkImage"));

    auto *label = new QLabel(QStringLiteral("Карта"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignHCenter);
    label->setGeometry(464, 8, 74, 18);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(464, 32, 74, 145);
    auto *map = new QLabel(panel);
    map->setObjectName(QStringLiteral("Image1"));
    map->setGeometry(2, 0, 69, 144);
    later.push_back([map] {
        map->setPixmap(QPixmap::fromImage(lim::renderSvg(QStringLiteral(":/ep2/dialogs/map.svg"), QSize(69, 144))));
    });

    Lamp = new lim::LampPanel(game.Animation->picture(QStringLiteral("lamp")), {416, 16}, this);
    Lamp->setObjectName(QStringLiteral("Lamp"));

    // Starts hidden; the shortcut handled in FormKeyDown shows and hides it until it has been
    // pressed once.
    Button1 = new QPushButton(QStringLiteral("CHEAT"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(168, 232, 233, 65);
    Button1->setAutoDefault(false); // Enter in the case presses nothing
    Button1->hide();
    // Nothing in the case takes the keyboard focus, so every key reaches the
    // case itself first (the shortcut below).
    Button1->setFocusPolicy(Qt::NoFocus);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // The number is set at once so that handToScene() has a valid value to read, while the cursor
    // picture itself waits with the other pictures.
    m_pointer = PointerTake;
    later.push_back([this] { setPointer(PointerTake); });
    // The list is moved into the callback because the local one ends with the constructor. The
    // work runs in the order it was added.
    lim::afterFirstPaint(*this, [later = std::move(later)] {
        for (const auto &work : later) work();
    });
}

// Expects one of the names the constructor added to the canvas, spelled exactly.
lim::ImageComponent &TChumodan::item(const QString &name) const
{
    return (*m_canvas)[name];
}

// Keeps the number next to the cursor because handToScene() later decides by it. Change the
// pointer through here so that the two stay together.
void TChumodan::setPointer(int number)
{
    m_pointer = number;
    setCursor(game.cursors.cursor(number));
}

void TChumodan::FormShow()
{
    // Every opening starts in take mode; an item still in the hand goes back.
    TakeClick();
}

// Also puts back an item in the hand: CursorMode holds either an action or an item code, so
// setting the action overwrites the code. TakeClick works the same way.
void TChumodan::LookClick()
{
    game.state.CursorMode = ModeLook;
    setPointer(PointerEye);
}

void TChumodan::TakeClick()
{
    game.state.CursorMode = ModeTake;
    setPointer(PointerTake);
}

// Shared by the close icon, the window's close and the case key. The hand-over comes before
// accept(), so the scene has its mode and pointer by the time the dialog ends.
void TChumodan::OkImageClick()
{
    handToScene();
    accept();
}

// Brings the scene's pointer and the main window's icons in line with the case. For the plain take
// and look pointers it runs the main window's own handler for that action. With an item's pointer
// neither test holds, so no action is selected here and the item's code stays in CursorMode.
void TChumodan::handToScene()
{
    const int pointer = m_pointer;
    // There may be no scene in front; the main window is still brought up to date then.
    if (TSceneForm *front = game.front()) front->setPointer(pointer);
    TMainForm &main = *game.MainForm;
    main.Norml->setPicture(QStringLiteral("go"));
    main.Look->setPicture(QStringLiteral("eye"));
    main.Take->setPicture(QStringLiteral("hand"));
    main.Talk->setPicture(QStringLiteral("ques"));
    if (pointer == PointerTake) main.TakeClick();
    if (pointer == PointerEye) main.LookClick();
}

// Puts a found item into the case without bringing back an earlier form of it. The magnet is
// ignored once it hangs on the lace, and a coconut when either form is already there. With
// boot_thrown at 1 and neither coconut shown, picCoconut shows the holed one instead.
void TChumodan::takeIn(const QString &picture)
{
    const auto carried = [this](const char *name) { return item(QString::fromLatin1(name)).isVisible(); };
    if (picture == QLatin1String("picMagnet") && carried("picRopMagnet")) return;
    if (picture == QLatin1String("picCoconut")) {
        if (carried("picCoconut") || carried("PicHoleCoconut")) return;
        if (game.state.boot_thrown) {
            item(QStringLiteral("PicHoleCoconut")).show();
            return;
        }
    }
    item(picture).show();
}

// Gives -1 for a name without a row, so test the result before storing it as a mode.
int TChumodan::codeOf(const QString &picture)
{
    const Row *row = rowOf(picture);
    return row ? int(row->code) : -1;
}

// An item in the hand still counts as held, because taking it changes the mode and pointer and
// leaves its picture visible. An unknown code gives false.
bool TChumodan::holds(int code) const
{
    const Row *row = rowOf(code);
    return row && item(QString::fromLatin1(row->picture)).isVisible();
}

// Does from outside what a click in take mode does, then passes the result on at once. Returns
// false and changes nothing when the item is not in the case. The pointer must be set before the
// hand-over, which reads it.
bool TChumodan::holdInHand(int code)
{
    if (!holds(code)) return false;
    game.state.CursorMode = std::uint8_t(code);
    setPointer(itemPointer(code));
    handToScene();
    return true;
}

void TChumodan::closeEvent(QCloseEvent *e)
{
    // The window manager's close goes the same way as the close icon, so the
    // scene always gets the case's mode and pointer.
    e->ignore();
    OkImageClick();
}

// The change waits until info() has returned, so flags and pictures are still the old ones while
// the text is given. The lamp goes out last.
void TChumodan::success(const QString &text, void (*change)(TChumodan &))
{
    Lamp->show();
    game.playCorrectSound();
    game.platform.messages->info(text);
    change(*this);
    Lamp->hide();
}

// The order of the tests matters: looking comes first, then an empty hand, then the item on
// itself, then combinations, then plain answers. Each case returns, so one click has one outcome.
void TChumodan::itemClick(const QString &picture)
{
    const Row *row = rowOf(picture);
    if (!row) return;
    const int mode = game.state.CursorMode;
    if (mode == ModeLook) {
        // The cup's row has an empty look text because its description depends on three flags, so
        // it is put together in beakerText().
        game.platform.messages->info(row->code == ItemBeaker ? beakerText() : row->look.resolve(game.state));
        return;
    }
    // Any mode outside the item codes counts as an empty hand, not just take. This relies on the
    // item codes being one unbroken range with no action code inside it.
    if (mode < ItemKnife || mode > ItemHoleCoconut) { // take mode
        game.state.CursorMode = std::uint8_t(row->code);
        setPointer(itemPointer(row->code));
        return;
    }
    // Tested before the tables, which therefore need no entry for an item used on itself.
    if (mode == row->code) { // the same item again: back into the case
        TakeClick();
        return;
    }
    // Knife on boot, for example: the first entry fits and boot_cut is 0, so the lace appears, the
    // flag becomes 1 and the knife stays in the hand. A second click on the boot finds the flag
    // set and gives CutAgain.
    for (const Combination &c : combinations) {
        if (c.item != mode || QLatin1String(c.picture) != picture) continue;
        // The null test has to come first, as pairs without a flag have no member to read. A
        // refused pair leaves the item in the hand.
        if (c.flag && game.state.*c.flag) {
            game.platform.messages->info(QString::fromUtf8(c.done));
            return;
        }
        success(QString::fromUtf8(c.text), c.change);
        // Comes after the change and clears the code of an item that may just have been hidden.
        if (!c.staysInHand) TakeClick();
        return;
    }
    // Reached by pairs that change nothing. The knife on the cork fits no combination, but the
    // cork's first answer lists ItemKnife and gives SpareCork. The item stays in the hand.
    for (const Answer &a : row->answers) {
        if (a.items.contains(mode)) {
            game.platform.messages->info(a.text.resolve(game.state));
            return;
        }
    }
    game.platform.messages->info(QString::fromUtf8(WrongPair));
}

// Builds the list from the three flags, one line for each ingredient present. With the leaves and
// the milk at 1 and the powder at 0, the heading is followed by two lines and the closing line
// about the finished medicine is left out. The heading is added last, so an empty list can still
// be told apart and gets the joke about the cup's shape.
QString TChumodan::beakerText() const
{
    const GameState &s = game.state;
    QString text;
    if (s.bk_powder == 1) text += QStringLiteral("пыльца белой лилии\n");
    if (s.bk_leaves == 1) text += QStringLiteral("сок листьев хинного дерева\n");
    if (s.bk_milk == 1) text += QStringLiteral("кокосовое молоко\n");
    if (s.bk_powder == 1 && s.bk_leaves == 1 && s.bk_milk == 1) text += QStringLiteral("ЛЕКАРСТВО ГОТОВО!");
    if (text.isEmpty()) return QStringLiteral("Стакан имеет форму стаканоида. Или наоборот?");
    return QStringLiteral("В стакане:\n") + text;
}

void TChumodan::FormKeyDown(QKeyEvent *e)
{
    // Once the button has been used it is disabled, and the shortcut then no longer toggles it.
    if (lim::isShortcutPress(*e) && Button1->isEnabled()) Button1->setVisible(Button1->isHidden());
}

// The case sees a key first and QDialog gets only what is left over. Esc has to stop here: QDialog
// would reject the dialog on it, and that way does not pass through handToScene().
void TChumodan::keyPressEvent(QKeyEvent *e)
{
    FormKeyDown(e);
    // The case has no cancel button: Esc does not close it.
    if (e->key() == Qt::Key_Escape) return;
    if (lim::playKey(*e) == lim::PlayKey::Case) {
        OkImageClick();
        return;
    }
    // Gets the three icons and the canvas so that the case can be played by keyboard; true means
    // the key was used and must not go on to QDialog.
    if (lim::caseKey(*e, *this, *m_canvas, {Look, Take, OkImage}, m_highlight)) return;
    QDialog::keyPressEvent(e);
}

void TChumodan::Button1Click()
{
    game.platform.messages->info(QStringLiteral("Once a cheater always a cheater !"));
    // Shows two items directly and sets no flag, so from here on they count as held like items
    // found in play.
    item(QStringLiteral("picCan")).show();
    item(QStringLiteral("picBoatKey")).show();
    Button1->setEnabled(false);
}

} // namespace ep2
