#include "LabTreeUnit.h"

namespace ep2 {

TLabTreeForm::TLabTreeForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenLabTree, QStringLiteral("У лаборатории"), parent)
{
}

} // namespace ep2
