#pragma once
// "Неужели ты выходишь в такой момент?": "&Нет" goes back to the paused
// chase, "&Да" ends the program.

#include "windows/ExitConfirmDialog.h"

namespace ep3 {

class Tareyousure : public lim::ExitConfirmDialog {
    Q_OBJECT
public:
    explicit Tareyousure(QWidget *parent);
};

} // namespace ep3
