#include "ScreenPlace.h"

#include <QScreen>
#include <QWidget>

namespace lim {

namespace {

int keptInside(int start, int length, int areaStart, int areaLength)
{
    return qMax(areaStart, qMin(start, areaStart + areaLength - length));
}

// The window with its frame. Before the window is first mapped its frame is
// not known: the allowance stands in for it.
QSize framedSize(const QWidget &w)
{
    const QSize frame = w.frameGeometry().size();
    return frame != w.size() ? frame : w.size() + FrameAllowance;
}

} // namespace

QPoint keptInside(const QRect &frame, const QRect &available)
{
    return {keptInside(frame.left(), frame.width(), available.left(), available.width()),
            keptInside(frame.top(), frame.height(), available.top(), available.height())};
}

QPoint centredInside(QSize size, const QRect &available)
{
    const QPoint middle(available.left() + (available.width() - size.width()) / 2,
                        available.top() + (available.height() - size.height()) / 2);
    return keptInside(QRect(middle, size), available);
}

void centreOnScreen(QWidget &window)
{
    if (const QScreen *s = window.screen()) window.move(centredInside(framedSize(window), s->availableGeometry()));
}

} // namespace lim
