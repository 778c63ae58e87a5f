/*
 * Filters the key presses of one window. An arrow gathers the buttons that can be reached at that
 * moment, sorts them by place, steps on from the highlighted one and moves the pointer there;
 * Enter or Space clicks the highlighted one. For keys it does not use the filter returns false,
 * and they go on to the window.
 */
#include "windows/ButtonKeys.h"

#include <QAbstractButton>
#include <QCursor>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace lim {

ButtonKeys::ButtonKeys(QWidget &window, std::vector<QAbstractButton *> only)
    : QObject(&window), m_window(window), m_only(std::move(only))
{
    setObjectName(QStringLiteral("buttonKeys"));
    window.installEventFilter(this);
}

bool ButtonKeys::reaches(const QAbstractButton *b) const
{
    const bool listed = m_only.empty() ? m_window.isAncestorOf(b) : std::find(m_only.begin(), m_only.end(), b) != m_only.end();
    return listed && !(b->focusPolicy() & Qt::TabFocus);
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *e)
{
    if (watched != &m_window || e->type() != QEvent::KeyPress) return false;
    const auto *k = static_cast<QKeyEvent *>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int key = k->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // The highlighted button may since have been deleted (the QPointer is then null), hidden
        // or disabled; the key then goes on to the window.
        if (!m_button || !m_button->isVisible() || !m_button->isEnabled()) return false;
        m_button->click();
        return true;
    }
    const int by = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : key == Qt::Key_Left || key == Qt::Key_Up ? -1
                                                                                                              : 0;
    if (!by) return false;
    std::vector<QAbstractButton *> buttons;
    std::vector<QAbstractButton *> all = m_only;
    if (all.empty())
        for (QAbstractButton *b : m_window.findChildren<QAbstractButton *>()) all.push_back(b);
    for (QAbstractButton *b : all)
        if (b->isVisible() && b->isEnabled() && !(b->focusPolicy() & Qt::TabFocus)) buttons.push_back(b);
    if (buttons.empty()) return false;
    // Top to bottom, then left to right: a button at x 90, y 20 comes before one at x 10, y 50.
    auto place = [this](QAbstractButton *b) {
        const QPoint p = b->mapTo(&m_window, QPoint(0, 0));
        return std::pair(p.y(), p.x());
    };
    std::sort(buttons.begin(), buttons.end(), [&](QAbstractButton *a, QAbstractButton *b) { return place(a) < place(b); });
    const auto it = std::find(buttons.begin(), buttons.end(), m_button.data());
    const int n = int(buttons.size());
    // Without a highlight in the list, forward starts from -1 and lands on 0; backward starts from
    // 0 and wraps to the last.
    const int from = it == buttons.end() ? (by > 0 ? -1 : 0) : int(it - buttons.begin());
    // Adding n keeps the index from going negative: of 4 buttons, 0 - 1 gives -1, then 3.
    m_button = buttons[std::size_t(((from + by) % n + n) % n)];
    QCursor::setPos(m_button->mapToGlobal(m_button->rect().center()));
    return true;
}

} // namespace lim
