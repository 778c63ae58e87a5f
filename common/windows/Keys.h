#pragma once
// The developers' shortcut: a key pressed while Shift, Ctrl and Alt are held.

#include <QKeyEvent>
#include <Qt>

namespace lim {

// With Shift held, X11 keyboards report the Alt key as Meta, so Meta stands
// for Alt here; otherwise the shortcut could not be reached on Linux.
inline bool shiftCtrlAltHeld(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier) && (m & Qt::ControlModifier) && (m & (Qt::AltModifier | Qt::MetaModifier));
}

// One rule in every window: the shortcut is a key pressed with all three held.
// Pressing one of the modifiers itself is not the shortcut yet (the last of
// the three would otherwise count as "any key"), and a held key repeating
// does not count again, or the button would blink.
inline bool isShortcutPress(const QKeyEvent &e)
{
    if (!shiftCtrlAltHeld(e.modifiers()) || e.isAutoRepeat()) return false;
    switch (e.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

} // namespace lim
