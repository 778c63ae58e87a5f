#include "DogUnit.h"

namespace ep1 {

namespace {
const SceneData dogYard = {
    ScreenDog,
    "Лимбасто - [У собачьей будки]",
    "doghouse",
    {192, 216},
    "upright",
    SceneExit{ScreenBuilding, 376, 216, "upleft"},
    SceneExit{ScreenKipaut, 72, 216, "upright"},
    {"DogScreen",
     "Ты находишься рядом с конурой. Злобный червепёс преграждает путь и как-то жадно на тебя смотрит",
     "Ты громко кричишь. Даже эхо не отвечает",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
};
} // namespace

TDogForm::TDogForm(Game &g) : TSceneWindow(g, dogYard)
{
    addHero();
}

} // namespace ep1
