#include "speech/ReadAloud.h"

#include "platform/SettingsKeys.h"

#include "speech/SpokenText.h"

namespace lim {

namespace {

class SpokenMessages : public Messages {
public:
    SpokenMessages(Platform &platform, std::unique_ptr<Messages> boxes)
        : m_platform(platform), m_boxes(std::move(boxes))
    {
    }
    void info(const QString &text) override
    {
        shown(text, [&] { m_boxes->info(text); });
    }
    void error(const QString &text) override
    {
        shown(text, [&] { m_boxes->error(text); });
    }
    void plainAt(const QString &text, QPoint topLeft) override
    {
        shown(text, [&] { m_boxes->plainAt(text, topLeft); });
    }
    void errorOk(const QString &text) override
    {
        shown(text, [&] { m_boxes->errorOk(text); });
    }
    bool anyOpen() const override { return m_boxes->anyOpen(); }

private:
    template <typename Show>
    void shown(const QString &text, Show show)
    {
        const bool spoken = readAloud(m_platform, text);
        show();
        // A child who closes the box has read it, or does not want it.
        if (spoken) stopReading(m_platform);
    }

    Platform &m_platform;
    std::unique_ptr<Messages> m_boxes;
};

} // namespace

bool readAloudOn(const Settings &settings)
{
    return settings.value(settingsKey::ReadAloud) == QLatin1String("1");
}

void setReadAloud(Settings &settings, bool on)
{
    settings.setValue(settingsKey::ReadAloud, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool readAloud(Platform &platform, const QString &shown)
{
    if (!platform.speech || !platform.settings || !readAloudOn(*platform.settings)) return false;
    platform.speech->say(spokenText(shown));
    return true;
}

void stopReading(Platform &platform)
{
    if (platform.speech) platform.speech->stop();
}

void speakMessages(Platform &platform)
{
    // Once is enough: the program start and the game both ask.
    if (dynamic_cast<SpokenMessages *>(platform.messages.get())) return;
    platform.messages = std::make_unique<SpokenMessages>(platform, std::move(platform.messages));
}

} // namespace lim
