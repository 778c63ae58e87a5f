/*
 * Works out where a top-level window goes and moves it there. When the frame is known, the whole
 * frame is centred at once. Otherwise room is left for an assumed frame, and a FrameWatch stays on
 * the window until the real one appears, then corrects the place once if it reaches out. The scale
 * recorded on the application serves to size the assumed frame.
 */
#include "windows/ScreenPlace.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace lim {

QPoint keptInside(const QRect &frame, const QRect &available)
{
    // The outer qMax wins when the length does not fit. In an area from 0 to 1000, a start of 900
    // with length 200 gives 800, while length 1200 gives -200 and then 0.
    auto along = [](int start, int length, int areaStart, int areaLength) {
        return qMax(areaStart, qMin(start, areaStart + areaLength - length));
    };
    return {along(frame.left(), frame.width(), available.left(), available.width()),
            along(frame.top(), frame.height(), available.top(), available.height())};
}

QPoint centredInside(QSize size, const QRect &available)
{
    // Negative offsets come out here for a size larger than the area; keptInside brings them back
    // to its edge.
    const QPoint middle(available.left() + (available.width() - size.width()) / 2,
                        available.top() + (available.height() - size.height()) / 2);
    return keptInside(QRect(middle, size), available);
}

namespace {

bool framed(const QWidget &w)
{
    return w.frameGeometry().size() != w.size();
}

// Waits for the window manager's frame round a window placed without it.
class FrameWatch : public QObject {
public:
    static constexpr const char *Name = "limbastoFrameWatch";
    // As a child of the window the watch dies with it, so the reference stays valid.
    explicit FrameWatch(QWidget &w) : QObject(&w), m_window(w)
    {
        setObjectName(QLatin1String(Name));
        w.installEventFilter(this);
        if (QWindow *h = w.windowHandle()) h->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if ((e->type() != QEvent::Move && e->type() != QEvent::Expose) || !framed(m_window)) return false;
        // The filters come off before the move below, which would otherwise send its own Move
        // event back in here.
        m_window.removeEventFilter(this);
        if (QWindow *h = m_window.windowHandle()) h->removeEventFilter(this);
        deleteLater();
        if (const QScreen *s = m_window.screen()) {
            const QRect frame = m_window.frameGeometry();
            const QPoint inside = keptInside(frame, s->availableGeometry());
            if (inside != frame.topLeft()) m_window.move(inside);
        }
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void centreOnScreen(QWidget &window)
{
    const QScreen *s = window.screen();
    if (!s) return;
    if (framed(window)) {
        window.move(centredInside(window.frameGeometry().size(), s->availableGeometry()));
        return;
    }
    // Unframed, a move places the client area, and the frame comes round it.
    // The allowance is at the desktop's size whatever the game's scale.
    const qreal f = runningScale();
    // Rounded up so the allowance never falls short: at a scale of 1.5 the top 28 becomes 19 and
    // the sides 4 become 3.
    const QMargins m(qCeil(FrameAllowance.left() / f), qCeil(FrameAllowance.top() / f), qCeil(FrameAllowance.right() / f),
                     qCeil(FrameAllowance.bottom() / f));
    const QPoint frame = centredInside(window.size().grownBy(m), s->availableGeometry());
    window.move(frame + QPoint(m.left(), m.top()));
    // Centring again before the frame appears finds the waiting watch by its name and adds no
    // second one.
    if (!window.findChild<QObject *>(QLatin1String(FrameWatch::Name), Qt::FindDirectChildrenOnly)) new FrameWatch(window);
}

qreal runningScale()
{
    const QVariant v = qApp ? qApp->property(RunningScaleProperty) : QVariant();
    if (v.isValid()) return v.toReal();
    // An application made elsewhere (a test's) runs at the environment's factor.
    bool ok = false;
    // An unset, unreadable, zero or negative factor counts as 1.
    const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && f > 0 ? f : 1.0;
}

bool scaleFromEnvironment()
{
    return qApp && qApp->property(EnvironmentScaleProperty).toBool();
}

} // namespace lim
