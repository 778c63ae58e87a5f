#include "Helpiner.h"

#include "MainUnit.h"

namespace ep2 {

Thelper::Thelper(Game &g) : QDialog(g.MainForm), game(g)
{
    setWindowTitle(QStringLiteral("Справка"));
}

} // namespace ep2
