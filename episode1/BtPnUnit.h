#pragma once
// `Tbtpn`: the small panel of three buttons beside the stone building's door.
// Each button toggles on its own; the right combination opens the door.

#include "windows/GameDialog.h"

class QPushButton;

namespace ep1 {

class Game;

class Tbtpn : public lim::GameDialog {
    Q_OBJECT
public:
    explicit Tbtpn(Game &game);

    // All three buttons test the combination after their click.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    // The code is right: the door opens.
    void opened();

    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3;

protected:
    void FormShow() override;

private:
    void testCode();

    Game &game;
};

} // namespace ep1
