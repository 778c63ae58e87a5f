#pragma once
// A loader window watched as it paints: every text one of its lines shows
// must fit that line's label (wrapped where the label wraps), and the labels
// must lie inside the window without covering each other.

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace limtest {

class LoaderLines : public QObject {
public:
    explicit LoaderLines(QWidget &loader) : m_loader(loader)
    {
        for (QLabel *l : loader.findChildren<QLabel *>()) l->installEventFilter(this);
    }
    // Each text as it was painted, in order, and the faults found.
    QStringList shown;
    QStringList faults;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) check(*static_cast<QLabel *>(watched));
        return false;
    }

private:
    void check(const QLabel &label)
    {
        const QString text = label.text();
        if (shown.isEmpty() || shown.last() != text) shown << text;
        if (text.isEmpty()) return;
        const QRect room = label.contentsRect();
        const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = label.fontMetrics().boundingRect(room, flags, text);
        if (!room.contains(need))
            faults << QStringLiteral("'%1' needs %2 x %3, its label has %4 x %5")
                          .arg(text)
                          .arg(need.width())
                          .arg(need.height())
                          .arg(room.width())
                          .arg(room.height());
        if (!m_loader.rect().contains(label.geometry())) faults << QStringLiteral("'%1' is outside the window").arg(text);
        for (const QLabel *other : m_loader.findChildren<QLabel *>())
            if (other != &label && other->geometry().intersects(label.geometry()))
                faults << QStringLiteral("'%1' covers '%2'").arg(text, other->text());
    }

    QWidget &m_loader;
};

} // namespace limtest
