#pragma once
// The hotspots shown on request: outlines over the scene picture, arrows for
// the exits, drawn by the painter at the device's resolution so they stay
// crisp at every scale. A hidden overlay is never painted, so it costs
// nothing while the player does not ask.

#include "scene/SceneTargets.h"

#include <QWidget>
#include <vector>

namespace lim {

class HotspotOverlay : public QWidget {
    Q_OBJECT
public:
    // Lies over the whole of `canvas` and lets every press through.
    explicit HotspotOverlay(SceneCanvas &canvas);

    // Every target (Space held) or one that glows (a hint's step).
    void showTargets(std::vector<SceneTarget> targets);
    void showGlow(const SceneTarget &target);
    const std::vector<SceneTarget> &shown() const { return m_targets; }
    bool glowing() const { return m_glow; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::vector<SceneTarget> m_targets;
    bool m_glow = false;
};

} // namespace lim
