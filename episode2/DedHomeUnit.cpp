/*
 * Runs the old worm's room, where the hero hears his story and swaps the pouch for the grappling
 * hook. The tables hold the spoken answers; the constructor ties them to areas of the picture and
 * registers walks for the clicks that need movement. A walk to the old worm can carry a pending
 * flag, which arrived() turns into the trade or the talk, and both of those consult or change the
 * items in the case. A timer running between onEnter() and onLeave() swings the clock's pendulum.
 */
#include "DedHomeUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2 {

namespace {

// The fields go in this order: hotspot name, then the answers to looking, talking, touching and
// walking, then answers for particular items, and last the answer for other items. Trailing fields
// can be left out.
const HotspotAnswers background = {
    "DedHomeScreen",
    "Ты находишься в домике червяка-старичка",
    "Ты громко кричишь, но твоей звуковой волны недостаточно, чтобы снести стены",
    "Не трогай зря",
};

const HotspotAnswers ceiling = {
    "ceiling",
    "Верхняя стенка жилых помещений чаще всего называется потолком",
    "Не кричи на потолок. Он ни в чём не виноват",
    "Не допрыгнешь!",
    "Может, сначала научиться ходить по стенам? Это как-то проще...",
    {},
    "До потолка можно подбросить всё, что угодно. Но нужно ли?",
};

const HotspotAnswers windowRow = {
    "window",
    "Приспособление для экономии электроэнергии за счет естественного освещения, короче говоря, ОКНО",
    "Не ори",
    "На ощупь очень похоже на окно",
    "Не стоит вылезать через окно. Для этого есть дверь",
    {},
    "Ничего не выбрасывай в окно",
};

// The walking answer is null because the constructor registers a walk to 20 for this name instead.
const HotspotAnswers radiator = {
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
HotspotAnswers clockPart(const char *name)
{
    // Only the name differs between the parts, so whichever pendulum picture is showing, a click
    // gets the same text.
    return {
        name,
        "Антиквариат. Старьё, другими словами",
        "Часы тебя не слышат. Наверно, они оглохли от старости",
        "Эти часы могут рассыпаться в пыль от прикосновения. Так что лучше их не касаться",
        "Не пытайся вникнуть в суть времени",
    };
}
const HotspotAnswers clockL = clockPart("ClockL");
const HotspotAnswers clockm = clockPart("Clockm");
const HotspotAnswers clockr = clockPart("clockR");
const HotspotAnswers clockFace = clockPart("clock");

// The pouch has no row here: the constructor registers the handover for ItemSack, and the two null
// answers are likewise replaced by walks.
const HotspotAnswers ded = {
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
    "Черведеду не нужна эта вещь",
};

// The hero's left coordinate for a conversation. The walks aim at it and standByTheOldWorm() sets
// it again, so both must use the same value.
constexpr int ByTheOldWorm = 188;

} // namespace

TDedHomeForm::TDedHomeForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenDed, QStringLiteral("У черведеда в гостях"), parent), clocktimer(g.platform.timers->create(250))
{
    m_screen = &addBackground(QStringLiteral("DedHomeScreen"), QString(), background);
    addHotspot(QRect(0, 0, 509, 57), ceiling);
    addHotspot(QRect(352, 200, 97, 153), ded);
    addHotspot(QRect(24, 98, 158, 158), windowRow);
    addHotspot(QRect(24, 264, 161, 73), radiator);
    // The three pendulum pictures share one rectangle and take turns in it. Hiding the other two
    // below leaves ClockL showing, which matches the starting clock_phase of 1.
    ClockL = &addHotspot(QRect(271, 128, 62, 43), clockL);
    Clockm = &addHotspot(QRect(271, 128, 62, 43), clockm);
    clockR = &addHotspot(QRect(271, 128, 62, 43), clockr);
    for (auto *pendulum : {ClockL, Clockm, clockR}) pendulum->setTransparent(true);
    Clockm->hide();
    clockR->hide();
    addHero(188, 227);
    addHotspot(QRect(271, 93, 62, 36), clockFace);

    // The names given to act() must match the first field of the tables above.
    act(QStringLiteral("radiator"), ModeWalk, [this] { walkTo(20); });
    act(QStringLiteral("Ded"), ModeWalk, [this] { walkTo(324); });
    // Unlike the plain walk to 324, these two pass a flag, so that arrived() knows what the hero
    // came for.
    act(QStringLiteral("Ded"), ModeTalk, [this] { walkTo(ByTheOldWorm, &ded_talk_pending); });
    act(QStringLiteral("Ded"), ItemSack, [this] { walkTo(ByTheOldWorm, &ded_sack_pending); });

    clocktimer->onTick = [this] { clocktimerTimer(); };
}

void TDedHomeForm::clocktimerTimer()
{
    // Phases run 1, 2, 3, 4 and back to 1, since 4 % 4 + 1 is 1. They show left, middle, right,
    // middle, so the middle picture serves two phases and the pendulum swings back instead of
    // jumping from right to left.
    clock_phase = clock_phase % 4 + 1;
    ClockL->setVisible(clock_phase == 1);
    Clockm->setVisible(clock_phase == 2 || clock_phase == 4);
    clockR->setVisible(clock_phase == 3);
}

void TDedHomeForm::onEnter()
{
    clocktimer->start();
}

void TDedHomeForm::onLeave()
{
    // The phase is kept, so on the next visit the pendulum goes on from where it stopped.
    clocktimer->stop();
}

void TDedHomeForm::arrived()
{
    // The pouch first: it is what the player came with.
    if (ded_sack_pending) handOverSack();
    if (ded_talk_pending) talk();
}

void TDedHomeForm::clearPending()
{
    // Both flags must drop together; one left standing would start its scene at the end of some
    // later, unrelated walk.
    ded_sack_pending = false;
    ded_talk_pending = false;
}

void TDedHomeForm::standByTheOldWorm()
{
    // Swaps the walking picture for the standing one and fixes the left edge, keeping the current
    // height.
    worm->setPicture(game.Animation->picture(QStringLiteral("upright")));
    worm->moveTo(ByTheOldWorm, worm->top());
}

void TDedHomeForm::handOverSack()
{
    // The flag is used up before the dialogue starts, so one walk gives one trade.
    ded_sack_pending = false;
    standByTheOldWorm();
    correctAction({QStringLiteral("- Дедушка, я достал Ваш кисет!")});
    // Visibility in the case is ownership, so hiding the pouch here and showing the hook further
    // down are the trade itself.
    game.Chumodan->item(QStringLiteral("picSack")).hide();
    say(QStringLiteral("- Вот это класс! Ну ты прямо ас! Смешно немножко, но я меняю мешок на кошку"));
    say(QStringLiteral("- Что? На какую?"));
    say(QStringLiteral("- Да нет, не на дохлую и не на живую. Верёвка, а на ней якорёк - вот на что я меняю мешок"));
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(QStringLiteral("- Спасибо!"));
    // The hook goes straight into the hand.
    state.CursorMode = ItemAnchor;
    // CursorMode decides what the next click does and the pointer shows it, so the two must change
    // together.
    setPointer(itemPointer(ItemAnchor));
    game.Chumodan->item(QStringLiteral("picAnchor")).show();
    game.MainForm->idea->hide();
}

void TDedHomeForm::talk()
{
    ded_talk_pending = false;
    standByTheOldWorm();
    const QString task = QStringLiteral(
        "- Был у меня подвал, да ключ от него я в траве потерял. Ни хрена там ценного нет, только что шитый золотом "
        "кисет. Добудь его для меня из гниющих стен - получишь полезную вещь взамен");
    // Tested before ded_talked, because the pouch can be handed over without any earlier talk.
    // Otherwise he would ask again for a pouch he already has.
    if (game.Chumodan->item(QStringLiteral("picAnchor")).isVisible()) {
        say(QStringLiteral("- Мне нужна Ваша помощь\n- Извини, милок, всем, чем смог - помог..."));
    } else if (state.ded_talked) {
        say(QStringLiteral("- Что я должен сделать?\n") + task);
    } else {
        say(QStringLiteral("- Здравствуйте!\n- Добрый денёк, тебе, милок"));
        say(QStringLiteral("- Мне нужна Ваша помощь\n- Слыхал я про президентского сына, украла его какая-то скотина, "
                           "а ты, стало быть, здесь рыщешь - президентсокго сына ищешь?"));
        say(QStringLiteral("- Да, Вы правы, а где он?\n- Да есть тут остров недалеко, но вплавь добраться до него "
                           "нелегко, на такую работку нужна бы лодка, да хозяин тяжело болен, вылечишь - он будет "
                           "тобой доволен"));
        say(QStringLiteral("- А чем именно Вы можете мне помочь?\n") + task);
        // Set after the whole story has been told; from then on he repeats just the task.
        state.ded_talked = 1;
    }
}

void TDedHomeForm::showEvent(QShowEvent *e)
{
    // Drawn when first seen, not while the game loads.
    if (m_screen->picture().isNull()) {
        // The four pictures are set together, so the test on the background alone covers the
        // pendulum too.
        m_screen->setPicture(game.Animation->picture(QStringLiteral("dedhome")));
        ClockL->setPicture(game.Animation->picture(QStringLiteral("dedclockL")));
        Clockm->setPicture(game.Animation->picture(QStringLiteral("dedclockm")));
        clockR->setPicture(game.Animation->picture(QStringLiteral("dedclockR")));
    }
    TSceneForm::showEvent(e);
}

} // namespace ep2
