#include "SaveGameDialogs.h"

namespace lim::wsg {

GameFileDialogs fileDialogs(Layout layout)
{
    // Both programs show only *.wsg files, even though Episode 1 appends "sg1"
    // to a name typed without an extension; such files open when typed.
    const QString filter = QStringLiteral("Файлы игры (*.wsg)");
    // Both folders are the same Saves beside Episode 1: Episode 2 runs in Exes.
    if (layout == Layout::Type2)
        return {{QStringLiteral("Сохранение игры"), filter, QStringLiteral("wsg"), QStringLiteral("..\\Saves")},
                {QStringLiteral("Загрзка игры"), filter, QString(), QStringLiteral("..\\Saves")}};
    return {{QStringLiteral("Сохранение игры"), filter, QStringLiteral("sg1"), QStringLiteral("Saves")},
            {QStringLiteral("Загрузка игры"), filter, QString(), QStringLiteral("Saves")}};
}

} // namespace lim::wsg
