#include "DedHomeUnit.h"

namespace ep2 {

TDedHomeForm::TDedHomeForm(Game &g, QWidget *parent)
    : TShellSceneForm(g, ScreenDed, QStringLiteral("У черведеда в гостях"), parent)
{
}

} // namespace ep2
