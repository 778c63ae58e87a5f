/*
 * Sets up the dark room inside the stone building, where the hero gets the dog food and the
 * shovel. The constructor places the hotspots with their answer rows and ties the take action on
 * two of them to methods of this class; those rows leave the take answer null because the method
 * speaks instead. Both methods show the item's picture in the case, which the loader creates after
 * this scene, so the case can be reached from a click but not from the constructor.
 */
#include "InsUnit.h"

#include "AnimUnit.h"

namespace ep1 {

namespace {

// clang-format off
const SceneData inside = {
    ScreenInside,
    "Лимбасто - [Внутри каменного здания]",
    "inside",
    {336, 168},
    "upleft",
    SceneExit{ScreenBuilding, 136, 216, "upleft"},
    SceneExit{ScreenBuilding, 136, 216, "upleft"},
    {"InsideScreen",
     "Ты находишься внутри очень некрасивого здания. Из маленького круглого окошка луч света падает на пол, выхватывая из почти кромешной тьмы какие-то контуры",
     "- Эг-ге-гей! - орешь ты\n- Эг-ге-гей! - отвечает эхо",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
};
// clang-format on

const lim::HotspotAnswers windowRow = {
    "Window",
    "Маленькое круглое окошко - единственный источник света в этом мраке",
    "Твой голос, дополненный угрожающей гулкостью стен здания, вырывается из окошка на улицу, пугая птиц",
    "Не дотянешься",
    "В принципе, ты через него пролезешь, но зато не долезешь до него. Кстати, а не лучше ли выйти через дверь, а?",
    {},
    "Лучше не выбрасывай ничего в окно",
};

const lim::HotspotAnswers cabinetRow = {
    "cabinet",
    "В темноте ты с трудом различаешь стол с ящиками",
    "Зачем попусту болтать с неживым предметом?",
    nullptr, // the dog food, or nothing once it is taken
    "Ага, станцуй на столе!",
    {},
    "Это тебе ничем не поможет",
};

const lim::HotspotAnswers shovelRow = {
    "shovel",
    "В темноте ты с трудом различаешь лопату",
    "Зачем попусту болтать с неживым предметом?",
    nullptr, // picked up
    "Не надо залезать на лопату, лучше подбери её",
    {},
    nullptr, // an item on the shovel: no answer at all
};

} // namespace

TInsideForm::TInsideForm(Game &g) : TSceneWindow(g, inside)
{
    Window = &addHotspot({288, 56, 49, 41}, windowRow);
    cabinet = &addHotspot({72, 211, 52, 86}, cabinetRow);
    walkPointerOver(*cabinet);
    shovel = &addHotspot({225, 274, 73, 33}, shovelRow);
    shovel->setPicture(game.Animation->picture(QStringLiteral("shovel")));
    addHero();

    act(QStringLiteral("cabinet"), ModeTake, [this] { cabinetTake(); });
    act(QStringLiteral("shovel"), ModeTake, [this] { shovelTake(); });
}

void TInsideForm::cabinetTake()
{
    // The cabinet gets no picture that could be hidden, so this flag records that the food is
    // gone. Without it each search would hand out the food again.
    if (state.GetdogFood) {
        say(QStringLiteral("Обыскав стол, ты не находишь ничего"));
        return;
    }
    successSignal(QStringLiteral("Обыскав стол (не имея, кстати, ордера на обыск), ты обнаруживаешь открытую, но еще не пустую консервную банку. Ты сразу забираешь её себе"));
    game.Chumodan->item(QStringLiteral("PicDogfood")).show();
    // Item code and pointer number must name the same thing: code 8 goes with pointer 13.
    holdItem(ItemDogFood, PointerDogFood);
    state.GetdogFood = 1;
}

void TInsideForm::shovelTake()
{
    // No flag is kept as for the dog food: the hidden picture itself records that the shovel is
    // taken.
    shovel->hide();
    successSignal(QStringLiteral("Ты подбираешь лопату - вдруг пригодится!"));
    holdItem(ItemShovel, PointerShovel);
    game.Chumodan->item(QStringLiteral("picShovel")).show();
}

} // namespace ep1
