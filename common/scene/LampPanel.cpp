/*
 * Builds a framed panel with the picture in a child label. The panel owns the label, so showing or
 * hiding the panel covers both.
 */
#include "scene/LampPanel.h"

#include <QLabel>
#include <QPixmap>

namespace lim {

LampPanel::LampPanel(const QImage &picture, QPoint at, QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setGeometry(at.x(), at.y(), 33, 33);
    auto *lamp = new QLabel(this);
    lamp->setObjectName(QStringLiteral("Piclamp"));
    lamp->setGeometry(8, 8, 17, 17);
    lamp->setPixmap(QPixmap::fromImage(picture));
    hide();
}

} // namespace lim
