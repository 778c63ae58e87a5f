/*
 * Describes the solution of the game as data for the shared hint code: a map of walks between
 * scenes and a table of steps, each with a test for being done, the rows it depends on, three
 * hints, the click that performs it and the items it yields. The tests read the live game, so no
 * separate hint progress is kept. lostStep() gives the same table to lim::lostRow, and sayIfLost()
 * turns a hit into a message. The windows must be created first, because the tests look at
 * pictures in the scenes and the case.
 */
#include "HintTable.h"

#include "ChumUnit.h"
#include "Game.h"
#include "IsleUnit.h"
#include "SceneForm.h"

namespace ep2 {

namespace {

using Step = lim::HintStep;

// The mode is either an action such as ModeTake or an ItemCode for something held in the hand:
// click(ItemBeer, "DrunkenWorm") means using the beer on the worm. The target must be the exact
// name of a picture or hotspot in the scene.
Step click(int mode, const char *target) { return {Step::Click, mode, QString::fromLatin1(target)}; }
// A step inside the case: the first item is taken in hand and used on the second. Both are named
// by their pictures there, and the order matters, as with the knife that is used on the boot. The
// kind of step tells it apart from a click, so ModeWalk merely fills the mode field.
Step combine(const char *taken, const char *onto)
{
    return {Step::Combine, ModeWalk, QString::fromLatin1(taken), QString::fromLatin1(onto)};
}

// The walks of the world map: the edges and the doors.
// clang-format off
const lim::HintPassage passages[] = {
    {ScreenSea, ScreenPalm, "right edge", "Иди направо, к пальме"},
    {ScreenPalm, ScreenSea, "left edge", "Иди налево, к морю"},
    {ScreenPalm, ScreenIllWormHouse, "right edge", "Иди направо, к домику больного червя"},
    {ScreenIllWormHouse, ScreenPalm, "left edge", "Иди налево, к пальме"},
    {ScreenIllWormHouse, ScreenTrash, "right edge", "Иди направо, к урне"},
    {ScreenIllWormHouse, ScreenIllWorm, "door", "Войди в дверь домика больного червя"},
    {ScreenTrash, ScreenIllWormHouse, "left edge", "Иди налево, к домику больного червя"},
    {ScreenTrash, ScreenDedHouse, "right edge", "Иди направо, к домику старого червя"},
    {ScreenDedHouse, ScreenTrash, "left edge", "Иди налево, к урне"},
    {ScreenDedHouse, ScreenLily, "right edge", "Иди направо, к лилии"},
    {ScreenDedHouse, ScreenDed, "door", "Войди в дверь домика старого червя"},
    {ScreenLily, ScreenDedHouse, "left edge", "Иди налево, к домику старого червя"},
    {ScreenLily, ScreenGrass, "right edge", "Иди направо, к высокой траве"},
    {ScreenLily, ScreenPodval, "door", "Спустись в подвал через открытую дверь"},
    {ScreenGrass, ScreenLily, "left edge", "Иди налево, к лилии"},
    {ScreenGrass, ScreenLabTree, "right edge", "Иди направо, к лаборатории"},
    {ScreenIllWorm, ScreenIllWormHouse, "left edge", "Выйди из домика, налево"},
    {ScreenDed, ScreenDedHouse, "left edge", "Выйди из домика, налево"},
    {ScreenPodval, ScreenLily, "ladder", "Вылезай из подвала по лестнице"},
    {ScreenLabTree, ScreenGrass, "left edge", "Иди налево, к высокой траве"},
    {ScreenLabTree, ScreenLab, "Lab", "Войди в лабораторию"},
    {ScreenLab, ScreenLabTree, "left edge", "Выйди из лаборатории, налево"},
};
// clang-format on

} // namespace

// Gives the number of the scene in front, HintIsle for the island, which has no scene number of
// its own, or -1 when nothing is in front. This -1 is not the one in the rows below, where it
// marks a step tied to no numbered scene.
int hintScene(const Game &g)
{
    const TSceneForm *front = g.front();
    // This test has to come first: before the windows exist, both the front scene and IsleForm are
    // null and would compare equal, which would report the island.
    if (!front) return -1;
    return front == g.IsleForm ? HintIsle : front->number();
}

// Builds the table afresh on each call. The number lists in the rows are zero-based positions in
// this very table: {7, 9} on the screw step means that the grass has been searched (row 7) and the
// casing straightened (row 9). A row inserted or moved therefore shifts the numbers in the rows
// that refer past it. The test of the last row is always false, so the final hint stays available
// once the door is open.
std::vector<lim::HintRow> hintRows(Game &g)
{
    // The tests below may run long after this function has returned. They hold references to the
    // case, the state and the game itself, not to anything local, so they stay usable for as long
    // as the game object and its windows exist.
    const TChumodan &chum = *g.Chumodan;
    // An item that gets used up cannot prove its step by being in the case, so such rows add a
    // later fact. The sack step, for example, counts as done while the anchor is in the case or
    // once leaves_taken is set; without the second half it would open again if the anchor left the
    // case.
    auto has = [&chum](const char *item) { return chum.item(QLatin1String(item)).isVisible(); };
    // For steps whose only record is a picture in a scene, such as the coconut that disappears
    // from under the palm or the closed cork that appears on the tank. The part name must exist in
    // that scene, and the scene need not be the one in front.
    auto shown = [&g](int screen, const char *part) { return (*g.scene(screen))[QLatin1String(part)].isVisible(); };
    // Once the boat has left, the shore's steps are behind the player.
    auto away = [&g] { return hintScene(g) == HintIsle; };
    // Rows that test the state name it as &st even beside [=], because a plain [=] would copy the
    // whole GameState and freeze the test at the moment the table was built. One field can serve
    // several rows: cooler_x starts at 1, and the casing is straight above 1, holds the screw
    // above 2 and is tight above 4. With cooler_x at 3 the first two steps are done and the third
    // is still open.
    GameState &st = g.state;
    // In the boat with the fuel at hand (or in its tank): stepping out ties it
    // up again, so a boat boarded before that is a step still to do.
    auto boarded = [=, &st] { return away() || (st.onboard && (has("picCan") || st.petrol_loaded)); };
    // clang-format off
    return {
        {"the coconut picked up under the palm", ScreenPalm,
         [=] { return !shown(ScreenPalm, "coconut"); }, {}, {},
         "Может, стоит получше осмотреть пальму?",
         "Под пальмой лежит кокос. Вдруг пригодится?",
         "Выбери руку и подбери кокос",
         [] { return click(ModeTake, "coconut"); }, {ItemCoconut, ItemHoleCoconut}}, // holed when a file says so
        {"the magnet picked up on the shore", ScreenSea,
         [=] { return !shown(ScreenSea, "magnet"); }, {}, {},
         "На берегу моря что-то блестит в песке",
         "Это магнит. Хороший милиционер ничего не оставляет на берегу",
         "Выбери руку и подбери магнит",
         [] { return click(ModeTake, "magnet"); }, {ItemMagnet}},
        {"the boot taken from the trash can", ScreenTrash,
         [&st] { return st.boot_taken != 0; }, {}, {},
         "Может, стоит заглянуть в урну?",
         "В урне что-то лежит. Брезговать некогда!",
         "Выбери руку и обыщи урну",
         [] { return click(ModeTake, "TrashCan"); }, {ItemBoot}},
        {"the wormlets chased from their bottle", ScreenTrash,
         [=] { return !shown(ScreenTrash, "LWormlet"); }, {}, {},
         "У урны пьют малолетние червячки",
         "Милиционер должен поговорить с малолетними алкашами",
         "Выбери разговор и поговори с червячком",
         [] { return click(ModeTalk, "RWormlet"); }},
        {"the bottle taken", ScreenTrash,
         [=] { return !shown(ScreenTrash, "bottle"); }, {}, {3},
         "Червячки сбежали, а у урны кое-что осталось",
         "Бутылка ещё пригодится, а пробка — тем более",
         "Выбери руку и возьми бутылку",
         [] { return click(ModeTake, "bottle"); }, {ItemBeer, ItemCork}},
        {"the lace cut from the boot", -1,
         [&st] { return st.boot_cut != 0; }, {}, {2},
         "Загляни в свой кейс",
         "Из шнурка ботинка выйдет верёвочка. Ножик у тебя есть",
         "В кейсе возьми ножик и отрежь им шнурок от ботинка",
         [] { return combine("picKnife", "picBoot"); }, {ItemRope}},
        {"the magnet on the lace", -1,
         [=, &st] { return has("picRopMagnet") || st.get_irons; }, {}, {1, 5},
         "Загляни в свой кейс",
         "Магнит на верёвочке — почти миноискатель",
         "В кейсе возьми верёвочку и привяжи к ней магнит",
         [] { return combine("picRope", "picMagnet"); }, {ItemRopMagnet}},
        {"the grass searched with the magnet on the lace", ScreenGrass,
         [&st] { return st.get_irons != 0; }, {}, {6},
         "Может, стоит вернуться к высокой траве?",
         "В густой траве руками ничего не найдёшь, а магнит на верёвочке найдёт",
         "Протащи магнит на верёвочке из кейса по траве",
         [] { return click(ItemRopMagnet, "Bgrass"); }, {ItemScrew, ItemPodvalKey}},
        {"the drunken worm given the beer", ScreenGrass,
         [=] { return !shown(ScreenGrass, "DrunkenWorm"); }, {}, {4},
         "У высокой травы сидит пьяный червь",
         "Пьяному червю нужно лекарство — у тебя в кейсе есть пиво",
         "Дай пьяному червю пиво из кейса",
         [] { return click(ItemBeer, "DrunkenWorm"); }, {ItemBeaker}},
        {"the casing of the cooler straightened", ScreenLab,
         [&st] { return st.cooler_x > 1; }, {}, {},
         "Загляни в лабораторию",
         "Кожух холодильника помят. Его можно поправить руками",
         "Выбери руку и поправь кожух холодильника",
         [] { return click(ModeTake, "cooler"); }},
        {"the screw in the casing", ScreenLab,
         [&st] { return st.cooler_x > 2; }, {}, {7, 9},
         "В лаборатории холодильник ещё не в порядке",
         "В кожухе не хватает винтика. А у тебя он есть",
         "Вставь винтик из кейса в кожух холодильника",
         [] { return click(ItemScrew, "cooler"); }},
        {"the cork in the tank", ScreenLab,
         [=] { return shown(ScreenLab, "closedcork"); }, {}, {4},
         "В лаборатории бак стоит открытым",
         "Бак надо чем-нибудь заткнуть. Пробка у тебя есть",
         "Заткни бак пробкой из кейса",
         [] { return click(ItemCork, "bak"); }},
        {"the key cleaned in the acid", ScreenLab,
         [&st] { return st.key_rusty == 0; }, {}, {7},
         "Ржавым ключом замок не открыть. Может, в лаборатории найдётся средство?",
         "Кислота растворяет ржавчину",
         "Опусти ключ из кейса в кислоту",
         [] { return click(ItemPodvalKey, "HCl"); }},
        {"lily pollen in the cup", ScreenLily,
         [&st] { return st.bk_powder != 0; }, {}, {8},
         "Может, стоит вернуться к лилии?",
         "Пыльца белой лилии — часть лекарства. Подставь стакан",
         "Подставь стакан из кейса под тычинки лилии",
         [] { return click(ItemBeaker, "Lily"); }},
        {"the cellar door opened", ScreenLily,
         [&st] { return st.podval_closed == 0; }, {}, {12},
         "Рядом с лилией есть запертая дверь",
         "Ключ теперь чистый. Попробуй, подойдёт ли он к этой двери",
         "Открой дверь ключом из кейса",
         [] { return click(ItemPodvalKey, "door"); }},
        // The table gives while the screwdriver, which nothing uses up, is not in the case.
        {"the table in the cellar searched", ScreenPodval,
         [=] { return has("picScrewdriver"); }, {}, {14},
         "Загляни в подвал",
         "В подвале стоит стол. Обыщи его",
         "Выбери руку и обыщи стол",
         [] { return click(ModeTake, "table"); }, {ItemScrewdriver, ItemSack}},
        {"the sack given to the old worm", ScreenDed,
         [=, &st] { return has("picAnchor") || st.leaves_taken; }, {}, {15},
         "Старый червь обещал помочь. Может, зайти к нему?",
         "Шитый золотом кисет — достойный подарок старому червю",
         "Отдай кисет из кейса старому червю",
         [] { return click(ItemSack, "Ded"); }, {ItemAnchor}},
        {"the leaves shaken from the tree with the hook", ScreenLabTree,
         [&st] { return st.leaves_taken != 0; }, {}, {16},
         "Высоко на дереве у лаборатории растут листья",
         "До листьев не дотянуться, а кошкой можно",
         "Закинь кошку из кейса на листья",
         [] { return click(ItemAnchor, "leaves"); }, {ItemLeaves}},
        {"leaf juice in the cup", -1,
         [&st] { return st.bk_leaves != 0; }, {}, {8, 17},
         "Загляни в свой кейс",
         "Сок листьев хинного дерева — часть лекарства",
         "В кейсе возьми листья и выжми их в стакан",
         [] { return combine("picLeaves", "picBeaker"); }},
        {"the coconut holed", -1,
         [&st] { return st.boot_thrown != 0; }, {}, {0, 15},
         "Загляни в свой кейс",
         "Кокос крепкий, но отвёртка его проткнёт",
         "В кейсе возьми отвёртку и проткни ею кокос",
         [] { return combine("picScrewdriver", "picCoconut"); }, {ItemHoleCoconut}},
        {"coconut milk in the cup", -1,
         [&st] { return st.bk_milk != 0; }, {}, {8, 19},
         "Загляни в свой кейс",
         "Кокосовое молоко — часть лекарства",
         "В кейсе возьми кокос с дырочками и вылей молоко в стакан",
         [] { return combine("PicHoleCoconut", "picBeaker"); }},
        {"the sick worm cured", ScreenIllWorm,
         [=] { return shown(ScreenIllWorm, "emptybed"); }, {}, {13, 18, 20},
         "Больной червь ждёт лекарства",
         "Лекарство в стакане готово",
         "Дай больному червю стакан с лекарством",
         [] { return click(ItemBeaker, "illwormbed"); }, {ItemBoatKey}},
        {"the hose taken from the cupboard", ScreenIllWorm,
         [&st] { return st.tubing_taken != 0; }, {}, {21},
         "В домике выздоровевшего червя можно поискать",
         "Обыщи шкаф — хозяин не возражает",
         "Выбери руку и обыщи шкаф",
         [] { return click(ModeTake, "cupboard"); }, {ItemTubing}},
        {"the screw tightened", ScreenLab,
         [&st] { return st.cooler_x > 4; }, {}, {10, 15},
         "В лаборатории винтик в кожухе болтается",
         "Винтик надо закрутить. Отвёртка у тебя есть",
         "Закрути винтик отвёрткой из кейса",
         [] { return click(ItemScrewdriver, "cooler"); }},
        {"the hose on the tank", ScreenLab,
         [=] { return shown(ScreenLab, "tubing"); }, {}, {22},
         "В лаборатории бак не соединён с холодильником",
         "Бак и холодильник соединит шланг",
         "Соедини бак с холодильником шлангом из кейса",
         [] { return click(ItemTubing, "bak"); }},
        {"the fuel distilled", ScreenLab,
         [&st] { return st.have_petrol != 0; }, {}, {11, 23, 24},
         "Лаборатория готова к работе",
         "Пора включить нагревательный элемент",
         "Выбери руку и включи рубильник",
         [] { return click(ModeTake, "switchoff"); }},
        {"the can taken from the lab", ScreenLab,
         [=, &st] { return has("picCan") || st.petrol_loaded || away(); }, {}, {25},
         "Топливо готово",
         "Топливо в канистре. Забери её",
         "Выбери руку и возьми канистру",
         [] { return click(ModeTake, "Can"); }, {ItemCan}},
        {"the hero in the boat", ScreenSea,
         boarded, {}, {21, 26},
         "Теперь у тебя есть ключ от лодки. Может, вернуться к морю?",
         "Лодка ждёт у берега. Садись в неё",
         "Выбери руку и влезь в лодку",
         [] { return click(ModeTake, "boat"); }},
        {"the boat untied", ScreenSea,
         [=] { return away() || (boarded() && shown(ScreenSea, "HiddenKnecht")); }, {}, {27},
         "Лодка всё ещё привязана",
         "Верёвка намотана на кнехт",
         "Выбери руку и отвяжи лодку от кнехта",
         [] { return click(ModeTake, "knecht"); }},
        {"the fuel poured into the boat", ScreenSea,
         [=, &st] { return away() || st.petrol_loaded; }, {}, {26, 27},
         "Без топлива лодка не поплывёт",
         "Залей в бак топливо из канистры",
         "Залей топливо из канистры в бак лодки",
         [=] { return click(ItemCan, shown(ScreenSea, "boatseparated") ? "boatseparated" : "boat"); }},
        {"the engine started", ScreenSea,
         away, {}, {28, 29},
         "Всё готово к отплытию",
         "Ключ от лодки у тебя в кейсе",
         "Заведи лодку ключом из кейса",
         [] { return click(ItemBoatKey, "boatseparated"); }},
        // The boat brings the hero to the island: no walk leads there, so its
        // steps are done wherever he is once it has.
        {"the hero ashore on the island", -1,
         [&g] { return g.IsleForm->isle_ashore != 0; }, {}, {30},
         "Ты прибыл на остров",
         "Пора сойти на берег",
         "Сойди на берег острова",
         [] { return click(ModeWalk, "IsleScreen"); }},
        {"the lock opened", -1,
         [&g] { return g.IsleForm->isle_door_locked == 0; }, {}, {31},
         "На острове есть дверь с кодовым замком",
         "Кнопка переключает себя и четырёх соседей. Замок откроется, когда все кнопки будут отжаты",
         "Выбери руку и открой кодовый замок на двери",
         [] { return click(ModeTake, "door"); }},
        {"the look through the open door", -1,
         [] { return false; }, {}, {32},
         "Дверь открыта!",
         "Посмотри, кто там",
         "Выбери глаз и посмотри на дверь",
         [] { return click(ModeLook, "door"); }},
    };
    // clang-format on
}

// The array has static storage, so the span stays valid after the call. Each direction is an entry
// of its own, as with the cellar, entered by the door and left by the ladder. The island has no
// entry, since only the boat leads there.
std::span<const lim::HintPassage> hintPassages() { return passages; }

// Gives the row that lim::lostRow finds for the present state, or a negative number when there is
// none. The position counts from zero like the numbers in the rows, so 0 is a real result and
// stands for the coconut step.
int lostStep(Game &g)
{
    const TChumodan &chum = *g.Chumodan;
    // The rows name items in two ways, by code in clicks and yields and by picture name in
    // combinations; codeOf is passed along to turn the names into codes, and holds() tells what is
    // in the case now. ItemKnife is 5, the lowest item code, with the action modes below it. It is
    // also the one item that no row yields, so the table offers no step for getting a knife.
    return lim::lostRow(
        hintRows(g), ItemKnife, [&chum](int code) { return chum.holds(code); }, &TChumodan::codeOf);
}

// Shows the message and returns true if the game is lost, so a caller can stop there; otherwise it
// says nothing and returns false. It keeps no memory of having spoken, so each call in a lost game
// shows the message again.
bool sayIfLost(Game &g)
{
    // The comparison is with zero, not a test for truth, because row 0 is a valid answer.
    if (lostStep(g) < 0) return false;
    g.platform.messages->info(QString::fromUtf8(lim::LostGameText));
    return true;
}

} // namespace ep2
