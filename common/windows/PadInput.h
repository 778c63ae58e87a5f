#pragma once
// A game controller plays as mouse and keys do: the left stick moves the
// pointer, the d-pad gives the arrow keys (the highlight on a scene, the
// choice in a menu or box), A is the left click at the pointer, B the right
// one (the next action), Y the middle one (the case), Start opens the menu.
// In an open menu A chooses and B closes it. Reading costs a look every
// second while no controller is there, one a frame while one is in use (the
// stick tilted, a button pressed in the last second, just plugged in), and
// one every other frame while it lies untouched.

#include "platform/Platform.h"

#include <QPoint>
#include <memory>

namespace lim {

class PadInput {
public:
    static constexpr int IdleMs = 1000;
    static constexpr int FrameMs = 16;
    static constexpr int RestMs = 33;
    // This long after the last touch of the controller it is read at rest.
    static constexpr int InUseMs = 1000;
    // Pixels a millisecond at full tilt of the stick.
    static constexpr double PointerSpeed = 0.6;

    PadInput(Gamepads &pads, Timers &timers);
    ~PadInput();

    // One look at the controllers (the timer's tick).
    void tick();
    int interval() const;

private:
    void press(PadButton b);

    Gamepads &m_pads;
    std::unique_ptr<Timer> m_timer;
    QPointF m_rest;        // what the stick moved less than a pixel, kept for the next frame
    int m_untouchedMs = 0; // since the controller was last touched (or plugged in)
    bool m_wasAttached = false;
};

// The left, right or middle click at a point of the screen, as the mouse
// would give it to the widget there.
void clickAt(QPoint global, Qt::MouseButton button);

} // namespace lim
