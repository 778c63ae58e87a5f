/*
 * Gives the exit confirmation dialog its question and a 44 by 44 picture rendered from a resource.
 */
#include "Closer.h"

#include "scene/Art.h"

namespace ep2 {

Tareyousure::Tareyousure(QWidget *parent)
    : lim::ExitConfirmDialog(
        QStringLiteral("Ты временно закрываешь дело?"),
        [] { return lim::renderSvg(QStringLiteral(":/ep2/dialogs/cap.svg"), QSize(44, 44)); }, parent)
{
}

} // namespace ep2
