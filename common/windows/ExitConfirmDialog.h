#pragma once
// "Do you really leave?" with two picture buttons: `BitBtn1` ("&Нет", Esc) and
// `yes` ("&Да", Enter). Each program gives its own question and picture.

#include "windows/GameDialog.h"
#include <QImage>
#include <functional>

#include <functional>

class QPushButton;

namespace lim {

class ExitConfirmDialog : public GameDialog {
    Q_OBJECT
public:
    // `picture` is drawn when the box is built, after the program's first picture.
    ExitConfirmDialog(const QString &question, std::function<QImage()> picture, QWidget *parent = nullptr);

    // Made once the program's first picture is up (see StartupWork.h).
    QPushButton *BitBtn1 = nullptr; // "&Нет"
    QPushButton *yes = nullptr;     // "&Да"

    // Runs the dialog modally through the program's `run` (a QDialog's exec, or
    // what a test answers with); true when the player chose "&Да".
    bool confirm(const std::function<int(QDialog &)> &run);

private:
    void build(const QString &question, const std::function<QImage()> &picture);
};

} // namespace lim
