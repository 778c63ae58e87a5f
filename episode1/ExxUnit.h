#pragma once
// `Tareyousure`: asked before the program closes.

#include "Game.h"

#include "windows/ExitConfirmDialog.h"

namespace ep1 {

class Tareyousure : public lim::ExitConfirmDialog {
    Q_OBJECT
public:
    explicit Tareyousure(Game &game);

    // Shows the question modally; "&Да" ends the program, "&Нет" goes back.
    void ask();
    void yesClick();

protected:
    void FormShow() override;

private:
    Game &game;
};

} // namespace ep1
