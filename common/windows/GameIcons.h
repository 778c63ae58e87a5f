#pragma once
// The icons Qt itself puts in the game's boxes (the sign of a message box, and
// the pictures some desktops put on dialog buttons) drawn from our SVGs in the
// game's style instead of Qt's small bitmaps, and rendered at the screen's
// resolution, so that they stay as crisp as the rest of the art at ×2 and ×3.

#include <QStyle>

class QIcon;

namespace lim {

// The resource the game draws a standard icon from; empty for the icons it
// leaves to Qt.
QString gameIconResource(QStyle::StandardPixmap icon);

// An icon drawn from an SVG resource at whatever size and device pixel ratio
// it is asked for.
QIcon svgIcon(const QString &resource);

// From here on the application's style gives our icons; the rest of the style
// stays as it was. Call once the application object exists, before windows
// are made.
void useGameIcons();

} // namespace lim
