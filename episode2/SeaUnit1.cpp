#include "SeaUnit1.h"

namespace ep2 {

TSeaForm::TSeaForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenSea, QStringLiteral("У моря"), parent)
{
}

} // namespace ep2
