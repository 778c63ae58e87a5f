#pragma once
// `Thelper`: the story in brief and how to play.

#include "Game.h"

#include "windows/HelpWindow.h"

namespace ep1 {

class Thelper : public lim::HelpWindow {
    Q_OBJECT
public:
    explicit Thelper(Game &game);

protected:
    void FormShow() override;

private:
    Game &game;
};

} // namespace ep1
