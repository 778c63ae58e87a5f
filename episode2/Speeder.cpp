#include "Speeder.h"

#include "MainUnit.h"

namespace ep2 {

Tvelocity::Tvelocity(Game &g) : QDialog(g.MainForm), game(g)
{
    setWindowTitle(QStringLiteral("Регулятор скорости"));
}

} // namespace ep2
