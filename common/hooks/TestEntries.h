#pragma once
// The entries tests and benchmarks drive the real programs through. Each is
// off unless its environment variable is set, so a player never meets one:
//   LIMBASTO_SMOKE_REPORT   the program tells its log what a player would see
//                           (the windows shown, every box's text, the scene in
//                           front, each automatic save written)
//   LIMBASTO_QUIT_AFTER_MS  the program ends by itself that long after its start
//   LIMBASTO_START_SCENE    Episode 2 begins on the scene of that number
// The chain test's load and save entries are in TestLoad.h, the benchmarks'
// probes in BenchProbe.h.

#include <optional>

class QObject;

namespace lim {

struct Platform;

inline constexpr char SmokeReportVariable[] = "LIMBASTO_SMOKE_REPORT";
inline constexpr char QuitAfterVariable[] = "LIMBASTO_QUIT_AFTER_MS";
inline constexpr char StartSceneVariable[] = "LIMBASTO_START_SCENE";

bool smokeReportOn();
// Every box's text goes to the log as well as on the screen.
void reportBoxes(Platform &platform);
// Ends the program's event loop after LIMBASTO_QUIT_AFTER_MS.
void armQuitAfter(QObject &context);
// The scene number asked for, when it is one of `sceneCount`.
std::optional<int> startSceneAsked(int sceneCount);

} // namespace lim
