/*
 * Fills the help window with the shared scene lines and stops the game's walks when it is shown.
 */
#include "HelpUnit.h"

#include "windows/HelpLines.h"

namespace ep1 {

Thelper::Thelper(Game &g) : lim::HelpWindow(lim::sceneHelpLines(QStringLiteral("Автор: Brelloft")), nullptr), game(g) {}

void Thelper::FormShow()
{
    game.stopWalks();
}

} // namespace ep1
