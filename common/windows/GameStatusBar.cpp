#include "windows/GameStatusBar.h"

#include <QPainter>

#include <algorithm>

namespace lim {

GameStatusBar::GameStatusBar(QVector<Panel> panels, QImage emblem, QWidget *parent)
    : QWidget(parent), m_panels(std::move(panels)), m_emblem(std::move(emblem))
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setFixedHeight(Height);
}

QRect GameStatusBar::panelRect(int index) const
{
    int x = 0;
    for (int i = 0; i < index && i < m_panels.size(); ++i) x += m_panels[i].width + 2;
    int w = index < m_panels.size() ? m_panels[index].width : 0;
    // As in a classic status bar, the last panel reaches the right edge.
    if (index == m_panels.size() - 1) w = std::max(w, width() - x);
    return QRect(x, 2, w, height() - 2);
}

void GameStatusBar::setPanelText(int index, const QString &text)
{
    if (index < 0 || index >= m_panels.size() || m_panels[index].text == text) return;
    m_panels[index].text = text;
    update(panelRect(index));
}

QString GameStatusBar::nameAt(QPoint point) const
{
    for (int i = 0; i < m_panels.size(); ++i)
        if (panelRect(i).contains(point)) return i == m_panels.size() - 1 ? makerName() : m_panels[i].text;
    return {};
}

void GameStatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < m_panels.size(); ++i) {
        const QRect r = panelRect(i);
        // A sunken frame for each panel, as a classic status bar has.
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(palette().color(QPalette::WindowText));
        if (i == m_panels.size() - 1) {
            // The last panel is drawn by the program: the maker's name, then the emblem.
            const QFontMetrics fm(font());
            p.drawText(QPoint(r.left() + 13, r.top() + 1 + fm.ascent()), makerName());
            if (!m_emblem.isNull()) p.drawImage(QPoint(r.right() - 15, r.bottom() - 15), m_emblem);
        } else {
            // Our fallback font is wider than the one the panels were measured
            // for: squeeze a text that would not fit rather than cut it.
            const int textWidth = QFontMetrics(font()).horizontalAdvance(m_panels[i].text);
            const int room = r.width() - 4;
            if (textWidth > room) {
                p.save();
                p.translate(r.center().x(), 0);
                p.scale(qreal(room) / textWidth, 1.0);
                p.drawText(QRect(-textWidth / 2 - 1, r.top(), textWidth + 2, r.height()), Qt::AlignCenter, m_panels[i].text);
                p.restore();
            } else {
                p.drawText(r, Qt::AlignCenter, m_panels[i].text);
            }
        }
    }
}

} // namespace lim
