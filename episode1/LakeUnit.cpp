#include "LakeUnit.h"

#include "AnimUnit.h"
#include "NewsUnit.h"
#include "SndPUnit.h"

namespace ep1 {

namespace {
const SceneData lake = {
    ScreenLake,
    "Лимбасто - [У озера]",
    "lake",
    {376, 152},
    "upleft",
    std::nullopt,
    SceneExit{ScreenBuilding, 72, 216, "upright"},
    {"LakeScreen",
     "Ты находишься на берегу небольшого тихого озера. Рядом лежит большой камень. Из-под камня что-то торчит, но трудно понять что.",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
    false,
};
} // namespace

TLakeForm::TLakeForm(Game &g) : TSceneWindow(g, lake)
{
    // The first scene made registers the pointers of all five.
    lim::registerActionPointers(game.cursors, QStringLiteral(":/ep1/cursors"), PointerRight);
    static const struct { int number; const char *name; int x, y; } items[] = {
        {PointerTablet, "TABLET", 15, 15}, {PointerPole, "POLE", 4, 4},
        {PointerShovel, "SHOVEL", 5, 5}, {PointerDogFood, "DOGFOOD", 15, 15},
    };
    for (const auto &p : items)
        game.cursors.add(p.number, QStringLiteral(":/ep1/cursors/%1.svg").arg(QLatin1String(p.name)), {p.x, p.y});
    setPointer(PointerGo);
    state.CursorMode = ModeWalk;

    addHero();
}

void TLakeForm::stepLeft()
{
    worm->setPicture(game.Animation->picture(StepPhase ? QStringLiteral("upleft") : QStringLiteral("downleft")));
    if (worm->left() > 240) worm->moveTo(worm->left() - 30, worm->top());
    StepPhase = !StepPhase;
    if (worm->left() > WalkTargetX && worm->left() >= 240) return;
    stopWalk();
}

void TLakeForm::walkSelected()
{
    if (state.newspaperPending) game.Form1->releaseContents();
}

void TLakeForm::ApplicationEvents1Minimize()
{
    if (state.MusicOn) game.soundpanel->bluesplayer->stop();
}

} // namespace ep1
