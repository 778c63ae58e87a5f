#pragma once
// Buttons that stay out of the tab order (the newspaper's, the code panel's,
// the lock's keys and its two buttons that take the focus from a click only)
// by keyboard all the same: the arrows move a highlight from one visible
// button to the next, the pointer with it, and Enter or Space clicks it. Mouse play and the tab order stay as they are.

#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QWidget;

namespace lim {

class ButtonKeys : public QObject {
    Q_OBJECT
public:
    // Watches `window`'s keys; owned by it. With `only`, these buttons alone
    // (the others' keys belong to the window).
    explicit ButtonKeys(QWidget &window, std::vector<QAbstractButton *> only = {});
    QAbstractButton *highlighted() const { return m_button; }
    // Whether the arrows go to `b` when it shows.
    bool reaches(const QAbstractButton *b) const;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QWidget &m_window;
    std::vector<QAbstractButton *> m_only;
    QPointer<QAbstractButton> m_button;
};

} // namespace lim
