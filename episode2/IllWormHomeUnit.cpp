/*
 * Runs the sick worm's room, where a talk, a cure and a cupboard search unlock one another. Clicks
 * on the bed start a walk with a pending flag, and arrived() hands over to talk() or cure() once
 * the hero is there. The cure swaps the occupied bed for the empty one, and that visible empty bed
 * is the record which talk() and searchCupboard() consult. A timer that runs only while the scene
 * is entered makes the mouse's eyes come and go.
 */
#include "IllWormHomeUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "IllWormHomeScreen",
    "Ты в домике больного червяка",
    "Ты громко кричишь, но делать этого не стоит",
    "Не трогай зря",
};

// The empty braces are the item list: no item has a reply of its own, and the line after them
// serves for items in general.
const HotspotAnswers windowRow = {
    "window",
    "Это окно. Великолепная панорама!",
    "Не ори",
    "На ощупь очень похоже на окно",
    "Не стоит вылезать через окно. Для этого есть дверь",
    {},
    "Не выбрасывай ничего в окно!",
};

const HotspotAnswers shit = {
    "shit",
    "Какая-то кучка чего-то ;->",
    "Не ори",
    "На ощупь очень похоже на окно",
    "Не стоит вылезать через окно. Для этого есть дверь",
    {},
    "Не выбрасывай ничего в окно!",
};

const HotspotAnswers portrait = {
    "portrait",
    "Портрет какого-то червяка",
    "Нечего с картинками разговаривать",
    "Не дотянешься",
    "Туда-то ты уж точно не запрыгнешь",
    {{{ItemKnife, ItemBoot, ItemSack}, "Портрет - не мишень!"}},
};

const HotspotAnswers mousehole = {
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

// Take is null because searchCupboard() must choose between three outcomes.
const HotspotAnswers cupboard = {
    "cupboard",
    "Это шкаф. Понятно?",
    "Тот, кто сидит в шкафу, тебе не отвечает. Потому что в шкафу никто не сидит",
    nullptr, // searched
    nullptr, // walks to the cupboard
    {{{ItemKnife, ItemPodvalKey, ItemScrewdriver, ItemAnchor, ItemBoatKey}, "Не царапай мебель!"}},
};

// The cup is missing from the item replies because its answer depends on how many ingredients are
// in it; offerCup() decides.
const HotspotAnswers illbed = {
    "illwormbed",
    "В постели лежит червяк, который, по всей видимости, болен",
    nullptr, // walks up to him and talks
    "Не стаскивай с него одеяло. Он болеет",
    nullptr, // walks to the bed
    {{{ItemKnife, ItemScrewdriver}, "Ты что, хочешь его добить? Может, лучше попробовать вылечить?"}},
};

const HotspotAnswers emptyBed = {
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

// The hero's x for talking and for handing over the medicine: 88 pixels left of the bed, which
// starts at 264.
constexpr int ByTheBed = 176;

} // namespace

// The timer is created with its first interval but not started; onEnter() does that. The form owns
// it, so the callback's captured pointer does not outlive the form.
TIllWormHomeForm::TIllWormHomeForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenIllWorm, QStringLiteral("В домике"), parent), eyeTimer(g.platform.timers->create(5000))
{
    m_screen = &addBackground(QStringLiteral("IllWormHomeScreen"), QString(), background);
    addHotspot(QRect(40, 122, 105, 223), cupboard);
    illwormbed = &addHotspot(QRect(264, 248, 234, 97), illbed);
    addHotspot(QRect(160, 88, 209, 145), windowRow);
    addHotspot(QRect(461, 72, 41, 57), portrait);
    // This box (x 308 to 348, y 174 to 206) lies wholly inside the window's, so it is added after
    // the window to stay on top of it.
    addHotspot(QRect(308, 174, 41, 33), shit);
    // Shares its rectangle with illwormbed. Exactly one of the two should be visible, since that
    // pair of visibilities tells whether the worm is cured.
    emptybed = &addHotspot(QRect(264, 248, 234, 97), emptyBed);
    healthyWorm = &add(QStringLiteral("healthyWorm"), QRect(335, 219, 134, 139));
    addHero(288, 219);
    mouseeyes = &add(QStringLiteral("mouseeyes"), QRect(15, 306, 33, 33));
    // Added after the eyes and covering nearly the same spot, so the hole keeps its answers
    // whether or not the mouse is peeping.
    addHotspot(QRect(14, 305, 35, 32), mousehole);
    for (auto *sprite : {illwormbed, emptybed, healthyWorm, mouseeyes}) sprite->setTransparent(true);
    emptybed->hide();
    healthyWorm->hide();
    mouseeyes->hide();

    act(QStringLiteral("cupboard"), ModeTake, [this] { searchCupboard(); });
    act(QStringLiteral("cupboard"), ModeWalk, [this] { walkTo(20); });
    act(QStringLiteral("illwormbed"), ModeTalk, [this] { walkTo(ByTheBed, &ill_talk_pending); });
    // Not a walk at once: an empty or unfinished cup is refused from where the hero stands.
    act(QStringLiteral("illwormbed"), ItemBeaker, [this] { offerCup(); });
    act(QStringLiteral("illwormbed"), ModeWalk, [this] { bedWalk(); });
    act(QStringLiteral("emptybed"), ModeWalk, [this] { bedWalk(); });

    eyeTimer->onTick = [this] { eyeTimerTimer(); };
}

void TIllWormHomeForm::onEnter()
{
    eyeTimer->start();
}

// Stops only the ticking. The eyes stay as they were, shown or hidden, until ticks resume.
void TIllWormHomeForm::onLeave()
{
    eyeTimer->stop();
}

void TIllWormHomeForm::eyeTimerTimer()
{
    // Five seconds peeping out, half a second hidden, five seconds out again.
    if (mouseeyes->isVisible()) {
        // Each tick sets the wait for the state it has just begun. From the hidden start the first
        // tick comes after 5000 ms and shows the eyes; the next hides them for 500 ms, making a
        // cycle of 5.5 seconds.
        mouseeyes->hide();
        eyeTimer->setInterval(500);
    } else {
        mouseeyes->show();
        eyeTimer->setInterval(5000);
    }
}

// Shared by both beds, so the walk is the same before and after the cure. The null flag means this
// walk leaves nothing for arrived() to do.
void TIllWormHomeForm::bedWalk()
{
    // Always to the right: from beside the bed the hero steps on to the wall.
    walkTo(340, 1, nullptr);
}

void TIllWormHomeForm::offerCup()
{
    // Counts the ingredients, which works only while each flag is strictly 0 or 1. Milk and leaves
    // without powder give 2, so the cup is refused as unfinished; only 3 starts the walk.
    const int parts = state.bk_milk + state.bk_leaves + state.bk_powder;
    if (parts == 0) {
        say(QStringLiteral("На хрена ему пустой стакан?"));
    } else if (parts < 3) {
        say(QStringLiteral("Неготовое лекарство работать не будет!"));
    } else {
        // The lamp stays lit while the hero carries the medicine over.
        walkTo(ByTheBed, &ill_medicine_pending);
        game.MainForm->idea->show();
    }
}

void TIllWormHomeForm::arrived()
{
    // The order matters only when both flags are up. With direction 0 the hero talks first and
    // then cures. Otherwise the cure comes first, and talk() finds the empty bed and returns
    // silently.
    if (state.WalkDirection == 0) {
        if (ill_talk_pending) talk();
        if (ill_medicine_pending) cure();
    } else {
        if (ill_medicine_pending) cure();
        if (ill_talk_pending) talk();
    }
}

// The medicine flag has to be tested before it is cleared, or the lamp would never be put out
// here.
void TIllWormHomeForm::clearPending()
{
    // The lamp lit for the medicine goes out with it.
    if (ill_medicine_pending) game.MainForm->idea->hide();
    ill_talk_pending = false;
    ill_medicine_pending = false;
}

// Sets the exact spot and picture for both bedside scenes, keeping the hero's height, so they look
// alike from whichever side he came.
void TIllWormHomeForm::standByTheBed()
{
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    worm->moveTo(ByTheBed, worm->top());
}

void TIllWormHomeForm::talk()
{
    // Cleared ahead of the empty-bed check, so a talk that comes too late is dropped instead of
    // waiting for the next arrival.
    ill_talk_pending = false;
    // Cured on this same arrival, he has already gone out: nobody to talk to.
    if (emptybed->isVisible()) return;
    standByTheBed();
    // The full story is told once, in two boxes; after that a single box repeats the recipe.
    if (state.illworm_talked) {
        say(QStringLiteral("- Какие-какие там были компоненты?\n- Кокосовое молоко, пыльца лилии и сок листьев хинного дерева"));
        return;
    }
    say(QStringLiteral("- Здравия желаю! Что с тобой случилось?\n"
                       "- Здравия желаете? Да, неплохо бы. Я заболел.\n"
                       "- А чем?\n"
                       "- Я забыл, как врач назвал мой недуг\n"
                       "- А лечиться-то как, помнишь?"));
    say(QStringLiteral("- Врач сказал, что мне нужна микстура из кокосового молока, пыльцы лилии и сока листьев хинного "
                       "дерева. Видите, все компоненты натуральные, поэтому у врача нет такого лекарства. Я бы и сам мог "
                       "найти все компоненты, но я уже не могу ходить..."));
    state.illworm_talked = 1;
}

// Does not count the ingredients again: it relies on offerCup() raising the flag only for a full
// cup.
void TIllWormHomeForm::cure()
{
    ill_medicine_pending = false;
    standByTheBed();
    correctAction({QStringLiteral("- Эй, болящий, я тебе лекарство принёс!")});
    say(QStringLiteral("Больной выпивает микстуру и тут же встаёт на ноги"));
    // The cup is used up along with the medicine.
    game.Chumodan->item(QStringLiteral("picBeaker")).hide();
    illwormbed->hide();
    // The step that lasts: from here talk() has nobody to address and the cupboard may be
    // searched. healthyWorm is shown only for the thanks and hidden again below.
    emptybed->show();
    healthyWorm->show();
    game.MainForm->idea2->show();
    game.playCorrectSound();
    // The thanks come in plain boxes at the main window's corner.
    const QPoint corner = game.MainForm->pos();
    const char *const thanks[] = {
        "- Спасибо, товарищ милиционер, без Вас я мог бы не выжить. В благодарность за Вашу помощь я дарю Вам свою "
        "моторную лодку. Вот ключ.",
        "- Ух ни х#я себе подарок! - адекватно реагируешь ты, забыв о том, что ты при исполнении",
        "- Не выражайтесь",
        "- Извини, но я просто ошеломлён: ТЫ ДАРИШЬ МНЕ МОТОРНУЮ ЛОДКУ?",
        "- НО ВЫ СПАСЛИ МНЕ ЖИЗНЬ, а уж она-то, поверьте, гораздо дороже",
        "- Ну что ж, огромное спасибо, лодка мне сейчас просто необходима! - отвечаешь ты, вспомнив о главном задании",
    };
    // Six boxes in a row at one fixed corner. The table holds narrow strings, hence the conversion
    // from UTF-8.
    for (const char *line : thanks) game.platform.messages->plainAt(QString::fromUtf8(line), corner);
    // The key appears in the case after the thanks and before the farewell box.
    game.Chumodan->item(QStringLiteral("picBoatKey")).show();
    game.platform.messages->plainAt(
        QStringLiteral("- А теперь, если Вы не возражаете, я пойду погуляю, разомнусь...\nСказав это, он быстро уходит"),
        corner);
    game.MainForm->idea2->hide();
    healthyWorm->hide();
    // The boat key is in the hand.
    setPointer(itemPointer(ItemBoatKey));
    state.CursorMode = ItemBoatKey;
}

void TIllWormHomeForm::searchCupboard()
{
    // Tested before the bed, so once the hose is found this reply is the only one left. The hose
    // can be found only after the cure, because the next check turns the hero away while the sick
    // worm lies there.
    if (state.tubing_taken) {
        say(QStringLiteral("Тебе больше незачем рыться в шкафу"));
        return;
    }
    if (!emptybed->isVisible()) {
        say(QStringLiteral("Не стоит нервировать из без того больного червяка"));
        return;
    }
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(QStringLiteral("Открыв ящик шкафа, ты обнаруживаешь там резиновый шланг"));
    game.Chumodan->item(QStringLiteral("picTubing")).show();
    // Makes the find a single event; the picture in the case is what gives the hero the hose.
    state.tubing_taken = 1;
    say(QStringLiteral("Ты засовываешь шланг себе в кейс"));
    // The hose is in the hand, ready for the laboratory.
    game.MainForm->Take->setPicture(QStringLiteral("hand"));
    setPointer(itemPointer(ItemTubing));
    // Must agree with the pointer set just above, or the player would see the hose while clicks
    // acted as something else.
    state.CursorMode = ItemTubing;
    game.MainForm->idea->hide();
}

void TIllWormHomeForm::showEvent(QShowEvent *e)
{
    // Drawn when first seen, not while the game loads.
    if (m_screen->picture().isNull()) {
        // The background picture doubles as the "already loaded" mark, so it must be set along
        // with the others. Only pictures are assigned, never visibility, so a cured worm's empty
        // bed stays as it was.
        m_screen->setPicture(game.Animation->picture(QStringLiteral("illwormhome")));
        illwormbed->setPicture(game.Animation->picture(QStringLiteral("illwormbed")));
        emptybed->setPicture(game.Animation->picture(QStringLiteral("illemptybed")));
        healthyWorm->setPicture(game.Animation->picture(QStringLiteral("illhealthyworm")));
        mouseeyes->setPicture(game.Animation->picture(QStringLiteral("illmouseeyes")));
    }
    TSceneForm::showEvent(e);
}

} // namespace ep2
