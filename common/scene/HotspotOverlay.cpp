/*
 * Paints marks for a list of targets on a widget laid over the scene canvas. Both ways of showing
 * go through showTargets, which replaces the list, fits the overlay to the canvas and brings it to
 * the front; showGlow then only switches on the thicker line. Painting reads nothing but that list
 * and the glow flag.
 */
#include "scene/HotspotOverlay.h"

#include "scene/SceneCanvas.h"

#include <QPainter>
#include <QPainterPath>

namespace lim {

namespace {
const QColor Outline(0x2B, 0x2B, 0x2B);
const QColor Light(0xFF, 0xE1, 0x5A);

// An arrow pointing out of the scene, in the middle of the exit's band.
QPainterPath arrow(const QRect &band, bool left)
{
    const QPointF c = QRectF(band).center();
    const qreal w = 22, h = 30, shaft = 9;
    // QRect's right() is the last pixel inside, so both tips sit 2 in from the band's outer edge.
    // For a left band starting at 0 the tip is at 2, the head ends at 15.2 and the shaft at 30.6.
    const qreal tip = left ? band.left() + 2 : band.right() - 1;
    const qreal dir = left ? 1 : -1;
    QPainterPath p;
    p.moveTo(tip, c.y());
    p.lineTo(tip + dir * w * 0.6, c.y() - h / 2);
    p.lineTo(tip + dir * w * 0.6, c.y() - shaft / 2);
    p.lineTo(tip + dir * w * 1.3, c.y() - shaft / 2);
    p.lineTo(tip + dir * w * 1.3, c.y() + shaft / 2);
    p.lineTo(tip + dir * w * 0.6, c.y() + shaft / 2);
    p.lineTo(tip + dir * w * 0.6, c.y() + h / 2);
    p.closeSubpath();
    return p;
}
} // namespace

HotspotOverlay::HotspotOverlay(SceneCanvas &canvas) : QWidget(&canvas)
{
    setObjectName(QStringLiteral("hotspots"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(canvas.rect());
    hide();
}

void HotspotOverlay::showTargets(std::vector<SceneTarget> targets)
{
    m_targets = std::move(targets);
    m_glow = false;
    // The canvas may have changed size since the last showing, and siblings made later would
    // otherwise lie on top.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    update();
}

void HotspotOverlay::showGlow(const SceneTarget &target)
{
    showTargets({target});
    // Set after showTargets, which clears it. The repaint requested there runs later from the
    // event loop and so sees the new value.
    m_glow = true;
}

void HotspotOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The dark stroke is 2.5 wider than the light one, leaving 1.25 of it on each side: 4.5 under
    // 2 normally, 6 under 3.5 when glowing.
    const qreal inner = m_glow ? 3.5 : 2;
    for (const SceneTarget &t : m_targets) {
        QPainterPath shape;
        if (t.kind == TargetKind::ExitLeft || t.kind == TargetKind::ExitRight) {
            shape = arrow(t.rect, t.kind == TargetKind::ExitLeft);
            p.setPen(QPen(Outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Light);
            p.drawPath(shape);
            continue;
        }
        shape.addRoundedRect(QRectF(t.rect).adjusted(2, 2, -2, -2), 8, 8);
        p.setBrush(Qt::NoBrush);
        // The game's dark outline with a light line inside it, seen on any picture.
        p.setPen(QPen(Outline, inner + 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(shape);
        // A door's dashes lie on the solid dark stroke, so its outline stays closed in the gaps.
        p.setPen(QPen(Light, inner, t.kind == TargetKind::Door ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(shape);
        if (t.kind == TargetKind::Door) {
            // A door's arrow points in, at its foot.
            const QRect foot(t.rect.center().x() - 10, t.rect.bottom() - 34, 20, 30);
            // With the target's bottom at 199, the mark runs from 165 to 194, inside the outline.
            QPainterPath in;
            in.moveTo(foot.center().x(), foot.top());
            in.lineTo(foot.right(), foot.center().y());
            in.lineTo(foot.center().x(), foot.bottom());
            in.lineTo(foot.left(), foot.center().y());
            in.closeSubpath();
            p.setPen(QPen(Outline, 2));
            p.setBrush(Light);
            p.drawPath(in);
        }
    }
}

} // namespace lim
