/*
 * Turns mouse input on a scene into remarks, actions and walks, for scene classes that supply the
 * answer tables and actions. A left click goes to a hotspot or to the background, and the cursor
 * mode, which is also the code of the item in hand, picks the response. Walks are driven by
 * `gotimer`: a click or `walkTo` stores direction and target in the shared game state, ticks move
 * the hero, and `endWalk` runs `arrived` and may change the scene. Work queued for the arrival is
 * kept by the derived scene and dropped through `clearPending`.
 */
#include "SceneForm.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"
#include "WorldMap.h"

#include <QFrame>

namespace ep2 {

namespace {
constexpr int HeroWidth = 160;
constexpr int HeroHeight = 139;
constexpr int Step = 30;
constexpr int RightmostLeft = 348; // the hero's left edge never goes further right
constexpr int DesignWalkInterval = 250;

const char *const refusals[3] = {
    "Вообще-то, мысль интересная...",
    "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!",
    "Не стоит этого делать",
};
} // namespace

TSceneForm::TSceneForm(Game &g, int number, const QString &caption, QWidget *parent)
    : lim::SceneCanvas(parent), gotimer(g.platform.timers->create(DesignWalkInterval)), game(g), state(g.state),
      m_number(number), m_caption(caption)
{
    setObjectName(caption);
    gotimer->onTick = [this] { gotimerTimer(); };
}

TSceneForm::~TSceneForm() = default;

void TSceneForm::say(const QString &text)
{
    // A message stops the walk for good: what it was to end in is off too.
    if (gotimer->isActive()) {
        gotimer->stop();
        clearPending();
    }
    game.platform.messages->info(text);
}

void TSceneForm::incorClick()
{
    // The bound passed to `below` has to match the size of `refusals`.
    say(QString::fromUtf8(refusals[game.platform.random->below(3)]));
}

// The idea picture is shown before the first message and hidden after the last. With an empty list
// the sound still plays.
void TSceneForm::correctAction(const QStringList &texts)
{
    game.MainForm->idea->show();
    game.playCorrectSound();
    for (const QString &t : texts) say(t);
    game.MainForm->idea->hide();
}

void TSceneForm::handItem(lim::ImageComponent &object, const QString &text, const QString &casePicture, int itemCode)
{
    object.hide();
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(text);
    game.Chumodan->item(casePicture).show();
    game.MainForm->idea->hide();
    game.MainForm->Take->setPicture(QStringLiteral("hand"));
    // The item becomes the current cursor mode at once, so the next left click already uses it.
    // The code is narrowed to eight bits and must fit them.
    state.CursorMode = std::uint8_t(itemCode);
    setPointer(itemPointer(itemCode));
}

// Picks the direction from the hero's left edge; a target equal to his present place counts as
// rightward.
void TSceneForm::walkTo(int target, bool *action)
{
    walkTo(target, (target - worm->left()) >= 0 ? 1 : 0, action);
}

void TSceneForm::walkTo(int target, int direction, bool *action)
{
    // Talk and an item on the same person while the hero is on his way both
    // wait for him there; anything else is a new walk.
    const bool sameWalk = gotimer->isActive() && m_walkToObject && m_walkTarget == target;
    // Clearing has to come before the flag is set, or the action just asked for would be lost.
    // Clicks to talk and then to use an item on one person share a target, so both flags survive.
    if (!sameWalk) clearPending();
    if (action) *action = true;
    state.WalkDirection = std::uint8_t(direction);
    state.WalkTargetX = target;
    m_walkToObject = true;
    m_walkTarget = target;
    gotimer->start();
}

// Unlike `endWalk`, this does not call `arrived` or leave the scene; the hero stays where the last
// tick put him.
void TSceneForm::callOffWalk()
{
    gotimer->stop();
    clearPending();
}

void TSceneForm::setPointer(int number)
{
    m_pointer = number;
    setCursor(game.cursors.cursor(number));
}

lim::ImageComponent &TSceneForm::addBackground(const QString &name, const QString &picture, const HotspotAnswers &answers)
{
    auto &bg = add(name, QRect(0, 0, 510, 360));
    bg.setPicture(game.Animation->picture(picture));
    // Only the address is kept, so the table must outlive the form, as a namespace-level constant
    // does. The same holds for the reference captured in `addHotspot`.
    m_background = &answers;
    bg.onMouseDown = [this](Qt::MouseButton b, QPoint p) { backgroundDown(b, p); };
    bg.onMouseMove = [this](QPoint p) { backgroundMove(p); };
    // Outside the picture (the strip under the cursor panel) the canvas answers alike.
    onBackgroundDown = [this](Qt::MouseButton b, QPoint p) { backgroundDown(b, p); };
    onBackgroundMove = [this](QPoint p) { backgroundMove(p); };
    return bg;
}

lim::ImageComponent &TSceneForm::addHotspot(const QRect &rect, const HotspotAnswers &answers)
{
    auto &c = add(QString::fromUtf8(answers.name), rect);
    c.onMouseDown = [this, &answers](Qt::MouseButton b, QPoint) { hotspotDown(answers, b); };
    return c;
}

void TSceneForm::addHero(int left, int top)
{
    worm = &add(QStringLiteral("worm"), QRect(left, top, HeroWidth, HeroHeight));
    worm->setPicture(game.Animation->picture(QStringLiteral("stand")));
    worm->setTransparent(true);
    worm->setEnabled(false); // clicks pass through the hero
}

// An action registered here takes precedence over the table's text for that mode or item.
// Registering the same pair again replaces the earlier action.
void TSceneForm::act(const QString &hotspot, int mode, std::function<void()> action)
{
    m_actions[{hotspot, mode}] = std::move(action);
}

// Returns true when the click needs no further handling. Buttons other than left, right and middle
// are swallowed, so callers go on only for a left click.
bool TSceneForm::dispatchButton(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        game.MainForm->ChangeCursorClick();
        return true;
    }
    if (button == Qt::MiddleButton) {
        game.MainForm->UseClick();
        return true;
    }
    return button != Qt::LeftButton;
}

void TSceneForm::hotspotDown(const HotspotAnswers &a, Qt::MouseButton button)
{
    if (dispatchButton(button)) return;
    const int mode = state.CursorMode;
    const QString name = QString::fromUtf8(a.name);
    if (auto it = m_actions.find({name, mode}); it != m_actions.end()) {
        it->second();
        return;
    }
    const char *text = nullptr;
    switch (mode) {
    case ModeLook: text = a.look; break;
    case ModeTalk: text = a.talk; break;
    case ModeTake: text = a.take; break;
    case ModeWalk: text = a.walk; break;
    default:
        // The loop does not stop at a match, so if an item is listed twice the later answer wins.
        // The `anyItem` text is the next choice, then `unlistedItem`.
        for (const ItemAnswer &ia : a.items)
            if (ia.items.contains(mode)) text = ia.text;
        if (!text) text = a.anyItem;
        if (!text) {
            unlistedItem();
            return;
        }
    }
    // A null text for looking, talking, taking or walking means the click passes in silence.
    if (text) say(QString::fromUtf8(text));
}

void TSceneForm::backgroundDown(Qt::MouseButton button, QPoint point)
{
    if (dispatchButton(button)) return;
    // The walking speed is taken up here, replacing the interval the timer was created with.
    gotimer->setInterval(state.Speed);
    clearPending();
    const int mode = state.CursorMode;
    if (backgroundAct(mode, point)) return;
    switch (mode) {
    case ModeLook:
    case ModeTalk:
    case ModeTake: {
        const char *text = mode == ModeLook ? m_background->look : mode == ModeTalk ? m_background->talk
                                                                                    : m_background->take;
        if (text) say(QString::fromUtf8(text));
        return;
    }
    case ModeWalk: {
        const int x = point.x();
        // The edge facing the click is what should reach it. With the hero at 200, a click at 50
        // sets target 50 for his left edge, while one at 450 sets 290, putting his right edge at
        // 450. A click on the hero himself, say at 300, gives 140, already passed, so he takes one
        // step right.
        if (x - worm->left() < 0) {
            state.WalkDirection = 0;
            state.WalkTargetX = x;
        } else {
            state.WalkDirection = 1;
            state.WalkTargetX = x - HeroWidth;
        }
        m_walkToObject = false;
        gotimer->start();
        return;
    }
    default:
        unlistedItem();
    }
}

void TSceneForm::backgroundMove(QPoint point)
{
    if (state.CursorMode != ModeWalk) return;
    const MapRow &exits = worldMap(m_number);
    const int x = point.x();
    const bool neutral = (!exits.left || x >= 10) && (!exits.right || x <= 498);
    // Skips setting the cursor again on every move across the middle of the scene.
    if (m_pointer == PointerGo && neutral) return;
    setPointer(PointerGo);
    if (exits.left && x < 10) setPointer(PointerLeft);
    if (exits.right && x > 498) setPointer(PointerRight);
}

void TSceneForm::gotimerTimer()
{
    const QString frame = StepPhase != 0 ? QStringLiteral("up") : QStringLiteral("down");
    if (state.WalkDirection == 0) {
        worm->setPicture(game.Animation->picture(frame + QStringLiteral("left")));
        int left = worm->left() - Step;
        if (left < 0) {
            left = 0;
            gotimer->stop();
        }
        worm->moveTo(left, worm->top());
        StepPhase = StepPhase ? 0 : 1;
        if (left > state.WalkTargetX) return;
    } else {
        worm->setPicture(game.Animation->picture(frame + QStringLiteral("right")));
        // The target must be reachable, since the timer stops at 348. A click at 509 asks for 349;
        // left so, the check below would return with the timer stopped and `endWalk` would never
        // run.
        if (state.WalkTargetX > RightmostLeft) state.WalkTargetX = RightmostLeft;
        int left = worm->left() + Step;
        if (left > RightmostLeft) {
            left = RightmostLeft;
            gotimer->stop();
        }
        worm->moveTo(left, worm->top());
        StepPhase = StepPhase ? 0 : 1;
        if (left < state.WalkTargetX) return;
    }
    endWalk();
}

void TSceneForm::endWalk()
{
    // Stopped before `arrived`, so that a message spoken there finds no active walk and `say` does
    // not clear the flags still being worked through.
    gotimer->stop();
    arrived();
    // What the walk had queued and did not run ends with it.
    clearPending();
    if (game.front() != this) return; // an arrival action may have left the scene
    // A walk to something on the scene ends there, even when its mark lies in the
    // edge band (the sick worm's house stands at 340): only the player's click on
    // the ground near an edge leaves the scene.
    if (m_walkToObject) return;
    const MapRow &exits = worldMap(m_number);
    // The exit is chosen by the target, not by where the hero stopped. A click at 500 gives target
    // 340, which is at least 336, so the right exit is taken if the map has one.
    if (state.WalkDirection == 0 && state.WalkTargetX <= 9 && exits.left) {
        game.changeScene(game.scene(exits.left->target), {exits.left->left, exits.left->top, QString::fromUtf8(exits.left->picture)});
    } else if (state.WalkDirection == 1 && state.WalkTargetX >= 336 && exits.right) {
        game.changeScene(game.scene(exits.right->target), {exits.right->left, exits.right->top, QString::fromUtf8(exits.right->picture)});
    }
}

} // namespace ep2
