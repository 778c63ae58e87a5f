/*
 * Plays the scene inside the sick worm's house: answer tables and a back-to-front component list
 * first, then the form that acts on clicks. Talking to him and handing him the medicine do not
 * happen on the click: walkTo() gets the address of a pending flag, and arrived() carries the
 * errand out once the hero is at the bed. The visible empty bed is the record that the worm is
 * cured; cure() sets it, talk() and searchCupboard() read it, and so does the scene outside the
 * house. So the order is fixed: three ingredients in the cup, the cure and the boat key, then the
 * hose from the cupboard.
 */
#include "IllWormHomeUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2::illHomeScene {

const lim::HotspotAnswers background = {
    "IllWormHomeScreen",
    "Ты в домике больного червяка",
    "Ты громко кричишь, но делать этого не стоит",
    "Не трогай зря",
};

// The slots run: name, look, talk, take, walk, answers for particular items, answer for any other
// item. Here the item list is empty, so the last string answers whatever item is used on the
// window.
const lim::HotspotAnswers windowRow = {
    "window",
    "Это окно. Великолепная панорама!",
    "Не ори",
    "На ощупь очень похоже на окно",
    "Не стоит вылезать через окно. Для этого есть дверь",
    {},
    "Не выбрасывай ничего в окно!",
};

const lim::HotspotAnswers shit = {
    "shit",
    "Какая-то кучка чего-то ;->",
    "Не ори",
    "На ощупь очень похоже на окно",
    "Не стоит вылезать через окно. Для этого есть дверь",
    {},
    "Не выбрасывай ничего в окно!",
};

const lim::HotspotAnswers portrait = {
    "portrait",
    "Портрет какого-то червяка",
    "Нечего с картинками разговаривать",
    "Не дотянешься",
    "Туда-то ты уж точно не запрыгнешь",
    {{{ItemKnife, ItemBoot, ItemSack}, "Портрет - не мишень!"}},
};

// Items grouped in one set share an answer: the rope and the anchor both get the fishing refusal,
// the beer alone gets its own.
const lim::HotspotAnswers mousehole = {
    "mousehole",
    "Это норка. В ней живёт мышь. Точнее, червемышь",
    "-Милиция, откройте!\n-Мусор гоу хоум! Хи-хи-пи-пи!",
    "Засунешь руку - высунешь полруки",
    "Да не влезешь ты туда",
    {
        {{ItemKnife, ItemScrewdriver, ItemCan}, "Ну ты садюга!"},
        {{ItemRope, ItemAnchor}, "Не выловишь!"},
        {{ItemBeer}, "Не спаивай мышку!"},
        {{ItemCork}, "А ты знаешь, как воняет дохлая червемышь?"},
        {{ItemRopMagnet}, "Магнит на верёвочке - средство для ловли железных мышей, но эта к магниту не притягивается"},
    },
};

// The keyed lines at the end are fetched by searchCupboard() through lim::line(), so a key changed
// here must change there too. "found" and "put away" are separate because the hose is put into the
// case between them.
const lim::HotspotAnswers cupboard = {
    "cupboard",
    "Это шкаф. Понятно?",
    "Тот, кто сидит в шкафу, тебе не отвечает. Потому что в шкафу никто не сидит",
    nullptr, // searched
    nullptr, // walks to the cupboard
    {{{ItemKnife, ItemPodvalKey, ItemScrewdriver, ItemAnchor, ItemBoatKey}, "Не царапай мебель!"}},
    nullptr, // any other item: a random refusal
    {
        {"searched", "Тебе больше незачем рыться в шкафу"},
        {"worm ill", "Не стоит нервировать из без того больного червяка"},
        {"found", "Открыв ящик шкафа, ты обнаруживаешь там резиновый шланг"},
        {"put away", "Ты засовываешь шланг себе в кейс"},
    },
};

// Lines with the same key form one conversation, told box by box through lim::lines(), so their
// order here matters. "goes" has its own key because the boat key appears between the thanks and
// the farewell.
const lim::HotspotAnswers illbed = {
    "illwormbed",
    "В постели лежит червяк, который, по всей видимости, болен",
    nullptr, // walks up to him and talks
    "Не стаскивай с него одеяло. Он болеет",
    nullptr, // walks to the bed
    {{{ItemKnife, ItemScrewdriver}, "Ты что, хочешь его добить? Может, лучше попробовать вылечить?"}},
    nullptr, // the cup: empty, not ready, or the medicine carried over
    {
        {"empty cup", "На хрена ему пустой стакан?"},
        {"not ready", "Неготовое лекарство работать не будет!"},
        {"again", "- Какие-какие там были компоненты?\n- Кокосовое молоко, пыльца лилии и сок листьев хинного дерева"},
        {"first talk", "- Здравия желаю! Что с тобой случилось?\n"
                       "- Здравия желаете? Да, неплохо бы. Я заболел.\n"
                       "- А чем?\n"
                       "- Я забыл, как врач назвал мой недуг\n"
                       "- А лечиться-то как, помнишь?"},
        {"first talk", "- Врач сказал, что мне нужна микстура из кокосового молока, пыльцы лилии и сока листьев хинного "
                       "дерева. Видите, все компоненты натуральные, поэтому у врача нет такого лекарства. Я бы и сам мог "
                       "найти все компоненты, но я уже не могу ходить..."},
        {"medicine", "- Эй, болящий, я тебе лекарство принёс!"},
        {"drinks", "Больной выпивает микстуру и тут же встаёт на ноги"},
        // the thanks, in plain boxes at the main window's corner
        {"thanks", "- Спасибо, товарищ милиционер, без Вас я мог бы не выжить. В благодарность за Вашу помощь я дарю Вам свою "
                   "моторную лодку. Вот ключ."},
        {"thanks", "- Ух ни х#я себе подарок! - адекватно реагируешь ты, забыв о том, что ты при исполнении"},
        {"thanks", "- Не выражайтесь"},
        {"thanks", "- Извини, но я просто ошеломлён: ТЫ ДАРИШЬ МНЕ МОТОРНУЮ ЛОДКУ?"},
        {"thanks", "- НО ВЫ СПАСЛИ МНЕ ЖИЗНЬ, а уж она-то, поверьте, гораздо дороже"},
        {"thanks", "- Ну что ж, огромное спасибо, лодка мне сейчас просто необходима! - отвечаешь ты, вспомнив о главном задании"},
        {"goes", "- А теперь, если Вы не возражаете, я пойду погуляю, разомнусь...\nСказав это, он быстро уходит"},
    },
};

// It covers the same rectangle as the sick worm's bed and starts hidden; cure() swaps the two.
const lim::HotspotAnswers emptyBed = {
    "emptybed",
    "Кровать пуста, как твоя черепная коробка",
    "Зачем попусту болтать с неживым предметом?",
    "Не твоё - не трогай",
    nullptr, // walks to the bed
    {
        {{ItemKnife}, "Разрезать подушку и раскидать перья? Ну ты же не дитя малое!"},
        {{ItemBoot}, "Когда в кровати человек без ботинок - это нормально, но когда ботинок без человека..."},
    },
};

// Back to front; the pictures come when the scene is first shown.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "illwormhome", lim::WhenSeen),
    lim::hotspot(cupboard, {40, 122, 105, 223}),
    lim::hotspot(illbed, {264, 248, 234, 97}, "illwormbed", lim::Transparent | lim::WhenSeen),
    lim::hotspot(windowRow, {160, 88, 209, 145}),
    lim::hotspot(portrait, {461, 72, 41, 57}),
    lim::hotspot(shit, {308, 174, 41, 33}),
    lim::hotspot(emptyBed, {264, 248, 234, 97}, "illemptybed", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::sprite("healthyWorm", {335, 219, 134, 139}, "illhealthyworm", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hero({288, 219}, "stand"),
    lim::sprite("mouseeyes", {15, 306, 33, 33}, "illmouseeyes", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hotspot(mousehole, {14, 305, 35, 32}),
};
// clang-format on

constexpr int ByTheBed = 176;

} // namespace ep2::illHomeScene

namespace ep2 {

// The eyes start hidden and the timer starts at 5000, so the mouse first peeps out after one full
// interval in the scene. The handlers registered below supply the answers that the tables leave as
// nullptr.
TIllWormHomeForm::TIllWormHomeForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenIllWorm, QStringLiteral("В домике"), illHomeScene::components, parent),
      eyeTimer(g.platform.timers->create(5000))
{
    illwormbed = part("illwormbed");
    emptybed = part("emptybed");
    healthyWorm = part("healthyWorm");
    mouseeyes = part("mouseeyes");

    act(QStringLiteral("cupboard"), ModeTake, [this] { searchCupboard(); });
    act(QStringLiteral("cupboard"), ModeWalk, [this] { walkTo(20); });
    // The talk itself waits for arrived(); the click just starts the walk and hands over the flag.
    act(QStringLiteral("illwormbed"), ModeTalk, [this] { walkTo(illHomeScene::ByTheBed, &ill_talk_pending); });
    act(QStringLiteral("illwormbed"), ItemBeaker, [this] { offerCup(); });
    act(QStringLiteral("illwormbed"), ModeWalk, [this] { bedWalk(); });
    act(QStringLiteral("emptybed"), ModeWalk, [this] { bedWalk(); });

    eyeTimer->onTick = [this] { eyeTimerTimer(); };
}

void TIllWormHomeForm::onEnter()
{
    eyeTimer->start();
}

void TIllWormHomeForm::onLeave()
{
    // Visibility and interval are left as they are, so the mouse carries on from the same phase at
    // the next visit.
    eyeTimer->stop();
}

void TIllWormHomeForm::eyeTimerTimer()
{
    // Five seconds peeping out, half a second hidden, five seconds out again.
    if (mouseeyes->isVisible()) {
        // The interval set in each branch is the length of the phase just begun, not of the one
        // that ended.
        mouseeyes->hide();
        eyeTimer->setInterval(500);
    } else {
        mouseeyes->show();
        eyeTimer->setInterval(5000);
    }
}

void TIllWormHomeForm::bedWalk()
{
    // Always to the right: from beside the bed the hero steps on to the wall.
    walkTo(340, 1, nullptr);
}

// Counts the ingredients in the cup, each flag adding one: milk and powder without leaves give 1 +
// 0 + 1 = 2, which is "not ready". With all three the hero sets off, and cure() follows on
// arrival. Whether the worm has told his recipe is not checked.
void TIllWormHomeForm::offerCup()
{
    const int parts = state.bk_milk + state.bk_leaves + state.bk_powder;
    if (parts == 0) {
        say(lim::line(illHomeScene::illbed, "empty cup"));
    } else if (parts < 3) {
        say(lim::line(illHomeScene::illbed, "not ready"));
    } else {
        // The lamp stays lit while the hero carries the medicine over.
        walkTo(illHomeScene::ByTheBed, &ill_medicine_pending);
        game.MainForm->idea->show();
    }
}

// Both errands may be pending at once, and the walking direction decides which goes first. With
// direction 0 the talk comes before the cure; otherwise the cure comes first, and talk() then
// finds the empty bed and says nothing.
void TIllWormHomeForm::arrived()
{
    if (state.WalkDirection == 0) {
        if (ill_talk_pending) talk();
        if (ill_medicine_pending) cure();
    } else {
        if (ill_medicine_pending) cure();
        if (ill_talk_pending) talk();
    }
}

// Drops both errands. The lamp has to be dealt with before the flags are reset, since the medicine
// flag is what tells that it was lit.
void TIllWormHomeForm::clearPending()
{
    // The lamp lit for the medicine goes out with it.
    if (ill_medicine_pending) game.MainForm->idea->hide();
    ill_talk_pending = false;
    ill_medicine_pending = false;
}

// Puts the hero upright at exactly x = 176, keeping his height, so both bedside scenes start from
// the same pose.
void TIllWormHomeForm::standByTheBed()
{
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    worm->moveTo(illHomeScene::ByTheBed, worm->top());
}

void TIllWormHomeForm::talk()
{
    // Cleared before the early return, so a talk that finds nobody does not stay pending for the
    // next arrival.
    ill_talk_pending = false;
    // Cured on this same arrival, he has already gone out: nobody to talk to.
    if (emptybed->isVisible()) return;
    standByTheBed();
    if (state.illworm_talked) {
        say(lim::line(illHomeScene::illbed, "again"));
        return;
    }
    // The full story is told once; after that illworm_talked cuts the talk down to the recipe.
    for (const QString &text : lim::lines(illHomeScene::illbed, "first talk")) say(text);
    state.illworm_talked = 1;
}

// Runs the whole cure in one go: the medicine is drunk, the cup leaves the case, the beds are
// swapped, the worm gives his thanks and the key, then goes. The flag is cleared first so that a
// later arrival cannot repeat it.
void TIllWormHomeForm::cure()
{
    ill_medicine_pending = false;
    standByTheBed();
    correctAction({lim::line(illHomeScene::illbed, "medicine")});
    say(lim::line(illHomeScene::illbed, "drinks"));
    game.Chumodan->item(QStringLiteral("picBeaker")).hide();
    // The beds change places together, as they share one rectangle. From here on the visible empty
    // bed opens the cupboard and leaves calls from outside unanswered.
    illwormbed->hide();
    emptybed->show();
    healthyWorm->show();
    game.MainForm->idea2->show();
    game.playCorrectSound();
    // The thanks come in plain boxes at the main window's corner.
    const QPoint corner = game.MainForm->pos();
    for (const QString &text : lim::lines(illHomeScene::illbed, "thanks")) game.platform.messages->plainAt(text, corner);
    // The key enters the case after the thanks, in which he hands it over, and before he says
    // goodbye.
    game.Chumodan->item(QStringLiteral("picBoatKey")).show();
    game.platform.messages->plainAt(lim::line(illHomeScene::illbed, "goes"), corner);
    game.MainForm->idea2->hide();
    healthyWorm->hide();
    // The boat key is in the hand.
    setPointer(itemPointer(ItemBoatKey));
    // Pointer and mode change together, so that the item shown in the hand is the one in use; this
    // also replaces the cup, which has just left the case.
    state.CursorMode = ItemBoatKey;
}

// Yields the hose once, and not before the cure. An earlier find is tested first, then the bed;
// each refusal returns without changing anything.
void TIllWormHomeForm::searchCupboard()
{
    if (state.tubing_taken) {
        say(lim::line(illHomeScene::cupboard, "searched"));
        return;
    }
    if (!emptybed->isVisible()) {
        say(lim::line(illHomeScene::cupboard, "worm ill"));
        return;
    }
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(lim::line(illHomeScene::cupboard, "found"));
    game.Chumodan->item(QStringLiteral("picTubing")).show();
    // From now on the first test above ends every further search.
    state.tubing_taken = 1;
    say(lim::line(illHomeScene::cupboard, "put away"));
    // The hose is in the hand, ready for the laboratory.
    game.MainForm->Take->setPicture(QStringLiteral("hand"));
    setPointer(itemPointer(ItemTubing));
    state.CursorMode = ItemTubing;
    // The lamp has stayed lit through both boxes and goes out when the hose is in the hand.
    game.MainForm->idea->hide();
}

} // namespace ep2
