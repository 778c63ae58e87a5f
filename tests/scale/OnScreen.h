#pragma once
// Every window of a program, as it opens, lies on its screen's available
// area: wholly inside where it fits, else against the area's left or top
// edge, so that its title bar and menu stay within reach. And none is larger
// than the extent that tells which scales a screen can take.

#include "start/Scale.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

struct Placed {
    QStringList windows; // the object names of the windows opened
    QStringList off;     // and of those placed off the area, with where they are
    QStringList larger;  // and of those larger than lim::LargestExtent
};

inline Placed openEveryWindow()
{
    auto along = [](int start, int length, int areaStart, int areaLength) {
        return length <= areaLength ? start >= areaStart && start + length <= areaStart + areaLength : start == areaStart;
    };
    Placed placed;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        const bool shown = w->isVisible();
        if (!shown) w->show();
        const QRect area = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        placed.windows << w->objectName();
        if (!along(frame.left(), frame.width(), area.left(), area.width())
            || !along(frame.top(), frame.height(), area.top(), area.height()))
            placed.off << QStringLiteral("%1 at (%2, %3), %4 x %5")
                              .arg(w->objectName())
                              .arg(frame.left())
                              .arg(frame.top())
                              .arg(frame.width())
                              .arg(frame.height());
        if (w->width() > lim::LargestExtent.width() || w->height() > lim::LargestExtent.height())
            placed.larger << QStringLiteral("%1: %2 x %3").arg(w->objectName()).arg(w->width()).arg(w->height());
        if (!shown) w->hide();
    }
    placed.windows.sort();
    return placed;
}
