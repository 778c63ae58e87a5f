/*
 * Describes the dark room as tables of answers, components and exits, from which TSceneWindow is
 * built, and handles the two takes that give the player something. The constructor finds the
 * pictures by their component names and binds the hand on the cabinet and on the shovel to its own
 * methods. Both methods announce the find, put the item in the hand and show its picture in the
 * case. The hint rows later read the results from GetdogFood and from the shovel's visibility.
 */
#include "InsUnit.h"

#include "AnimUnit.h"
#include "DogUnit.h"

namespace ep1::insideScene {

// The texts go by position: look, talk, take, walk, answers for particular items, then the answer
// for other items.
const lim::HotspotAnswers windowRow = {
    "Window",
    "Маленькое круглое окошко - единственный источник света в этом мраке",
    "Твой голос, дополненный угрожающей гулкостью стен здания, вырывается из окошка на улицу, пугая птиц",
    "Не дотянешься",
    "В принципе, ты через него пролезешь, но зато не долезешь до него. Кстати, а не лучше ли выйти через дверь, а?",
    {},
    "Лучше не выбрасывай ничего в окно",
};

// The take text is null because cabinetTake answers instead, picking one of the two named lines
// below by its exact key.
const lim::HotspotAnswers cabinetRow = {
    "cabinet",
    "В темноте ты с трудом различаешь стол с ящиками",
    "Зачем попусту болтать с неживым предметом?",
    nullptr, // the dog food, or nothing once it is taken
    "Ага, станцуй на столе!",
    {},
    "Это тебе ничем не поможет",
    {
        {"dog food", "Обыскав стол (не имея, кстати, ордера на обыск), ты обнаруживаешь открытую, но еще не пустую консервную банку. Ты сразу забираешь её себе"},
        {"nothing", "Обыскав стол, ты не находишь ничего"},
    },
};

const lim::HotspotAnswers shovelRow = {
    "shovel",
    "В темноте ты с трудом различаешь лопату",
    "Зачем попусту болтать с неживым предметом?",
    nullptr, // picked up
    "Не надо залезать на лопату, лучше подбери её",
    {},
    nullptr, // an item on the shovel: no answer at all
    {{"picked up", "Ты подбираешь лопату - вдруг пригодится!"}},
};

// Back to front.
// clang-format off
const lim::SceneComponent components[] = {
    lim::hotspot(windowRow, {288, 56, 49, 41}),
    lim::hotspot(cabinetRow, {72, 211, 52, 86}, nullptr, lim::WalkPointer),
    lim::hotspot(shovelRow, {225, 274, 73, 33}, "shovel"),
    lim::hero({336, 168}, "upleft"),
};

const SceneData scene = {
    ScreenInside,
    "Лимбасто - [Внутри каменного здания]",
    "inside",
    SceneExit{ScreenBuilding, 136, 216, "upleft"},
    SceneExit{ScreenBuilding, 136, 216, "upleft"},
    {"InsideScreen",
     "Ты находишься внутри очень некрасивого здания. Из маленького круглого окошка луч света падает на пол, выхватывая из почти кромешной тьмы какие-то контуры",
     "- Эг-ге-гей! - орешь ты\n- Эг-ге-гей! - отвечает эхо",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
    components,
};
// clang-format on

} // namespace ep1::insideScene

namespace ep1 {

TInsideForm::TInsideForm(Game &g) : TSceneWindow(g, insideScene::scene)
{
    Window = part("Window");
    cabinet = part("cabinet");
    shovel = part("shovel");

    // These names must match the components' names, and the handlers supply the take answers that
    // both rows leave null.
    act(QStringLiteral("cabinet"), ModeTake, [this] { cabinetTake(); });
    act(QStringLiteral("shovel"), ModeTake, [this] { shovelTake(); });
}

void TInsideForm::cabinetTake()
{
    // A sleeping dog has had the food: a game loaded from elsewhere may say
    // so and still have the cabinet unsearched.
    if (state.GetdogFood || game.DogForm->asleep->isVisible()) {
        say(lim::line(insideScene::cabinetRow, "nothing"));
        return;
    }
    successSignal(lim::line(insideScene::cabinetRow, "dog food"));
    game.Chumodan->item(QStringLiteral("PicDogfood")).show();
    holdItem(ItemDogFood, PointerDogFood);
    // This flag makes the next search end in "nothing", and it also marks the hint row for the dog
    // food as done.
    state.GetdogFood = 1;
}

// No flag in GameState records this: the hidden shovel is itself the mark, and the hint table
// takes !isVisible() to mean that the step is done.
void TInsideForm::shovelTake()
{
    shovel->hide();
    successSignal(lim::line(insideScene::shovelRow, "picked up"));
    holdItem(ItemShovel, PointerShovel);
    game.Chumodan->item(QStringLiteral("picShovel")).show();
}

} // namespace ep1
