#pragma once
// Measuring hooks for the benchmarks under bench/. They do nothing unless the
// benchmark asks for them through the environment.

#include <QString>
#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace lim {

// With LIMBASTO_REPORT_FIRST_PAINT set, prints "first paint <ms since epoch>
// cpu <ms> main <ms>" to stdout when `window` is painted for the first time:
// the CPU time the process has used so far, all threads and the main thread.
// With LIMBASTO_EXIT_AT_FIRST_PAINT set as well, the process ends at once once
// that paint is done, so that a profiler counts the start-up alone.
void reportFirstPaint(QWidget &window);

// With LIMBASTO_REPORT_EVENTS set, prints "<what> <ms since epoch>" to stdout,
// so a benchmark can tell that what it drives has really happened.
void reportEvent(const char *what);

// With LIMBASTO_TOUR=1, a check of the whole program and off by default: the
// steps run one after another, `stayMs` apart, each printing "tour: <what it
// returns>" to the log; after the last one the program quits. The benchmarks
// read the peak memory of such a run, the tour tests that it ends cleanly.
void armTour(QObject &context, std::vector<std::function<QString()>> steps, int stayMs = 300);

} // namespace lim
