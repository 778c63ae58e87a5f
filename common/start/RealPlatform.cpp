#include "start/RealPlatform.h"

#include "audio/AudioOutput.h"
#include "audio/RealMedia.h"
#include "platform/SettingsKeys.h"
#include "platform/real/RealServices.h"
#include "speech/EspeakSpeech.h"
#include "speech/ReadAloud.h"
#include "windows/GameIcons.h"

namespace lim {

std::unique_ptr<Platform> makeRealPlatform(const QStringList &arguments)
{
    // The boxes' icons in the game's style, before any window is made.
    useGameIcons();
    auto p = makeRealServices(arguments);
    // The reading voice sounds through the music's output, which steps the music back while it speaks.
    auto output = std::make_shared<audio::AudioOutput>();
    p->media = std::make_unique<audio::RealMedia>(output);
    // A player who reads aloud should not wait for the voice to load at the first box.
    const QString voice = p->settings->value(settingsKey::Voice);
    p->speech = std::make_unique<audio::EspeakSpeech>(output, voice.isEmpty() ? QStringLiteral("ru") : voice,
                                                      readAloudOn(*p->settings));
    speakMessages(*p);
    return p;
}

} // namespace lim
