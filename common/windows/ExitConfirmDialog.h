#pragma once
// "Do you really leave?" with two picture buttons: `BitBtn1` ("&Нет", Esc) and
// `yes` ("&Да", Enter). Each program gives its own question and picture.

#include "windows/GameDialog.h"
#include <QImage>

#include <functional>

class QPushButton;

namespace lim {

class ExitConfirmDialog : public GameDialog {
    Q_OBJECT
public:
    ExitConfirmDialog(const QString &question, const QImage &picture, QWidget *parent = nullptr);

    QPushButton *BitBtn1; // "&Нет"
    QPushButton *yes;     // "&Да"

    // Runs the dialog modally through the program's `run` (a QDialog's exec, or
    // what a test answers with); true when the player chose "&Да".
    bool confirm(const std::function<int(QDialog &)> &run);
};

} // namespace lim
