#include "IllWormHomeUnit.h"

namespace ep2 {

TIllWormHomeForm::TIllWormHomeForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenIllWorm, QStringLiteral("В домике"), parent)
{
}

} // namespace ep2
