#pragma once
// The about window: the game's greeting, its story in four lines, and "Играть !".

#include "windows/AboutBox.h"

namespace ep3 {

class Taboutbox : public lim::AboutBox {
    Q_OBJECT
public:
    explicit Taboutbox(QWidget *parent);
};

} // namespace ep3
