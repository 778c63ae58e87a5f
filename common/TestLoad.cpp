#include "TestLoad.h"

#include "Platform.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace lim {

namespace {

// Answers the next open dialog with one file; everything else goes on to the
// dialogs the program had.
class AnswerOnce : public FileDialogs {
public:
    AnswerOnce(std::unique_ptr<FileDialogs> dialogs, QString file) : m_dialogs(std::move(dialogs)), m_file(std::move(file)) {}
    QString openFile(const FileDialogSettings &settings) override
    {
        if (!m_file.isEmpty()) return std::exchange(m_file, QString());
        return m_dialogs->openFile(settings);
    }
    QString saveFile(const FileDialogSettings &settings) override { return m_dialogs->saveFile(settings); }

private:
    std::unique_ptr<FileDialogs> m_dialogs;
    QString m_file;
};

} // namespace

bool armTestLoad(Platform &platform, QObject *context, std::function<void()> openDialog, QAbstractButton *loadButton)
{
    const QString file = qEnvironmentVariable(TestLoadVariable);
    if (file.isEmpty() || !loadButton) return false;
    qunsetenv(TestLoadVariable);
    platform.fileDialogs = std::make_unique<AnswerOnce>(std::move(platform.fileDialogs), file);
    QPointer<QAbstractButton> button(loadButton);
    QTimer::singleShot(0, context, [button, openDialog = std::move(openDialog)] {
        // Queued first: the press is taken by the dialog's own event loop,
        // once the dialog is on screen.
        QTimer::singleShot(0, button, [button] { button->click(); });
        openDialog();
    });
    return true;
}

} // namespace lim
