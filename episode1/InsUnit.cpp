#include "InsUnit.h"

namespace ep1 {

namespace {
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
} // namespace

TInsideForm::TInsideForm(Game &g) : TSceneWindow(g, inside)
{
    addHero();
}

} // namespace ep1
