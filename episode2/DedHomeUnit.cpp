/*
 * Builds one room from tables of answers and components, then adds what a table cannot hold: a
 * swinging pendulum and two errands that finish after a walk. A click handler in the constructor
 * starts the walk and passes along the address of a pending flag; arrived() looks at the flags and
 * runs the trade or the talk. Both take their lines by tag from the same answer row. The
 * visibility of the hook's picture in the case is what links them: the trade shows it, and the
 * talk reads it to learn that the trade is done.
 */
#include "DedHomeUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2::dedHomeScene {

const lim::HotspotAnswers background = {
    "DedHomeScreen",
    "Ты находишься в домике червяка-старичка",
    "Ты громко кричишь, но твоей звуковой волны недостаточно, чтобы снести стены",
    "Не трогай зря",
};

const lim::HotspotAnswers ceiling = {
    "ceiling",
    "Верхняя стенка жилых помещений чаще всего называется потолком",
    "Не кричи на потолок. Он ни в чём не виноват",
    "Не допрыгнешь!",
    "Может, сначала научиться ходить по стенам? Это как-то проще...",
    {},
    "До потолка можно подбросить всё, что угодно. Но нужно ли?",
};

const lim::HotspotAnswers windowRow = {
    "window",
    "Приспособление для экономии электроэнергии за счет естественного освещения, короче говоря, ОКНО",
    "Не ори",
    "На ощупь очень похоже на окно",
    "Не стоит вылезать через окно. Для этого есть дверь",
    {},
    "Ничего не выбрасывай в окно",
};

const lim::HotspotAnswers radiator = {
    "radiator",
    "Батарея, или, попросту, радиатор парового отопления",
    "Батарея весьма неразговорчива",
    "Сойдет в качестве струнно-ударного инструмента! Д-р-р-р-р-р-р-рень!",
    nullptr, // walks to the radiator
    {
        {{ItemKnife, ItemPodvalKey, ItemScrewdriver, ItemBoatKey},
         "Сойдет в качестве струнно-ударного инструмента! Д-р-р-р-р-р-р-рень!"},
        {{ItemMagnet, ItemRopMagnet}, "Магнит притягивается к батарее. Вероятно потому, что чугун содержит железо"},
    },
};

// The clock face and its three pendulum pictures answer alike.
lim::HotspotAnswers clockPart(const char *name)
{
    return {
        name,
        "Антиквариат. Старьё, другими словами",
        "Часы тебя не слышат. Наверно, они оглохли от старости",
        "Эти часы могут рассыпаться в пыль от прикосновения. Так что лучше их не касаться",
        "Не пытайся вникнуть в суть времени",
    };
}
// The constructor looks the three pendulum pictures up by these names, so the uneven capitals here
// must stay the same as in its part() calls.
const lim::HotspotAnswers clockL = clockPart("ClockL");
const lim::HotspotAnswers clockm = clockPart("Clockm");
const lim::HotspotAnswers clockr = clockPart("clockR");
const lim::HotspotAnswers clockFace = clockPart("clock");

// What the old worm wants done, as he tells it.
constexpr const char *task = "- Был у меня подвал, да ключ от него я в траве потерял. Ни хрена там ценного нет, только что шитый золотом "
                             "кисет. Добудь его для меня из гниющих стен - получишь полезную вещь взамен";

// Tags read with lim::lines may repeat: `first talk` and `trade` stand three times each, and their
// texts are said one by one. Tags read with lim::line stand once. `what help` and `again` end in a
// line break because talk() joins `task` to them in one message.
const lim::HotspotAnswers ded = {
    "Ded",
    "Бодренький, крепко сложенный старичок",
    nullptr, // walks up to him and talks
    "Ты всегда мечтал шлёпнуть кого-нибудь по лысине...\nНо сейчас этого делать не стоит",
    nullptr, // walks up to him
    {
        {{ItemKnife}, "Нет, ты не убийца, не садист и даже не маньяк"},
        {{ItemPodvalKey}, "Деду больше не нужны ни подвал, ни ключ от него"},
        {{ItemBeer}, "Ничего крепче кефира дед не пьёт. И он прав!"},
        {{ItemScrewdriver}, "Деду больше не нужны ни отвёртка, ни подвал"},
        {{ItemAnchor}, "Не возвращай то, чем тебя наградили"},
    },
    "Черведеду не нужна эта вещь", // any other but the pouch, which he trades
    {
        {"first talk", "- Здравствуйте!\n- Добрый денёк, тебе, милок"},
        {"first talk", "- Мне нужна Ваша помощь\n- Слыхал я про президентского сына, украла его какая-то скотина, "
                       "а ты, стало быть, здесь рыщешь - президентсокго сына ищешь?"},
        {"first talk", "- Да, Вы правы, а где он?\n- Да есть тут остров недалеко, но вплавь добраться до него "
                       "нелегко, на такую работку нужна бы лодка, да хозяин тяжело болен, вылечишь - он будет "
                       "тобой доволен"},
        {"what help", "- А чем именно Вы можете мне помочь?\n"},
        {"again", "- Что я должен сделать?\n"},
        {"task", task},
        {"helped", "- Мне нужна Ваша помощь\n- Извини, милок, всем, чем смог - помог..."},
        {"pouch", "- Дедушка, я достал Ваш кисет!"},
        {"trade", "- Вот это класс! Ну ты прямо ас! Смешно немножко, но я меняю мешок на кошку"},
        {"trade", "- Что? На какую?"},
        {"trade", "- Да нет, не на дохлую и не на живую. Верёвка, а на ней якорёк - вот на что я меняю мешок"},
        {"thanks", "- Спасибо!"},
    },
};

// Back to front; the pictures come when the scene is first shown.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "dedhome", lim::WhenSeen),
    lim::hotspot(ceiling, {0, 0, 509, 57}),
    lim::hotspot(ded, {352, 200, 97, 153}),
    lim::hotspot(windowRow, {24, 98, 158, 158}),
    lim::hotspot(radiator, {24, 264, 161, 73}),
    // the pendulum, one picture of three at a time
    lim::hotspot(clockL, {271, 128, 62, 43}, "dedclockL", lim::Transparent | lim::WhenSeen),
    lim::hotspot(clockm, {271, 128, 62, 43}, "dedclockm", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hotspot(clockr, {271, 128, 62, 43}, "dedclockR", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hero({188, 227}, "stand"),
    lim::hotspot(clockFace, {271, 93, 62, 36}),
};
// clang-format on

constexpr int ByTheOldWorm = 188;

} // namespace ep2::dedHomeScene

namespace ep2 {

TDedHomeForm::TDedHomeForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenDed, QStringLiteral("У черведеда в гостях"), dedHomeScene::components, parent),
      clocktimer(g.platform.timers->create(250))
{
    // These pointers are kept because clocktimerTimer() switches the pictures on every tick.
    ClockL = part("ClockL");
    Clockm = part("Clockm");
    clockR = part("clockR");

    // A plain walk passes no flag, so nothing follows on arrival.
    act(QStringLiteral("radiator"), ModeWalk, [this] { walkTo(20); });
    act(QStringLiteral("Ded"), ModeWalk, [this] { walkTo(324); });
    // Talking and handing over the pouch share one stopping place, 188, which is also the hero's
    // left in the component table. Only the flag tells the two errands apart once he gets there.
    act(QStringLiteral("Ded"), ModeTalk, [this] { walkTo(dedHomeScene::ByTheOldWorm, &ded_talk_pending); });
    act(QStringLiteral("Ded"), ItemSack, [this] { walkTo(dedHomeScene::ByTheOldWorm, &ded_sack_pending); });

    // The callback holds `this`; the form owns the timer, so it cannot outlive the form. Ticking
    // begins in onEnter(), not here.
    clocktimer->onTick = [this] { clocktimerTimer(); };
}

void TDedHomeForm::clocktimerTimer()
{
    // Runs 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 is 1. The middle picture serves phases 2 and
    // 4, which gives left, middle, right, middle. Exactly one picture is visible in each phase;
    // the component table starts with the left one shown, matching the initial phase 1.
    clock_phase = clock_phase % 4 + 1;
    ClockL->setVisible(clock_phase == 1);
    Clockm->setVisible(clock_phase == 2 || clock_phase == 4);
    clockR->setVisible(clock_phase == 3);
}

void TDedHomeForm::onEnter()
{
    // Game::changeScene() calls this last, when the scene is already in front. The phase is not
    // reset, so the pendulum goes on from where it stopped.
    clocktimer->start();
}

void TDedHomeForm::onLeave()
{
    clocktimer->stop();
}

void TDedHomeForm::arrived()
{
    // The pouch first: it is what the player came with.
    if (ded_sack_pending) handOverSack();
    // Should both flags be set, the talk comes after the trade and already finds the hook in the
    // case, so he answers with `helped` and does not ask for the pouch again.
    if (ded_talk_pending) talk();
}

// Drops both errands, so that a later arrival for another reason sets off neither.
void TDedHomeForm::clearPending()
{
    ded_sack_pending = false;
    ded_talk_pending = false;
}

// Puts the hero at exactly 188, whatever spot and picture the walk ended with; his height is left
// as it was.
void TDedHomeForm::standByTheOldWorm()
{
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    worm->moveTo(dedHomeScene::ByTheOldWorm, worm->top());
}

void TDedHomeForm::handOverSack()
{
    // The flag goes down first, so one arrival makes one trade.
    ded_sack_pending = false;
    standByTheOldWorm();
    correctAction({lim::line(dedHomeScene::ded, "pouch")});
    // Hiding the picture is what takes the pouch from the player, as ownership is the visibility
    // of an item's picture in the case.
    game.Chumodan->item(QStringLiteral("picSack")).hide();
    for (const QString &text : lim::lines(dedHomeScene::ded, "trade")) say(text);
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(lim::line(dedHomeScene::ded, "thanks"));
    // The hook goes straight into the hand.
    state.CursorMode = ItemAnchor;
    // The pointer must change together with CursorMode: the mode decides which act() handler or
    // answer a click gets, and the pointer shows the player what he holds.
    setPointer(itemPointer(ItemAnchor));
    // The hook is in the hand, yet its picture must be shown too, or the player would not own it
    // and talk() would offer the task again.
    game.Chumodan->item(QStringLiteral("picAnchor")).show();
    game.MainForm->idea->hide();
}

void TDedHomeForm::talk()
{
    ded_talk_pending = false;
    standByTheOldWorm();
    const lim::HotspotAnswers &row = dedHomeScene::ded;
    // Tested before `ded_talked`, because that flag stays 1 after the trade and would bring the
    // task up again. It also covers a player who traded the pouch without ever talking.
    if (game.Chumodan->item(QStringLiteral("picAnchor")).isVisible()) {
        say(lim::line(row, "helped"));
    } else if (state.ded_talked) {
        say(lim::line(row, "again") + lim::line(row, "task"));
    } else {
        for (const QString &text : lim::lines(row, "first talk")) say(text);
        say(lim::line(row, "what help") + lim::line(row, "task"));
        // From now on the short form, `again` with `task`, replaces the whole story.
        state.ded_talked = 1;
    }
}

} // namespace ep2
