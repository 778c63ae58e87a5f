#include "windows/StartupWork.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace lim {

namespace {

struct Held {
    QPointer<QWidget> window;
    std::function<void()> work;
};

// The program's one start; the tests never hold it.
bool holding = false;
std::vector<Held> held;

// Does a window's held work when the window is shown, before it paints. The
// children the work makes then are shown as the window would have shown them
// (all but those hidden on purpose), for it has shown its children already.
class BeforeShow : public QObject {
public:
    explicit BeforeShow(QWidget &window) : QObject(&window) { window.installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Show && watched == parent()) {
            auto &window = *static_cast<QWidget *>(watched);
            finishStartupWork(window);
            for (QWidget *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
            window.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void afterFirstPaint(QWidget &window, std::function<void()> work)
{
    if (!holding) {
        work();
        return;
    }
    if (!window.findChild<BeforeShow *>(QString(), Qt::FindDirectChildrenOnly)) new BeforeShow(window);
    held.push_back({&window, std::move(work)});
}

void holdStartupWork()
{
    holding = true;
}

void doStartupWork()
{
    holding = false;
    std::vector<Held> now;
    now.swap(held);
    for (Held &h : now)
        if (h.window && h.work) std::exchange(h.work, {})();
}

void finishStartupWork(QWidget &window)
{
    for (std::size_t i = 0; i < held.size(); ++i)
        if (held[i].window == &window && held[i].work) std::exchange(held[i].work, {})();
}

} // namespace lim
