#pragma once
// Every value the game keeps in the player's settings file, by its key. The
// file is shared by the three programs, so a key means the same in each.

#include <QLatin1String>

namespace lim::settingsKey {

// "Масштаб": "auto" or a factor ("1.5").
inline constexpr QLatin1String Scale("scale");
// "Читать вслух": "1" on, anything else off.
inline constexpr QLatin1String ReadAloud("readAloud");
// "Скорость речи": "slow", "normal" or "fast"; normal when empty.
inline constexpr QLatin1String SpeechPace("speechPace");
// The espeak-ng voice to read with ("ru+f3"); the plain Russian voice when empty.
inline constexpr QLatin1String Voice("voice");

} // namespace lim::settingsKey
