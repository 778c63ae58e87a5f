/*
 * Turns a held mode into one command-line option and back, reading nothing but plain decimals from
 * 0 to 255.
 */
#include "start/HeldAction.h"

namespace lim {

QString handArgument(int cursorMode)
{
    return QLatin1String(HandOption) + QString::number(cursorMode);
}

int handFromArguments(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (!a.startsWith(QLatin1String(HandOption))) continue;
        const QString digits = a.mid(int(qstrlen(HandOption)));
        // The first match decides: "--hand=" or "--hand=0005" gives -1 even if a good option
        // follows.
        if (digits.isEmpty() || digits.size() > 3) return -1;
        for (const QChar c : digits)
            if (c < u'0' || c > u'9') return -1;
        const int mode = digits.toInt();
        return mode <= 255 ? mode : -1;
    }
    return -1;
}

} // namespace lim
