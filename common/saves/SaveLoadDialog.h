#pragma once
// The dialog "Загрузка/сохранение" both scene episodes open from their menus:
// three picture buttons in a bevel, the save and open dialogs of the program's
// layout, and the load button's rule (a file of the other episode goes over to
// it, unchecked). What a program writes, restores and hands over is its own.

#include "platform/Platform.h"

#include "SaveGameLayout.h"
#include "SaveGameLines.h"

#include "windows/GameDialog.h"

class QPlainTextEdit;
class QPushButton;

namespace lim {

class SaveLoadDialog : public GameDialog {
    Q_OBJECT
public:
    // `own`: the layout this program writes and restores.
    SaveLoadDialog(Platform &platform, wsg::Layout own, QWidget *parent = nullptr);

    QPushButton *SaveButton; // "Сохранить игру"
    QPushButton *BitBtn1;    // "Загрузить игру"
    QPushButton *BitBtn2;    // "Закрыть это окно"
    QPlainTextEdit *Memo1;   // what each line holds, for whoever opens a file by hand; never shown

    // The lines of the file being written or read.
    wsg::Lines savefile;
    // Set when the load button has accepted a file; the close handler restores it.
    bool LoadAccepted = false;
    FileDialogSettings GameSaver;
    FileDialogSettings GameLoader;

    virtual void SaveButtonClick() = 0;
    // Chooses a file and checks it: a rejected one leaves the dialog open, one
    // of this program's layout closes it (and so is restored), the other
    // episode's is handed over.
    void BitBtn1Click();
    void BitBtn2Click();
    // Runs whenever the dialog closes: restores an accepted file.
    virtual void FormClose() = 0;

    // The running game as the lines of a file of this program's layout.
    virtual wsg::Lines gameLines() const = 0;

public slots:
    void done(int result) override;
    // Esc: as "Закрыть это окно".
    void reject() override;

protected:
    enum class Saved {
        Written,
        Cancelled,
        Failed
    };
    // Fills `savefile` from the game, asks where to put it and writes it
    // there. A failed write keeps any old file as it was and tells the player why.
    Saved writeChosenFile();

    // Reads `path` into `savefile`; tells the player and returns false when
    // nothing could be read.
    bool readSavefile(const QString &path);
    // The start with a saved game named on the command line: reads and checks
    // `path` by the command-line rule. False (after one message) when the new
    // game is to go on as it is.
    bool readForCommandLine(const QString &path);

    struct HandOverTarget {
        QString program;          // game-style path of the other episode
        QString workingDirectory; // empty: the one this program has
        QString failedMessage;    // when it cannot be started
    };
    virtual HandOverTarget handOverTarget() const = 0;
    // Before the other episode starts: the music stops, the program minimises.
    virtual void leaveForHandOver() = 0;
    // It could not be started: the game comes back as it was.
    virtual void comeBackFromHandOver() = 0;

    Platform &platform;
    const wsg::Layout own;

private:
    void handOver(const QString &path);
};

} // namespace lim
