#pragma once
// Where the game's windows go: in the middle of the screen's available area
// (the desktop's panels left out), and never outside it. A window larger
// than the area keeps its title bar and menu on the screen, at the area's
// top-left corner.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace lim {

// The factor this run was made at (1 when the application was not made by the program start),
// and whether the environment chose it.
qreal runningScale();
bool scaleFromEnvironment();
// Where the program start records them, on the application.
inline constexpr char RunningScaleProperty[] = "limbastoScale";
inline constexpr char EnvironmentScaleProperty[] = "limbastoScaleFromEnvironment";

// What a window manager's title bar and borders add round a window, at any
// scale, while the window's own frame is not known yet.
inline constexpr QMargins FrameAllowance(4, 28, 4, 4);

// The top-left corner of `frame` moved the least that brings it inside
// `available`; a frame too large for it goes to its left or top edge.
QPoint keptInside(const QRect &frame, const QRect &available);
// The top-left corner of a frame of `size` in the middle of `available`, kept inside it.
QPoint centredInside(QSize size, const QRect &available);

// Puts a top-level window in the middle of its screen's available area.
// Before a window is first mapped its frame is not known: it goes where the
// allowance leaves room for a frame, and once the window manager has framed
// it, it is moved inside should its frame reach out.
void centreOnScreen(QWidget &window);

} // namespace lim
