#include "saves/SaveLoadDialog.h"

#include "scene/Art.h"
#include "scene/Fonts.h"
#include "saves/SavesFolder.h"
#include "windows/StartupWork.h"

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lim {

namespace {

// Reading a named pipe or a device waits for a writer that may never come.
wsg::ReadResult readSaved(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir() && !info.isFile()) {
        wsg::ReadResult refused;
        refused.error = QStringLiteral("это не файл");
        return refused;
    }
    return wsg::readFile(path);
}

QPushButton *pictureButton(QWidget *parent, const char *name, const char *text, const char *picture, int top)
{
    auto *b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(72, top, 129, 25);
    // The buttons were drawn for a smaller system face; a narrow one keeps the captions whole.
    b->setFont(narrowFont(12));
    // The icon draws its own greyed state for a disabled button; it is drawn
    // once the program's first picture is up.
    afterFirstPaint(*parent, [b, resource = QStringLiteral(":/shared/dialogs/%1.svg").arg(QLatin1String(picture))] {
        b->setIcon(QIcon(QPixmap::fromImage(renderSvg(resource, QSize(20, 20)))));
    });
    b->setIconSize(QSize(20, 20));
    b->setAutoDefault(false);
    return b;
}

// The save and open dialogs of the program that writes `layout`. The options
// beyond these fields are the same in both programs (a save asks before
// overwriting and needs an existing folder; neither dialog changes the working
// directory), so the dialog service applies them by kind.
void setFileDialogs(wsg::Layout layout, FileDialogSettings &save, FileDialogSettings &open)
{
    // Both programs show only *.wsg files, even though Episode 1 appends "sg1"
    // to a name typed without an extension; such files open when typed.
    const QString filter = QStringLiteral("Файлы игры (*.wsg)");
    // Episode 1's "Saves" and Episode 2's "..\Saves" were one folder beside
    // Episode 1; now both are the player's own.
    const QString folder = playerSavesFolder();
    if (layout == wsg::Layout::Type2) {
        save = {QStringLiteral("Сохранение игры"), filter, QStringLiteral("wsg"), folder};
        open = {QStringLiteral("Загрзка игры"), filter, QString(), folder};
        return;
    }
    save = {QStringLiteral("Сохранение игры"), filter, QStringLiteral("sg1"), folder};
    open = {QStringLiteral("Загрузка игры"), filter, QString(), folder};
}

} // namespace

SaveLoadDialog::SaveLoadDialog(Platform &p, wsg::Layout layout, QWidget *parent)
    : GameDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      platform(p), own(layout)
{
    setObjectName(QStringLiteral("savegame"));
    setWindowTitle(QStringLiteral("Загрузка/сохранение"));
    setFixedSize(273, 215);
    setModal(true);

    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setGeometry(48, 32, 177, 121);

    SaveButton = pictureButton(this, "SaveButton", "Сохранить игру", "savegame_save", 49);
    BitBtn1 = pictureButton(this, "BitBtn1", "Загрузить игру", "savegame_load", 81);
    BitBtn2 = pictureButton(this, "BitBtn2", "Закрыть это окно", "savegame_close", 113);
    connect(SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    afterFirstPaint(*this, [this, layout = own] {
        for (const wsg::LineInfo &l : wsg::layoutInfo(layout).lines)
            Memo1->appendPlainText(QStringLiteral("%1 %2").arg(l.line).arg(QLatin1String(l.label)));
    });
    Memo1->hide();

    setFileDialogs(own, GameSaver, GameLoader);
}

SaveLoadDialog::Saved SaveLoadDialog::writeChosenFile()
{
    savefile = gameLines();
    // Made on first use. When it cannot be, the player hears why and may
    // still save the game somewhere else.
    QString why;
    if (!makeSavesFolder(GameSaver.initialDirectory, &why))
        platform.messages->error(QStringLiteral("Не удаётся создать папку для сохранённых игр\n%1\n(%2)")
                                     .arg(QDir::toNativeSeparators(GameSaver.initialDirectory), why));
    const QString path = platform.fileDialogs->saveFile(GameSaver);
    if (path.isEmpty()) return Saved::Cancelled;
    if (!wsg::writeFile(path, savefile, &why)) {
        // The old file, if any, is as it was; the player may try another place.
        platform.messages->error(wsg::cannotSaveMessage(path, why));
        return Saved::Failed;
    }
    return Saved::Written;
}

void SaveLoadDialog::BitBtn1Click()
{
    // A folder that cannot be made has nothing to open; the dialog starts elsewhere.
    makeSavesFolder(GameLoader.initialDirectory);
    const QString path = platform.fileDialogs->openFile(GameLoader);
    if (path.isEmpty()) return; // the dialog stays open
    LoadAccepted = false;
    if (!readSavefile(path)) return;
    LoadAccepted = true;
    const wsg::LoadDecision decision = wsg::loadButtonRule(own, savefile);
    switch (decision.action) {
    case wsg::LoadAction::Reject:
        LoadAccepted = false;
        platform.messages->error(wsg::formatMessage());
        return;
    case wsg::LoadAction::HandOver:
        handOver(path);
        return;
    case wsg::LoadAction::Restore:
        done(Accepted); // closing restores
        return;
    }
}

void SaveLoadDialog::BitBtn2Click()
{
    LoadAccepted = false;
    done(Rejected);
}

void SaveLoadDialog::reject()
{
    // Esc or the window's own close: as "Закрыть это окно", so an earlier
    // load is never restored a second time.
    LoadAccepted = false;
    QDialog::reject();
}

void SaveLoadDialog::done(int result)
{
    QDialog::done(result);
    FormClose();
}

void SaveLoadDialog::handOver(const QString &path)
{
    leaveForHandOver();
    const HandOverTarget target = handOverTarget();
    const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (platform.launcher->start(target.program, fullPath, target.workingDirectory)) {
        done(Accepted);
        platform.process->quit();
        return;
    }
    // The other episode could not be started: this game goes on as it was.
    LoadAccepted = false;
    comeBackFromHandOver();
    platform.messages->info(target.failedMessage);
}

bool SaveLoadDialog::readSavefile(const QString &path)
{
    savefile = wsg::Lines();
    wsg::ReadResult read = readSaved(path);
    switch (read.status) {
    case wsg::ReadStatus::Read:
        savefile = std::move(read.lines);
        return true;
    case wsg::ReadStatus::TooLarge:
        platform.messages->error(wsg::formatMessage());
        return false;
    case wsg::ReadStatus::CannotOpen:
        platform.messages->error(wsg::cannotOpenMessage(path, read.error));
        return false;
    }
    return false;
}

bool SaveLoadDialog::readForCommandLine(const QString &path)
{
    if (!readSavefile(path)) return false;
    if (!wsg::commandLineRule(own, savefile).accepted) {
        platform.messages->error(wsg::formatMessage());
        return false;
    }
    return true;
}

} // namespace lim
