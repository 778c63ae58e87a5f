#include "windows/PadInput.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

namespace lim {

namespace {
// Where keys go: an open menu, else a modal box, else the active window.
QWidget *keyTarget()
{
    QWidget *w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    if (!w) return nullptr;
    return w->focusWidget() ? w->focusWidget() : w;
}

void key(int k)
{
    QWidget *w = keyTarget();
    if (!w) return;
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
}
} // namespace

void clickAt(QPoint global, Qt::MouseButton button)
{
    // A box that is open takes the clicks where it lies, whatever the window
    // system's order of the windows says; what lies behind it takes none.
    QWidget *w = nullptr;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        const QPoint inside = modal->mapFromGlobal(global);
        if (!modal->rect().contains(inside)) return;
        w = modal->childAt(inside);
        if (!w) w = modal;
    } else {
        w = QApplication::widgetAt(global);
    }
    if (!w) return;
    const QPointF local = w->mapFromGlobal(QPointF(global));
    QMouseEvent down(QEvent::MouseButtonPress, local, QPointF(global), button, button, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, local, QPointF(global), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
}

PadInput::PadInput(Gamepads &pads, Timers &timers) : m_pads(pads), m_timer(timers.create(IdleMs))
{
    m_pads.onPress = [this](PadButton b) { press(b); };
    m_timer->onTick = [this] { tick(); };
    m_timer->start();
}

PadInput::~PadInput() { m_pads.onPress = nullptr; }

int PadInput::interval() const { return m_timer->interval(); }

void PadInput::tick()
{
    m_untouchedMs += m_timer->interval();
    m_pads.poll();
    const bool attached = m_pads.attached();
    if (attached && !m_wasAttached) m_untouchedMs = 0;
    m_wasAttached = attached;
    const QPointF s = m_pads.stick();
    if (!s.isNull()) m_untouchedMs = 0;
    // A controller plugged in is read at once at the frame rate, and more
    // slowly while it lies untouched; pulled out, the look slows again.
    m_timer->setInterval(!attached ? IdleMs : m_untouchedMs < InUseMs ? FrameMs
                                                                      : RestMs);
    if (s.isNull()) {
        m_rest = {};
        return;
    }
    // Gently at a small tilt, quickly at a full one.
    const QPointF step = QPointF(s.x() * std::abs(s.x()), s.y() * std::abs(s.y())) * PointerSpeed * FrameMs + m_rest;
    const QPoint whole = step.toPoint();
    m_rest = step - whole;
    if (!whole.isNull()) QCursor::setPos(QCursor::pos() + whole);
}

void PadInput::press(PadButton b)
{
    m_untouchedMs = 0;
    const bool inMenu = QApplication::activePopupWidget() != nullptr;
    switch (b) {
    case PadButton::Up: key(Qt::Key_Up); break;
    case PadButton::Down: key(Qt::Key_Down); break;
    case PadButton::Left: key(Qt::Key_Left); break;
    case PadButton::Right: key(Qt::Key_Right); break;
    case PadButton::A:
        if (inMenu) key(Qt::Key_Return);
        else clickAt(QCursor::pos(), Qt::LeftButton);
        break;
    case PadButton::B:
        if (inMenu) key(Qt::Key_Escape);
        else clickAt(QCursor::pos(), Qt::RightButton);
        break;
    case PadButton::Y:
        if (!inMenu) clickAt(QCursor::pos(), Qt::MiddleButton);
        break;
    case PadButton::Start:
        if (QWidget *w = QApplication::activeWindow())
            if (auto *bar = w->findChild<QMenuBar *>(); bar && !bar->actions().isEmpty())
                bar->setActiveAction(bar->actions().first());
        break;
    }
}

} // namespace lim
