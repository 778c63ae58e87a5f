#pragma once
// `Taboutbox` (filled in with the options dialogs).

#include "Game.h"

#include <QDialog>

namespace ep2 {

class Taboutbox : public QDialog {
    Q_OBJECT
public:
    explicit Taboutbox(Game &game);

private:
    Game &game;
};

} // namespace ep2
