/*
 * Lists what can be clicked on a canvas by asking its hit test, so the list agrees with what a
 * press would really reach. sceneTargets() filters the hotspot rows, sorts them into reading order
 * and puts the exits at either end; pressPoint() finds each one a point where it is not covered.
 */
#include "scene/SceneTargets.h"

#include "scene/SceneCanvas.h"

#include <algorithm>

namespace lim {

namespace {
// How far below a row's first middle a hotspot still belongs to that row.
constexpr int RowBand = 60;
} // namespace

std::optional<QPoint> pressPoint(const SceneCanvas &canvas, const ImageComponent *c, const QRect &area)
{
    if (area.isEmpty()) return std::nullopt;
    if (canvas.hitTest(area.center()) == c) return area.center();
    // Tries every third pixel, starting one inside the border: an area of 30 by 30 takes at most
    // 100 hit tests instead of 900. What shows only between these points counts as covered.
    for (int y = area.top() + 1; y < area.bottom(); y += 3)
        for (int x = area.left() + 1; x < area.right(); x += 3)
            if (canvas.hitTest({x, y}) == c) return QPoint(x, y);
    return std::nullopt;
}

std::vector<SceneTarget> sceneTargets(const SceneCanvas &canvas, std::span<const SceneComponent> rows,
                                      const SceneEdges &edges)
{
    std::vector<SceneTarget> hotspots;
    for (const SceneComponent &row : rows) {
        if (row.kind != ComponentKind::Hotspot) continue;
        const ImageComponent *c = canvas.component(QString::fromLatin1(row.name));
        if (!c || !c->isVisible() || !c->isEnabled() || !c->onMouseDown) continue;
        const std::optional<QPoint> at = pressPoint(canvas, c, c->rect());
        if (!at) continue;
        hotspots.push_back({c->name(), c->rect(), (row.style & Door) ? TargetKind::Door : TargetKind::Hotspot, *at});
    }
    // Rows: a hotspot whose middle lies within a band below the first middle
    // of a row belongs to that row; each row reads from the left.
    std::stable_sort(hotspots.begin(), hotspots.end(),
                     [](const SceneTarget &a, const SceneTarget &b) { return a.rect.center().y() < b.rect.center().y(); });
    for (auto first = hotspots.begin(); first != hotspots.end();) {
        const int top = first->rect.center().y();
        // The band is measured from the row's first middle, not from the previous hotspot: with
        // middles at 100, 150 and 165 the limit is 160, so 165 starts a new row although it is
        // only 15 below its neighbour.
        auto end = std::find_if(first, hotspots.end(), [top](const SceneTarget &t) { return t.rect.center().y() > top + RowBand; });
        std::stable_sort(first, end,
                         [](const SceneTarget &a, const SceneTarget &b) { return a.rect.center().x() < b.rect.center().x(); });
        first = end;
    }

    std::vector<SceneTarget> out;
    auto edge = [&](const std::optional<QRect> &band, const char *name, TargetKind kind) {
        if (!band || !edges.ground || !edges.ground->isVisible()) return;
        // The press must reach the ground itself, so a hotspot lying over the band moves the point
        // aside or, if it covers the band, removes the exit.
        if (const std::optional<QPoint> at = pressPoint(canvas, edges.ground, *band))
            out.push_back({QString::fromLatin1(name), *band, kind, *at});
    };
    edge(edges.left, "left edge", TargetKind::ExitLeft);
    out.insert(out.end(), hotspots.begin(), hotspots.end());
    edge(edges.right, "right edge", TargetKind::ExitRight);
    return out;
}

} // namespace lim
