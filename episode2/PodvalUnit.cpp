#include "PodvalUnit.h"

namespace ep2 {

TPodvalForm::TPodvalForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenPodval, QStringLiteral("В подвале"), parent)
{
}

} // namespace ep2
