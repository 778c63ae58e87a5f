#pragma once
// A touch screen plays as the mouse does, in every window of the program: a
// tap is the left click, a finger held still the right one (the next action),
// a tap of two fingers the middle one (the case). Nothing asks for a drag: a
// finger that wanders still clicks where it first came down.

#include "platform/Platform.h"

#include <QObject>
#include <QPoint>
#include <memory>

class QTouchEvent;

namespace lim {

class TouchPlay : public QObject {
    Q_OBJECT
public:
    // Held this long, a finger is the right click.
    static constexpr int LongPressMs = 500;

    explicit TouchPlay(Timers &timers);
    ~TouchPlay() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void touch(QTouchEvent &e);

    std::unique_ptr<Timer> m_hold;
    QPoint m_at;         // where the first finger came down, on the screen
    int m_fingers = 0;   // the most fingers down at once in this touch
    bool m_done = false; // the long press has clicked already
};

} // namespace lim
