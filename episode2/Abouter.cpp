#include "Abouter.h"

#include "MainUnit.h"

namespace ep2 {

Taboutbox::Taboutbox(Game &g) : QDialog(g.MainForm), game(g)
{
    setWindowTitle(QStringLiteral("О программе"));
}

} // namespace ep2
