#pragma once
// Counts the mouse's button events anywhere in the program, for the
// walkthroughs played with no mouse at all.

#include <QApplication>
#include <QEvent>
#include <QObject>

struct MouseCount : QObject {
    MouseCount() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        const auto t = e->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) ++clicks;
        return false;
    }
    int clicks = 0;
};
