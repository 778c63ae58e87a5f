#include "ExxUnit.h"

#include "AnimUnit.h"

#include "saves/AutoSave.h"

#include <QPushButton>

namespace ep1 {

Tareyousure::Tareyousure(Game &g)
    : lim::ExitConfirmDialog(
        QStringLiteral("Ты временно закрываешь дело?"), [&g] { return g.Animation->picture(QStringLiteral("cap")); }, nullptr),
      game(g)
{
}

void Tareyousure::ask()
{
    if (game.runModal(*this) == QDialog::Accepted) yesClick();
}

void Tareyousure::yesClick()
{
    // Nothing is asked, and the game is kept all the same.
    game.autosave->leave();
    game.platform.process->quit();
}

void Tareyousure::FormShow()
{
    game.stopWalks();
    yes->setFocus(); // Enter answers "&Да"
}

} // namespace ep1
