#pragma once
// "Do you really leave?" with two picture buttons: `BitBtn1` ("&Нет", Esc) and
// `yes` ("&Да", Enter). Each program gives its own question and picture.

#include "GameDialog.h"
#include <QImage>

class QPushButton;

namespace lim {

class ExitConfirmDialog : public GameDialog {
    Q_OBJECT
public:
    ExitConfirmDialog(const QString &question, const QImage &picture, QWidget *parent = nullptr);

    QPushButton *BitBtn1; // "&Нет"
    QPushButton *yes;     // "&Да"

    // Runs the dialog modally; true when the player chose "&Да".
    bool confirm();
};

} // namespace lim
