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

// One press of the shortcut: pressing the three modifiers themselves is not
// the shortcut yet, and a held key repeating would make a switch blink.
inline bool isShiftCtrlAltShortcut(const QKeyEvent &e)
{
    if (!shiftCtrlAltHeld(e.modifiers()) || e.isAutoRepeat()) return false;
    switch (e.key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
        return false;
    default:
        return true;
    }
}

} // namespace lim
