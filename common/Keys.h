#pragma once
// The developers' shortcut: a key pressed while Shift, Ctrl and Alt are held.

#include <Qt>

namespace lim {

// With Shift held, X11 keyboards report the Alt key as Meta, so Meta stands
// for Alt here; otherwise the shortcut could not be reached on Linux.
inline bool shiftCtrlAltHeld(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier) && (m & Qt::ControlModifier) && (m & (Qt::AltModifier | Qt::MetaModifier));
}

} // namespace lim
