#pragma once
// `TfmLockHelp`: the lock's rules, "Помощь по замку", in one read-only box.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace ep2 {

class TfmLockHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfmLockHelp(QWidget *parent);

    QPlainTextEdit *Memo1;
    static QStringList lines();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void fill();
};

} // namespace ep2
