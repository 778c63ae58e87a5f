#include "hooks/TestLoad.h"

#include "platform/GamePaths.h"
#include "platform/Platform.h"

#include <QAbstractButton>
#include <QDir>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace lim {

namespace {

// Answers the next open dialog with one file, or the next save dialog with one
// name in the folder it opens in; everything else goes on to the dialogs the
// program had.
class AnswerOnce : public FileDialogs {
public:
    AnswerOnce(std::unique_ptr<FileDialogs> dialogs, QString openAnswer, QString saveName)
        : m_dialogs(std::move(dialogs)), m_open(std::move(openAnswer)), m_save(std::move(saveName))
    {
    }
    QString openFile(const FileDialogSettings &settings) override
    {
        if (!m_open.isEmpty()) return std::exchange(m_open, QString());
        return m_dialogs->openFile(settings);
    }
    QString saveFile(const FileDialogSettings &settings) override
    {
        if (m_save.isEmpty()) return m_dialogs->saveFile(settings);
        const QString folder = resolveGamePath(settings.initialDirectory);
        return QDir(folder.isEmpty() ? settings.initialDirectory : folder).filePath(std::exchange(m_save, QString()));
    }

private:
    std::unique_ptr<FileDialogs> m_dialogs;
    QString m_open;
    QString m_save;
};

} // namespace

bool armTestLoad(Platform &platform, QObject *context, std::function<void()> openDialog, QAbstractButton *loadButton)
{
    const QString file = qEnvironmentVariable(TestLoadVariable);
    const QString saveName = file.isEmpty() ? qEnvironmentVariable(TestSaveVariable) : QString();
    qunsetenv(TestLoadVariable);
    qunsetenv(TestSaveVariable);
    if (!loadButton) return false;
    QAbstractButton *press = loadButton;
    if (file.isEmpty()) {
        if (saveName.isEmpty()) return false;
        press = loadButton->window()->findChild<QAbstractButton *>(QStringLiteral("SaveButton"));
        if (!press) return false;
    }
    platform.fileDialogs = std::make_unique<AnswerOnce>(std::move(platform.fileDialogs), file, saveName);
    QPointer<QAbstractButton> button(press);
    QTimer::singleShot(0, context, [button, openDialog = std::move(openDialog)] {
        // Queued first: the press is taken by the dialog's own event loop,
        // once the dialog is on screen.
        QTimer::singleShot(0, button, [button] { button->click(); });
        openDialog();
    });
    return true;
}

} // namespace lim
