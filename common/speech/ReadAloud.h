#pragma once
// "Читать вслух": the player's switch in the shared settings, and the one
// place where shown texts go to the voice. Off until a grown-up turns it on.

#include "platform/Platform.h"

namespace lim {

bool readAloudOn(const Settings &settings);
void setReadAloud(Settings &settings, bool on);

// Says `shown` (shaped for the voice) when the switch is on, interrupting
// whatever was being said. True when it went to the voice.
bool readAloud(Platform &platform, const QString &shown);
// Silences the voice at once.
void stopReading(Platform &platform);

// Puts a reader in front of the platform's message boxes: each box's text is
// spoken as it appears, and its closing stops the voice. Every box of every
// scene goes through here, so no scene has to ask. Each episode's game puts
// it there; a second call changes nothing.
void speakMessages(Platform &platform);

} // namespace lim
