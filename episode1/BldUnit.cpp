#include "BldUnit.h"

namespace ep1 {

namespace {
const SceneData building = {
    ScreenBuilding,
    "Лимбасто - [У каменного здания]",
    "building",
    {336, 208},
    "upleft",
    SceneExit{ScreenLake, 376, 152, "upleft"},
    SceneExit{ScreenDog, 82, 216, "upright"},
    {"BuildScreen",
     "Ты находишься рядом с очень некрасивым зданием. Ты ему тоже не нравишься",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
};
} // namespace

TBuildingForm::TBuildingForm(Game &g) : TSceneWindow(g, building)
{
    addHero();
}

} // namespace ep1
