#pragma once
// "Do you really leave?" with two picture buttons: `BitBtn1` ("&Нет", Esc) and
// `yes` ("&Да", Enter). Each program gives its own question and picture.

#include <QDialog>
#include <QImage>
#include <functional>

class QPushButton;

namespace lim {

class ExitConfirmDialog : public QDialog {
    Q_OBJECT
public:
    // `picture` is drawn when the box is built, after the program's first picture.
    ExitConfirmDialog(const QString &question, std::function<QImage()> picture, QWidget *parent = nullptr);

    // Made once the program's first picture is up (see StartupWork.h).
    QPushButton *BitBtn1 = nullptr; // "&Нет"
    QPushButton *yes = nullptr;     // "&Да"

    // Runs the dialog modally; true when the player chose "&Да".
    bool confirm();

private:
    void build(const QString &question, const std::function<QImage()> &picture);
};

} // namespace lim
