#pragma once
// The narrow face our windows use where the layout was drawn for a smaller
// system font than the one this machine has.

#include <QFont>

namespace lim {

inline QFont narrowFont(int pixels, bool bold = false)
{
    QFont f;
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace lim
