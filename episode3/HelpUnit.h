#pragma once
// The help window: the story so far and how to steer, in one read-only box.

#include <QDialog>

class QTextEdit;

namespace ep3 {

class Thelper : public QDialog {
    Q_OBJECT
public:
    explicit Thelper(QWidget *parent);
    QTextEdit *Memo1;
    // The lines of the box, in order.
    static QStringList lines();
};

} // namespace ep3
