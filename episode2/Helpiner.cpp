/*
 * Builds the help window's text from the shared scene help and one credit line.
 */
#include "Helpiner.h"

#include "MainUnit.h"

#include "windows/HelpLines.h"

namespace ep2 {

QStringList Thelper::helpLines()
{
    return lim::sceneHelpLines(QStringLiteral("Автор: Brelloft"));
}

Thelper::Thelper(Game &g) : lim::HelpWindow(helpLines(), g.MainForm) {}

} // namespace ep2
