#pragma once
// `Thelper`: the story in brief and how to play.

#include "Game.h"

#include "windows/HelpWindow.h"

namespace ep2 {

class Thelper : public lim::HelpWindow {
    Q_OBJECT
public:
    explicit Thelper(Game &game);

    static QStringList helpLines();
};

} // namespace ep2
