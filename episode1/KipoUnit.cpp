#include "KipoUnit.h"

#include "AnimUnit.h"

namespace ep1 {

namespace {
const SceneData kipaut = {
    ScreenKipaut,
    "Лимбасто - [У деревянного здания]",
    "kipaut",
    {208, 224},
    "upleft",
    SceneExit{ScreenDog, 376, 216, "upleft"},
    std::nullopt,
    {"KipautScreen",
     "Ты находишься рядом со странным дощатым зданием",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
};
} // namespace

TKipautForm::TKipautForm(Game &g) : TSceneWindow(g, kipaut)
{
    addHero();
}

void TKipautForm::stepRight()
{
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upright") : QStringLiteral("downright")));
    StepPhase = !StepPhase;
    const bool stops = worm->left() >= 368 || worm->left() >= WalkTargetX;
    // The step that stops the walk is still taken while there is room.
    if (worm->left() < 368) worm->moveTo(worm->left() + 30, worm->top());
    if (stops) stopWalk();
}

} // namespace ep1
