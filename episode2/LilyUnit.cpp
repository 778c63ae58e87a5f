#include "LilyUnit.h"

namespace ep2 {

TLilyForm::TLilyForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenLily, QStringLiteral("У белой лилии"), parent)
{
}

} // namespace ep2
