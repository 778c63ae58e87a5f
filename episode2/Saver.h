#pragma once
// `Tsavegame`: the dialog "Загрузка/сохранение". Saving writes the running game
// as a Type_2 file; loading restores a Type_2 file into the running game, or
// hands a Type_1 file over to Episode 1. The main window's command-line load
// runs the same restore.

#include "Game.h"

#include "saves/SaveLoadDialog.h"

namespace ep2 {

class Tsavegame : public lim::SaveLoadDialog {
    Q_OBJECT
public:
    explicit Tsavegame(Game &game);

    void SaveButtonClick() override;
    void FormClose() override;

    // The running game as the 53 lines of a Type_2 file.
    lim::wsg::Lines gameLines() const override;
    // The main window's start with a saved game: a rejected or unreadable
    // file leaves the new game as it is (false).
    bool loadCommandLine(const QString &path);

    // What the player is told when Episode 1 cannot be started.
    static QString handOverFailedMessage();

protected:
    HandOverTarget handOverTarget() const override;
    void leaveForHandOver() override;
    void comeBackFromHandOver() override;

private:
    // Restore step 1: every scene animation stops, and so does any walk,
    // fall, climb or voyage, even one that ended beneath the open dialog.
    void stopSceneTimers();
    // Restore steps 3 to 25: the game takes the state in `savefile`.
    void restoreGame();
    Game &game;
};

} // namespace ep2
