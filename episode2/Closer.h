#pragma once
// `Tareyousure`: asked before the program closes.

#include "windows/ExitConfirmDialog.h"

namespace ep2 {

class Tareyousure : public lim::ExitConfirmDialog {
    Q_OBJECT
public:
    explicit Tareyousure(QWidget *parent);
};

} // namespace ep2
