#include "DedHouseUnit.h"

namespace ep2 {

TDedHouseForm::TDedHouseForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenDedHouse, QStringLiteral("У домика"), parent)
{
}

} // namespace ep2
