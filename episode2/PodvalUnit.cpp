#include "PodvalUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include <QFrame>

namespace ep2::podvalScene {

const lim::HotspotAnswers background = {
    "PodvalScreen",
    "Ты находишься в подвале",
    "Ты громко кричишь. А зачем?",
    "Не трогай зря",
    nullptr, // walks
    {},
    nullptr, // any other item: a random refusal
    // the hero lands from the hatch
    {{"fall", "УЙ, БЛИН!"}},
};

const lim::HotspotAnswers entrance = {
    "entrance",
    "Открытый люк помимо выхода, предоставляет еще и освещение",
    "Не ори",
    "Воспльзуйся сначала лестницей",
    "Воспльзуйся сначала лестницей",
};

const lim::HotspotAnswers ladder = {
    "ladder",
    "Это лестница",
    "Лестница не желает с тобой общаться",
    "На ощупь очень похоже на лестницу",
    nullptr, // walks to the ladder and climbs
};

const lim::HotspotAnswers table = {
    "table",
    "В темноте ты с трудом различаешь стол с ящиками",
    "Незачем попусту болтать с неживым предметом",
    nullptr, // searched
    "Ага, станцуй на столе",
    {{{ItemKnife, ItemScrewdriver}, "Взломать замки ящиков стола нельзя, потому что их нет"}},
    nullptr, // any other item: a random refusal
    {
        {"nothing", "Обыскав стол, ты не находишь ничего"},
        {"found", "Обыскав стол, ты обнаруживаешь отвёртку и шитый золотом кисет, которые ты тут же прихватизируешь"},
    },
};

const lim::HotspotAnswers firsthalf = {
    "firsthalf",
    "Бывшая крышка люка",
    "Зачем попусту болтать с неживым предметом?",
    "Эти обломки тебе не нужны",
    "И нечего прыгать по обломкам!",
};

const lim::HotspotAnswers secondhalf = {
    "secondhalf",
    "Бывшая крышка люка",
    "Зачем попусту болтать с неживым предметом?",
    "Эти обломки тебе не нужны",
    "Не допрыгнешь!",
};

constexpr int FloorTop = 203; // the hero's top when he stands on the cellar floor
constexpr int FallStep = 44;
constexpr int ClimbStartTop = 145;
constexpr int ClimbUp = 43, ClimbSlip = 14;
constexpr int OutOfTheHatch = -130;

// Back to front; the cellar is drawn when it is first seen.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "podval", lim::WhenSeen),
    lim::hotspot(entrance, {128, 0, 225, 31}),
    lim::hotspot(ladder, {192, 32, 97, 249}, nullptr, lim::Door),
    lim::hotspot(table, {372, 152, 141, 148}),
    lim::hotspot(secondhalf, {316, 0, 45, 65}),
    lim::hotspot(firsthalf, {76, 264, 125, 37}),
    lim::hero({172, FloorTop}, "stand"),
};
// clang-format on

} // namespace ep2::podvalScene

namespace ep2 {

TPodvalForm::TPodvalForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenPodval, QStringLiteral("В подвале"), podvalScene::components, parent),
      uppest(g.platform.timers->create(300)), falltimer(g.platform.timers->create(50))
{
    m_screen = part("PodvalScreen");
    m_ladder = part("ladder");
    m_table = part("table");
    // No exits, so no edge arrows: the background takes no pointer moves.
    m_screen->onMouseMove = nullptr;
    onBackgroundMove = nullptr;
    // While the hero climbs, a click on the floor (or the strip beside it) is ignored.
    onBackgroundDown = [this, down = onBackgroundDown](Qt::MouseButton b, QPoint p) {
        if (m_screen->isEnabled()) down(b, p);
    };
    // Nothing the player holds does anything to the open hatch: not even a refusal.
    for (int item = ItemKnife; item <= ItemHoleCoconut; ++item) act(QStringLiteral("entrance"), item, [] {});
    act(QStringLiteral("ladder"), ModeWalk, [this] {
        walkTo(164, &climb_pending);
    });
    act(QStringLiteral("table"), ModeTake, [this] { searchTable(); });

    falltimer->onTick = [this] { falltimerTimer(); };
    uppest->onTick = [this] { uppestTimer(); };
}

void TPodvalForm::onEnter()
{
    // The lily leaves the hero up in the hatch; he falls from there. Brought
    // here standing on the floor (a restored game), he stays.
    if (worm->top() < podvalScene::FloorTop) falltimer->start();
}

void TPodvalForm::onLeave()
{
    falltimer->stop();
    if (uppest->isActive()) endClimb();
}

void TPodvalForm::falltimerTimer()
{
    if (game.front() != this) { // a restored game took the player elsewhere
        falltimer->stop();
        return;
    }
    const int top = worm->top() + podvalScene::FallStep;
    if (top >= podvalScene::FloorTop) {
        worm->moveTo(worm->left(), podvalScene::FloorTop);
        falltimer->stop();
        say(lim::line(podvalScene::background, "fall"));
        return;
    }
    worm->moveTo(worm->left(), top);
}

void TPodvalForm::arrived()
{
    if (climb_pending) startClimb();
}

void TPodvalForm::clearPending()
{
    climb_pending = false;
}

void TPodvalForm::searchTable()
{
    auto &screwdriver = game.Chumodan->item(QStringLiteral("picScrewdriver"));
    if (screwdriver.isVisible()) {
        say(lim::line(podvalScene::table, "nothing"));
        return;
    }
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(lim::line(podvalScene::table, "found"));
    screwdriver.show();
    game.Chumodan->item(QStringLiteral("picSack")).show();
    // The pouch is in the hand, ready for the old worm.
    game.MainForm->Take->setPicture(QStringLiteral("hand"));
    setPointer(itemPointer(ItemSack));
    state.CursorMode = ItemSack;
    game.MainForm->idea->hide();
}

void TPodvalForm::startClimb()
{
    climb_pending = false;
    for (auto *c : {m_screen, m_ladder, m_table}) c->setEnabled(false);
    worm->moveTo(worm->left(), podvalScene::ClimbStartTop);
    climb_phase = false;
    uppest->start();
}

void TPodvalForm::uppestTimer()
{
    if (game.front() != this) { // a restored game took the player elsewhere
        endClimb();
        return;
    }
    climb_phase = !climb_phase;
    worm->moveTo(worm->left(), worm->top() + (climb_phase ? -podvalScene::ClimbUp : podvalScene::ClimbSlip));
    if (worm->top() > podvalScene::OutOfTheHatch) return;
    endClimb();
    game.takePassage(ScreenLily);
}

void TPodvalForm::endClimb()
{
    climb_pending = false;
    uppest->stop();
    for (auto *c : {m_screen, m_ladder, m_table}) c->setEnabled(true);
}

int TPodvalForm::standingTop() const
{
    return falltimer->isActive() || uppest->isActive() ? podvalScene::FloorTop : worm->top();
}

} // namespace ep2
