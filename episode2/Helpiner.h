#pragma once
// `Thelper` (filled in with the options dialogs).

#include "Game.h"

#include <QDialog>

namespace ep2 {

class Thelper : public QDialog {
    Q_OBJECT
public:
    explicit Thelper(Game &game);

private:
    Game &game;
};

} // namespace ep2
