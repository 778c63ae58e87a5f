#pragma once
// The game's scale on the screen. Qt cannot change a running program's scale,
// so the factor is set before the application is made; every picture is then
// rendered from its SVG at the device pixel ratio (see Art.h).
//
// Which factor: an explicit QT_SCALE_FACTOR in the environment, else the
// player's choice in the settings ("Масштаб" in the options menu), else the
// automatic one that fits the screen.

#include "platform/Platform.h"
#include "windows/ScreenPlace.h"

#include <QSize>
#include <functional>
#include <memory>

class QApplication;
class QMenu;

namespace lim {

struct ScaleChoice {
    const char *label;
    qreal factor; // 0 for "Авто"
};
// clang-format off
inline constexpr ScaleChoice ScaleChoices[] = {
    {"Авто", 0}, {"×1", 1}, {"×1,5", 1.5}, {"×2", 2}, {"×3", 3},
};
// clang-format on

// The largest window of the three programs (a scene window with its menu bar),
// in logical pixels at ×1.
inline constexpr QSize LargestWindow(561, 405);

// The largest factor of the choices at which `window` takes at most about two
// thirds of `available` (the screen's available area in logical pixels).
qreal autoScale(QSize available, QSize window = LargestWindow);

// What every window of the three programs fits into at ×1 (Episode 2's about
// box is the widest, its lock panel the tallest).
inline constexpr QSize LargestExtent(618, 409);

// Whether every window, framed (FrameAllowance), fits into `available` at `factor`.
bool fitsScreen(qreal factor, QSize available);
// The largest choice up to `wanted` that fits; ×1 when none does.
qreal largestFitting(qreal wanted, QSize available);

// The stored choice: 0 for "Авто" (also when nothing or nonsense is stored).
qreal chosenScale(const Settings &settings);
void setChosenScale(Settings &settings, qreal factor);

// Makes the program's application at the scale chosen as above. A choice
// that does not fit this start's screen gives way to the largest that does,
// and stays stored for a larger screen. Unless the factor is ×1 this makes an
// application once to see the screen, then again at the factor. A factor the
// program set itself is taken out of the environment again, so that a program
// it starts chooses for itself.
std::unique_ptr<QApplication> makeScaledApplication(int &argc, char **argv, const Settings &settings);

// Adds "Масштаб" with its choices as the last item of an options menu. A new
// choice is stored; when it changes the factor this run has, `restart` is
// called (the program restarts itself at the new scale). `restart` returns
// false when it cannot restart now; the choice then holds from the next start.
// A choice too large for the screen is greyed, and so is every choice while
// QT_SCALE_FACTOR decides; their tool tips say why.
QMenu *addScaleMenu(QMenu *options, Settings *settings, std::function<bool()> restart);
extern const char *const TooLargeTip;
extern const char *const EnvironmentTip;

} // namespace lim
