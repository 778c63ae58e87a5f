/*
 * Paints a bevel with a centred picture and turns a left press and release into one call of the
 * click handler. The pressed flag links the two: the mouse events set it, and painting sinks the
 * button by it.
 */
#include "scene/IconButton.h"

#include "scene/Art.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace lim {

IconButton::IconButton(const PictureStore &pictures, const QString &hint, QWidget *parent, int size)
    : QWidget(parent), m_pictures(pictures)
{
    setFixedSize(size, size);
    setToolTip(hint);
}

IconButton::IconButton(const PictureStore &pictures, const QString &hint, const QString &picture, QPoint at,
                       std::function<void()> click, QWidget *parent)
    : IconButton(pictures, hint, parent)
{
    move(at);
    setPicture(picture);
    onClick = std::move(click);
}

void IconButton::setPicture(const QString &name)
{
    // Setting the same name again costs no repaint.
    if (name == m_name) return;
    m_name = name;
    update();
}

void IconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= m_down ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &p, this);
    const QImage &img = m_pictures.picture(m_name);
    // A picture 33 wide on a 41 button starts at 4, or at 5 while pressed, so it moves with the
    // bevel.
    const QSize size = logicalSize(img);
    if (!img.isNull())
        p.drawImage(QPoint((width() - size.width()) / 2 + (m_down ? 1 : 0), (height() - size.height()) / 2 + (m_down ? 1 : 0)), img);
}

void IconButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) return;
    m_down = true;
    update();
}

void IconButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_down) return;
    m_down = false;
    update();
    // Qt sends the release here even when the pointer has left, so dragging off cancels the click.
    // The handler runs last, after the button's own state is settled.
    if (rect().contains(e->position().toPoint())) click();
}

} // namespace lim
