#pragma once
// `TfmLockHelp`: the lock's rules, "Помощь по замку", in one read-only box.

#include "windows/GameDialog.h"

#include <QStringList>

class QPlainTextEdit;

namespace ep2 {

class TfmLockHelp : public lim::GameDialog {
    Q_OBJECT
public:
    explicit TfmLockHelp(QWidget *parent);

    QPlainTextEdit *Memo1;
    static QStringList lines();

private:
    void fill();
};

} // namespace ep2
