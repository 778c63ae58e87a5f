#pragma once
// "Читать вслух" in an options menu: a check item after everything else,
// greyed with a tool tip saying what to install when there is no voice; and
// after it "Скорость речи" (медленно, обычно, быстро), seen only while
// reading aloud is on.

#include "platform/Platform.h"

class QAction;
class QMenu;

namespace lim {

QAction *addReadAloudItem(QMenu *options, Platform &platform);

} // namespace lim
