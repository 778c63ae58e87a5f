/*
 * Runs the scene at the wooden building: its answers, the digging out of the pole and a snail
 * moved by a timer. The shovel used on the pole leads to digOut, which trades the picture in the
 * scene for an item in the hand and in the case. stepRight replaces the usual walk because there
 * is no exit on that side. The snail's timer runs from startAnimations to FormHide, and its
 * handler switches between climbing and dropping.
 */
#include "KipoUnit.h"

#include "AnimUnit.h"

namespace ep1::kipautScene {

const lim::HotspotAnswers buildingRow = {
    "building",
    "Здание выглядит очень странно",
    "Разговаривать со стенами тебе не мешало бы подучиться у товарища из буйного отделения",
    "Здание на ощупь деревянное, как стекло",
    "Уже на стенку лезем?",
    {},
    "Это тебе не поможет",
};

const lim::HotspotAnswers tableRow = {
    "table",
    "НЕ ВХОДИТЬ!",
    "Бесполезный разговор",
    "Оставь табличку в покое",
    "Уже на стенку лезем?",
    {{{ItemPole, ItemShovel}, "То, что тебе не нравится табличка - не причина по ней дубасить"}},
    "Это тебе ничем не поможет",
};

const lim::HotspotAnswers doorRow = {
    "door",
    "Там темно и страшно",
    "Эхо отзывается. Ну вот, хоть кто-то тебе ответил!",
    "Взять оттуда нечего",
    "Там внутри - просто голые грязные стены и кучка дерьма на полу, так что вход туда не только запрещён, но и бесполезен",
    {},
    nullptr, // items: no answer
};

const lim::HotspotAnswers wallRow = {
    "wall",
    "Высоченная кирпичная стена",
    "Это всё равно, что разговаривать со стеной",
    "На ощупь очень сильно напоминает кирпичную стену",
    "...и не было ни через эту стену лазу, ни за эту стену ходу",
    {},
    "Как об стенку горох",
};

const lim::HotspotAnswers snailRow = {
    "snail",
    "Улитка. Просто улитка",
    "Улитка много думает, поэтому много молчит",
    "Улитка не нарушает правила настенного движения. Не забирай её",
    "Какой смысл гоняться за улитками?",
    {},
    "Оставь улитку в покое",
};

const lim::HotspotAnswers poleRow = {
    "pole",
    "Красивый металлилеский столб. Ну и?",
    "Твой собеседник весьма молчалив",
    "Столб намертво вкопан в землю",
    "Урок физкультуры! Упражнения на шесте!",
    {},
    nullptr, // the shovel digs it out; other items: no answer
    {{"dug out", "Лопатой ты выкапываешь столб из земли и забираешь его себе. Теперь у тебя есть железный столб. Ну и?"}},
};

// Both the snail's starting top and the landing test in snailTimerTimer. It must stay a multiple
// of the 65 px drop, as 5 × 65 = 325 is now; otherwise the equality test would miss and the snail
// would fall on without end.
constexpr int SnailFoot = 325;

// Back to front.
// clang-format off
const lim::SceneComponent components[] = {
    lim::hotspot(skyAnswers, {48, 0, 513, 111}),
    lim::hotspot(buildingRow, {72, 40, 137, 297}, nullptr, lim::WalkPointer),
    lim::hotspot(tableRow, {95, 223, 97, 41}),
    lim::hotspot(doorRow, {112, 264, 57, 73}),
    lim::hotspot(wallRow, {528, 0, 33, 361}),
    lim::hotspot(snailRow, {502, SnailFoot, 50, 50}, "snail", lim::Centered | lim::Transparent),
    lim::hotspot(poleRow, {440, 208, 41, 145}, "pole", lim::Transparent),
    lim::hero({208, 224}, "upleft"),
};

// The left exit comes first and the right one second; the empty second exit goes with the
// stepRight override.
const SceneData scene = {
    ScreenKipaut,
    "Лимбасто - [У деревянного здания]",
    "kipaut",
    SceneExit{ScreenDog, 376, 216, "upleft"},
    std::nullopt,
    {"KipautScreen",
     "Ты находишься рядом со странным дощатым зданием",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
    components,
};
// clang-format on

} // namespace ep1::kipautScene

namespace ep1 {

// The timer starts at the climbing pace of 160 ms, which matches the initial climbing = true.
TKipautForm::TKipautForm(Game &g) : TSceneWindow(g, kipautScene::scene), snailTimer(g.platform.timers->create(160))
{
    snailTimer->onTick = [this] { snailTimerTimer(); };

    sky = part("sky");
    building = part("building");
    table = part("table");
    door = part("door");
    wall = part("wall");
    snail = part("snail");
    pole = part("pole");

    act(QStringLiteral("pole"), ItemShovel, [this] { digOut(); });
}

TKipautForm::~TKipautForm() = default;

void TKipautForm::digOut()
{
    // The hint table reads the hidden pole as the sign that this step is done.
    pole->hide();
    successSignal(lim::line(kipautScene::poleRow, "dug out"));
    holdItem(ItemPole, PointerPole);
    game.Chumodan->item(QStringLiteral("picPole")).show();
}

void TKipautForm::stepRight()
{
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upright") : QStringLiteral("downright")));
    StepPhase = !StepPhase;
    // Decided before the move, so a step past the target is still taken: with a target of 300, a
    // hero at 298 goes to 328, and the next call moves him to 358 and stops. At the wall, 358
    // gives 388, and the call after that stops without moving.
    const bool stops = worm->left() >= 368 || worm->left() >= WalkTargetX;
    // The step that stops the walk is still taken while there is room.
    if (worm->left() < 368) worm->moveTo(worm->left() + 30, worm->top());
    if (stops) stopWalk();
}

// ---- the snail ----

void TKipautForm::startAnimations()
{
    snailTimer->setEnabled(true);
}

void TKipautForm::FormHide()
{
    // Position, direction and interval are kept, so the snail goes on from where it was.
    snailTimer->stop();
}

// The climb takes 325 ticks of 1 px, about 52 seconds. The tests are separate ifs on purpose of
// order: the tick that reaches 0 also makes the first drop, to 65, and four more ticks at 50 ms
// bring the snail back to 325.
void TKipautForm::snailTimerTimer()
{
    if (climbing) snail->moveTo(snail->left(), snail->top() - 1);
    if (climbing && snail->top() == 0) {
        climbing = false;
        snailTimer->setInterval(50);
    }
    if (!climbing) snail->moveTo(snail->left(), snail->top() + 65);
    if (!climbing && snail->top() == kipautScene::SnailFoot) {
        climbing = true;
        snailTimer->setInterval(160);
    }
}

} // namespace ep1
