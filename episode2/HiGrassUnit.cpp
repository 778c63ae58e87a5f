#include "HiGrassUnit.h"

namespace ep2 {

THighGrassForm::THighGrassForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenGrass, QStringLiteral("У высокой травы"), parent)
{
}

} // namespace ep2
