/*
 * Shared behaviour of the scenes: builds the components from a table, sends clicks to the
 * dispatcher or to the walk, and moves the hero between neighbouring scenes. A click on the ground
 * or a call of walkTo stores direction and target in the shared game state and starts gotimer;
 * each tick moves the hero one step until endWalk runs the scene's arrived hook, clears what is
 * pending and perhaps changes the scene. Targets are positions of the hero's left edge. A message
 * sent through say ends a running walk early.
 */
#include "SceneForm.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"
#include "WorldMap.h"

#include "scene/HotspotOverlay.h"

#include <QFrame>

namespace ep2 {

namespace {
constexpr int HeroWidth = lim::HeroSize.width();
constexpr int Step = 30;
constexpr int RightmostLeft = 348; // the hero's left edge never goes further right
// Used only until the first left click on the background, which sets the interval from
// state.Speed.
constexpr int DesignWalkInterval = 250;
// A walk click from here on leaves by the right edge: its target, 160 to the
// left, reaches the exit's 336.
constexpr int RightmostEdgeX = 336 + HeroWidth;

const char *const refusals[3] = {
    "Вообще-то, мысль интересная...",
    "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!",
    "Не стоит этого делать",
};
} // namespace

// The handlers made in build refer to rows of the table, so the table behind the span must live as
// long as the form.
TSceneForm::TSceneForm(Game &g, int number, const QString &caption, std::span<const lim::SceneComponent> components,
                       QWidget *parent)
    : lim::SceneCanvas(parent), gotimer(g.platform.timers->create(DesignWalkInterval)), game(g), state(g.state),
      m_number(number), m_caption(caption), m_components(components),
      m_dispatcher({lim::ItemMatch::Last, [this](const QString &text) { say(text); }, [this] { unlistedItem(); }})
{
    setObjectName(caption);
    gotimer->onTick = [this] { gotimerTimer(); };
    for (const lim::SceneComponent &row : components) build(row);
    hotspots = new lim::HotspotOverlay(*this);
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
    say(QString::fromUtf8(refusals[game.platform.random->below(3)]));
}

void TSceneForm::correctAction(const QStringList &texts)
{
    game.MainForm->idea->show();
    game.playCorrectSound();
    for (const QString &t : texts) say(t);
    game.MainForm->idea->hide();
}

// Moves an object from the scene into the case and into the hand at once: CursorMode takes the
// item's code, so the next click already uses the item. The pointer must be set along with it, as
// the two are stored separately.
void TSceneForm::handItem(lim::ImageComponent &object, const QString &text, const QString &casePicture, int itemCode)
{
    object.hide();
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(text);
    game.Chumodan->takeIn(casePicture);
    game.MainForm->idea->hide();
    game.MainForm->Take->setPicture(QStringLiteral("hand"));
    state.CursorMode = std::uint8_t(itemCode);
    setPointer(itemPointer(itemCode));
}

void TSceneForm::walkTo(int target, bool *action)
{
    walkTo(target, (target - worm->left()) >= 0 ? 1 : 0, action);
}

void TSceneForm::walkTo(int target, int direction, bool *action)
{
    // Talk and an item on the same person while the hero is on his way both
    // wait for him there; anything else is a new walk.
    const bool sameWalk = gotimer->isActive() && m_walkToObject && m_walkTarget == target;
    if (!sameWalk) clearPending();
    // Set only after clearPending, which would otherwise wipe the flag just requested.
    if (action) *action = true;
    state.WalkDirection = std::uint8_t(direction);
    state.WalkTargetX = target;
    m_walkToObject = true;
    m_walkTarget = target;
    gotimer->start();
}

void TSceneForm::callOffWalk()
{
    gotimer->stop();
    clearPending();
}

// Built afresh on each call from the current state. An edge band is added only where the map has a
// neighbour; with a hero 160 wide the right band starts at 496 and is 14 wide.
std::vector<lim::SceneTarget> TSceneForm::targets() const
{
    // The bands where a walk click leaves (see walkOnGround and endWalk).
    const MapRow &exits = worldMap(m_number);
    lim::SceneEdges edges{m_background ? component(QString::fromLatin1(m_background->name)) : nullptr, {}, {}};
    if (exits.left) edges.left = QRect(0, 0, 10, 360);
    if (exits.right) edges.right = QRect(RightmostEdgeX, 0, 510 - RightmostEdgeX, 360);
    return lim::sceneTargets(*this, m_components, edges);
}

void TSceneForm::clickTarget(const lim::SceneTarget &target)
{
    // An exit is reached by walking, so another cursor mode is dropped first; otherwise the press
    // would count as talking, taking or using an item on the background.
    if ((target.kind == lim::TargetKind::ExitLeft || target.kind == lim::TargetKind::ExitRight) && state.CursorMode != ModeWalk)
        game.MainForm->NormlClick();
    press(target.press);
}

void TSceneForm::stepHighlight(int by)
{
    if (const auto t = m_highlight.step(targets(), by)) lim::pointTo(*this, t->press);
}

void TSceneForm::clickHighlight()
{
    if (const auto t = m_highlight.current(targets())) clickTarget(*t);
}

void TSceneForm::setPointer(int number)
{
    m_pointer = number;
    setCursor(game.cursors.cursor(number));
}

void TSceneForm::build(const lim::SceneComponent &row)
{
    lim::ImageComponent &c = lim::addComponent(*this, *game.Animation, row);
    switch (row.kind) {
    case lim::ComponentKind::Background:
        m_background = row.answers;
        c.onMouseDown = [this](Qt::MouseButton b, QPoint p) { backgroundDown(b, p); };
        c.onMouseMove = [this](QPoint p) { backgroundMove(p); };
        // Outside the picture (the strip under the cursor panel) the canvas answers alike.
        onBackgroundDown = [this](Qt::MouseButton b, QPoint p) { backgroundDown(b, p); };
        onBackgroundMove = [this](QPoint p) { backgroundMove(p); };
        break;
    case lim::ComponentKind::Hotspot:
        c.onMouseDown = [this, &row](Qt::MouseButton b, QPoint) { hotspotDown(row, b); };
        break;
    case lim::ComponentKind::Hero: worm = &c; break;
    case lim::ComponentKind::Sprite: break;
    }
    // An edge arrow never stays over it.
    if (row.style & lim::WalkPointer)
        c.onMouseMove = [this](QPoint) {
            if (state.CursorMode == ModeWalk) setPointer(PointerGo);
        };
}

// The mode is either a cursor mode or the code of a held item, since CursorMode holds both.
void TSceneForm::act(const QString &hotspot, int mode, std::function<void()> action)
{
    m_dispatcher.act(hotspot, mode, std::move(action));
}

void TSceneForm::showEvent(QShowEvent *e)
{
    lim::SceneCanvas::showEvent(e);
    // The form can be shown many times, but the pictures put off until first sight are loaded just
    // once.
    if (m_dressed) return;
    m_dressed = true;
    lim::dressWhenSeen(*this, *game.Animation, m_components);
}

// Returns true when the press is finished here; only the left button is passed on to the caller.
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

void TSceneForm::hotspotDown(const lim::SceneComponent &row, Qt::MouseButton button)
{
    if (dispatchButton(button)) return;
    m_dispatcher.click(m_dispatcher.current(*row.answers, row.later), state.CursorMode);
}

void TSceneForm::backgroundDown(Qt::MouseButton button, QPoint point)
{
    if (dispatchButton(button)) return;
    gotimer->setInterval(state.Speed);
    clearPending();
    const int mode = state.CursorMode;
    // An action the scene registered for its background in this mode replaces both the walk and
    // the standard answer.
    if (m_dispatcher.runAction(QString::fromLatin1(m_background->name), mode)) return;
    if (mode == ModeWalk) walkOnGround(point);
    else m_dispatcher.answer(*m_background, mode);
}

// Going right, the hero's right edge aims at the click. With his left edge at 200, a click at 400
// gives target 240; a click at 250, within his own width, gives 90, which is behind him, so he
// takes a single step right.
void TSceneForm::walkOnGround(QPoint point)
{
    const int x = point.x();
    if (x - worm->left() < 0) {
        state.WalkDirection = 0;
        state.WalkTargetX = x;
    } else {
        state.WalkDirection = 1;
        state.WalkTargetX = x - HeroWidth;
    }
    m_walkToObject = false;
    gotimer->start();
}

void TSceneForm::backgroundMove(QPoint point)
{
    if (state.CursorMode != ModeWalk) return;
    const MapRow &exits = worldMap(m_number);
    const int x = point.x();
    const bool neutral = (!exits.left || x >= 10) && (!exits.right || x <= 498);
    // Skips setting the cursor again on every mouse move while nothing changes.
    if (m_pointer == PointerGo && neutral) return;
    setPointer(PointerGo);
    if (exits.left && x < 10) setPointer(PointerLeft);
    if (exits.right && x > 498) setPointer(PointerRight);
}

// Steps are 30 long, so the hero may overshoot: from 200 to target 268 he goes to 230, 260 and
// 290, and stops there.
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
        // The hero cannot get past 348, so a larger target would never count as reached and
        // endWalk would not run. A click at 509 gives 349, cut to 348, which still passes the
        // exit's limit of 336.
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
    gotimer->stop();
    // Runs before clearPending because the scenes read their pending flags here to start what the
    // walk was for.
    arrived();
    // What the walk had queued and did not run ends with it.
    clearPending();
    if (game.front() != this) return; // an arrival action may have left the scene
    // A walk to something on the scene ends there, even when its mark lies in the
    // edge band (the sick worm's house stands at 340): only the player's click on
    // the ground near an edge leaves the scene.
    if (m_walkToObject) return;
    // The target decides, not where the hero stopped: a click at x = 5 leaves to the left, one at
    // 10 does not, even if his last step took him to 0.
    const MapRow &exits = worldMap(m_number);
    if (state.WalkDirection == 0 && state.WalkTargetX <= 9 && exits.left) {
        game.changeScene(game.scene(exits.left->target), {exits.left->left, exits.left->top, QString::fromUtf8(exits.left->picture)});
    } else if (state.WalkDirection == 1 && state.WalkTargetX >= 336 && exits.right) {
        game.changeScene(game.scene(exits.right->target), {exits.right->left, exits.right->top, QString::fromUtf8(exits.right->picture)});
    }
}

} // namespace ep2
