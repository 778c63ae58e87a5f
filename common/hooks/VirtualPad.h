#pragma once
// For the benchmarks and a try on a real window: with LIMBASTO_TEST_VIRTUAL_PAD
// set, the program plugs SDL's virtual game controller into itself at its
// start and keeps it there, so that it reads a controller as it would a real
// one. "1" only plugs it in; a list of buttons ("right,right,a") presses them
// one a second, from two seconds after the start. Off unless asked.

class QObject;

namespace lim {

inline constexpr char VirtualPadVariable[] = "LIMBASTO_TEST_VIRTUAL_PAD";

void armVirtualPad(QObject &context);

} // namespace lim
