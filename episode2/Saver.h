#pragma once
// `Tsavegame`: the dialog "Загрузка/сохранение". Saving writes the running game
// as a Type_2 file; loading restores a Type_2 file into the running game, or
// hands a Type_1 file over to Episode 1. The main window's command-line load
// runs the same restore.

#include "Game.h"

#include "SaveGameLines.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace ep2 {

class Tsavegame : public QDialog {
    Q_OBJECT
public:
    explicit Tsavegame(Game &game);

    QPushButton *SaveButton;   // "Сохранить игру"
    QPushButton *BitBtn1;      // "Загрузить игру"
    QPushButton *BitBtn2;      // "Закрыть это окно"
    QPlainTextEdit *Memo1;     // what each line holds, for whoever opens a file by hand; never shown

    // The lines of the file being written or read.
    lim::wsg::Lines savefile;
    // Set when the load button has accepted a file; the close handler restores it.
    bool LoadAccepted = false;
    lim::FileDialogSettings GameSaver;
    lim::FileDialogSettings GameLoader;

    void SaveButtonClick();
    void BitBtn1Click();
    void BitBtn2Click();
    // Runs whenever the dialog closes: restores an accepted file.
    void FormClose();

    // The running game as the 53 lines of a Type_2 file.
    lim::wsg::Lines gameLines() const;
    // The main window's start with a saved game: a rejected or unreadable
    // file leaves the new game as it is.
    void loadCommandLine(const QString &path);

    // What the player is told when Episode 1 cannot be started.
    static QString handOverFailedMessage();

public slots:
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    // Restore step 1: every scene animation (and any walk) stops.
    void stopSceneTimers();
    // Restore steps 3 to 25: the game takes the state in `savefile`.
    void restoreGame();
    // Reads `path` into `savefile`; tells the player and returns false when
    // nothing could be read.
    bool readSavefile(const QString &path);
    void handOver(const QString &path);

    Game &game;
};

} // namespace ep2
