#pragma once
// The about window: the game's greeting, its story in four lines, and "Играть !".

#include <QDialog>

class QPushButton;

namespace ep3 {

class Taboutbox : public QDialog {
    Q_OBJECT
public:
    explicit Taboutbox(QWidget *parent);
    QPushButton *OKButton;   // "Играть !"
};

} // namespace ep3
