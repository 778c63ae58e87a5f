#pragma once
// `Tvelocity` (filled in with the options dialogs).

#include "Game.h"

#include <QDialog>

namespace ep2 {

class Tvelocity : public QDialog {
    Q_OBJECT
public:
    explicit Tvelocity(Game &game);

private:
    Game &game;
};

} // namespace ep2
