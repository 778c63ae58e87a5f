#include "ExUnit.h"

#include "scene/Art.h"
#include "windows/StartupWork.h"

#include <QLabel>

namespace ep3 {

Tareyousure::Tareyousure(QWidget *parent)
    : lim::ExitConfirmDialog(
        QStringLiteral("Неужели ты выходишь в такой момент?"),
        [] { return lim::renderSvg(QStringLiteral(":/ep3/icons/exitface.svg"), QSize(44, 44)); },
        parent)
{
    // The question is long for this small box: let it take two lines, once
    // the box has made it.
    lim::afterFirstPaint(*this, [this] {
        for (QLabel *l : findChildren<QLabel *>()) {
            if (!l->text().startsWith(QStringLiteral("Неужели"))) continue;
            l->setWordWrap(true);
            l->setGeometry(76, 12, 220, 48);
        }
    });
}

} // namespace ep3
