#include "SpokenText.h"

namespace lim {

// Starting point: the text as shown.
QString spokenText(const QString &shown)
{
    return shown;
}

} // namespace lim
