#include "windows/TouchPlay.h"

#include "windows/PadInput.h"

#include <QApplication>
#include <QTouchEvent>
#include <QWidget>

#include <algorithm>

namespace lim {

TouchPlay::TouchPlay(Timers &timers) : m_hold(timers.create(LongPressMs))
{
    m_hold->onTick = [this] {
        m_hold->stop(); // once a touch
        if (m_fingers != 1 || m_done) return;
        m_done = true;
        clickAt(m_at, Qt::RightButton);
    };
    qApp->installEventFilter(this);
}

TouchPlay::~TouchPlay()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool TouchPlay::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Show:
        // Touches reach a window only when it asks for them; else Qt makes
        // bare left clicks of them, with no long press and no second finger.
        if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow()) w->setAttribute(Qt::WA_AcceptTouchEvents);
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!qobject_cast<QWidget *>(watched)) return false;
        touch(*static_cast<QTouchEvent *>(e));
        e->accept();
        return true;
    default: return false;
    }
}

void TouchPlay::touch(QTouchEvent &e)
{
    const int down = int(e.pointCount());
    switch (e.type()) {
    case QEvent::TouchBegin:
        m_at = down ? e.point(0).globalPosition().toPoint() : QPoint();
        m_fingers = down;
        m_done = false;
        m_hold->stop(); // counted from this touch, not a former one
        m_hold->start();
        break;
    case QEvent::TouchUpdate:
        m_fingers = std::max(m_fingers, down);
        if (m_fingers > 1) m_hold->stop();
        break;
    case QEvent::TouchEnd:
        m_hold->stop();
        if (!m_done) clickAt(m_at, m_fingers > 1 ? Qt::MiddleButton : Qt::LeftButton);
        m_fingers = 0;
        m_done = true;
        break;
    default: // cancelled: the system took the touch, nothing is clicked
        m_hold->stop();
        m_fingers = 0;
        m_done = true;
    }
}

} // namespace lim
