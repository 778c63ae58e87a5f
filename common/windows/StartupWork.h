#pragma once
// Work of a program's start that its first picture does not need (the about
// box's texts, the case's pictures): held while the program starts and done,
// in the order it was given, once its first window has been painted. A window
// whose work is still held does it the moment it is about to be shown, so no
// window the player can reach is ever without it. Where nothing holds it (the
// tests, or once the first picture is up) the work is done at once.

#include <functional>

class QWidget;

namespace lim {

// `work` belongs to `window` (it makes some of its children, say); it is
// dropped if the window goes first.
void afterFirstPaint(QWidget &window, std::function<void()> work);

// The program's start: from now on work waits for doStartupWork().
void holdStartupWork();
// Does all held work, and holds no more.
void doStartupWork();
// Does the held work of `window` now: it is wanted before the first picture.
void finishStartupWork(QWidget &window);

} // namespace lim
