#include "LabUnit.h"

namespace ep2 {

TLabForm::TLabForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenLab, QStringLiteral("В лаборатории"), parent)
{
}

} // namespace ep2
