#pragma once
// `Tsavegame`: Episode 1's "Загрузка/сохранение", opened from every scene
// window's menu. Saving writes the running game as a Type_1 file; loading
// restores a Type_1 file, or hands a Type_2 file over to Episode 2. The
// newspaper's start with a saved game runs the same restore.

#include "Game.h"

#include "saves/SaveLoadDialog.h"

namespace ep1 {

class Tsavegame : public lim::SaveLoadDialog {
    Q_OBJECT
public:
    explicit Tsavegame(Game &game);

    // Every walk ends where it is; none starts again by itself.
    void FormShow() override;
    // A cancelled save dialog leaves this one open.
    void SaveButtonClick() override;
    void FormClose() override;

    // The running game as the 24 lines of a Type_1 file.
    lim::wsg::Lines gameLines() const override;
    // `Button3Click`'s load: a rejected or unreadable file leaves the new game
    // at the lake (false).
    bool loadCommandLine(const QString &path);

    // What the player is told when Episode 2 cannot be started.
    static QString handOverFailedMessage();

protected:
    HandOverTarget handOverTarget() const override;
    void leaveForHandOver() override;
    void comeBackFromHandOver() override;

private:
    // The game takes the state in `savefile`.
    void restoreGame();

    Game &game;
    bool m_musicPlayedBeforeHandOver = false;
};

} // namespace ep1
