#pragma once
// Every window of a program, as it opens, lies on its screen's available
// area: wholly inside where it fits, else against the area's left or top
// edge, so that its title bar and menu stay within reach.

#include <QApplication>
#include <QScreen>
#include <QWidget>

struct Placed {
    QStringList windows; // the object names of the windows opened
    QStringList off;     // and of those placed off the area, with where they are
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
        if (!shown) w->hide();
    }
    placed.windows.sort();
    return placed;
}
