#include "IllWormHouseUnit.h"

namespace ep2 {

TIllWormHouseForm::TIllWormHouseForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenIllWormHouse, QStringLiteral("У домика"), parent)
{
}

} // namespace ep2
