#pragma once
// "Читать вслух" in an options menu: a check item after everything else,
// greyed with a tool tip saying what to install when there is no voice.

#include "platform/Platform.h"

class QAction;
class QMenu;

namespace lim {

QAction *addReadAloudItem(QMenu *options, Platform &platform);

} // namespace lim
