#pragma once
// `Taboutbox`: the game's greeting, with the detective's portrait.

#include "Game.h"

#include "windows/AboutBox.h"

namespace ep1 {

class Taboutbox : public lim::AboutBox {
    Q_OBJECT
public:
    explicit Taboutbox(Game &game);

protected:
    void FormShow() override;

private:
    Game &game;
};

} // namespace ep1
