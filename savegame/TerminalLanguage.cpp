/*
 * Maps the environment's locale variables to one of two languages.
 */
#include "TerminalLanguage.h"

#include <QByteArray>
#include <QtGlobal>

namespace lim {

Language terminalLanguage()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray locale = qgetenv(name);
        if (locale.isEmpty()) continue;
        // Only the prefix counts: "ru_RU.UTF-8" gives Russian, while "C" ends the search with
        // English.
        return locale.startsWith("ru") ? Language::Russian : Language::English;
    }
    return Language::English;
}

} // namespace lim
