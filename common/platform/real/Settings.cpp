/*
 * Stores settings as text in an INI file through QSettings, handed out behind the Settings
 * interface so that callers never see the storage.
 */
#include "platform/real/Settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace lim {

namespace {

class FileSettings : public Settings {
public:
    FileSettings() : m_file(settingsFilePath(), QSettings::IniFormat) {}
    // A missing key gives an empty string, just as one stored empty does.
    QString value(const QString &key) const override { return m_file.value(key).toString(); }
    void setValue(const QString &key, const QString &value) override
    {
        m_file.setValue(key, value);
        // Written at once: the next program, or this one restarted, reads it.
        m_file.sync();
        // Asked only after sync(), whose write can fail; the caller is not told.
        if (m_file.status() != QSettings::NoError)
            qWarning("settings: could not write %s", qPrintable(m_file.fileName()));
    }

private:
    QSettings m_file;
};

} // namespace

QString settingsFilePath()
{
    // The generic location adds no application name, so the path is the same whichever program
    // asks.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
         + QStringLiteral("/limbasto/limbasto.conf");
}

std::unique_ptr<Settings> makeFileSettings()
{
    return std::make_unique<FileSettings>();
}

} // namespace lim
