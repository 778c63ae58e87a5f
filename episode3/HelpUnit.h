#pragma once
// The help window: the story so far and how to steer, in one read-only box.

#include "windows/HelpWindow.h"

namespace ep3 {

class Thelper : public lim::HelpWindow {
    Q_OBJECT
public:
    explicit Thelper(QWidget *parent);
    // Episode 3's lines, in order.
    static QStringList helpLines();
};

} // namespace ep3
