#include "ExUnit.h"

#include "Art.h"

namespace ep3 {

Tareyousure::Tareyousure(QWidget *parent)
    : lim::ExitConfirmDialog(QStringLiteral("Неужели ты выходишь в такой момент?"),
                             lim::renderSvg(QStringLiteral(":/ep3/icons/exitface.svg"), QSize(44, 44)), parent)
{
}

} // namespace ep3
