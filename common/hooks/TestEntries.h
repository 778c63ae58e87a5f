#pragma once
// The entries tests and benchmarks drive the real programs through. Each is
// off unless its environment variable is set, so a player never meets one:
//   LIMBASTO_SMOKE_REPORT   the program tells its log what a player would see
//                           (the windows shown, every box's text, the scene in
//                           front, each automatic save written)
//   LIMBASTO_QUIT_AFTER_MS  the program ends by itself that long after its start
//   LIMBASTO_START_SCENE    Episode 2 begins on the scene of that number
//   LIMBASTO_TEST_ANSWER_BOXES=1  every message box is answered with its first
//                           button as soon as it shows (a headless program
//                           would otherwise wait for a player)
// The chain test's load and save entries are in TestLoad.h, the benchmarks'
// probes in BenchProbe.h, the virtual controller in VirtualPad.h.

#include <optional>

class QObject;

namespace lim {

struct Platform;

inline constexpr char SmokeReportVariable[] = "LIMBASTO_SMOKE_REPORT";
inline constexpr char QuitAfterVariable[] = "LIMBASTO_QUIT_AFTER_MS";
inline constexpr char StartSceneVariable[] = "LIMBASTO_START_SCENE";
inline constexpr char TestAnswerBoxesVariable[] = "LIMBASTO_TEST_ANSWER_BOXES";

bool smokeReportOn();
// Every box's text goes to the log as well as on the screen.
void reportBoxes(Platform &platform);
// With LIMBASTO_TEST_ANSWER_BOXES set, answers every message box of the
// application as it shows. The variable is taken out of the environment, so
// that a program this one starts shows its boxes as it would for a player.
void armAnswerBoxes();
// Ends the program's event loop after LIMBASTO_QUIT_AFTER_MS.
void armQuitAfter(QObject &context);
// The scene number asked for, when it is one of `sceneCount`.
std::optional<int> startSceneAsked(int sceneCount);

} // namespace lim
