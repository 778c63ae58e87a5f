#pragma once
// Measuring hooks for the benchmarks under bench/. They do nothing unless the
// benchmark asks for them through the environment.

class QWidget;

namespace lim {

// With LIMBASTO_REPORT_FIRST_PAINT set, prints "first paint <ms since epoch>"
// to stdout when `window` is painted for the first time.
void reportFirstPaint(QWidget &window);

// With LIMBASTO_REPORT_EVENTS set, prints "<what> <ms since epoch>" to stdout,
// so a benchmark can tell that what it drives has really happened.
void reportEvent(const char *what);

} // namespace lim
