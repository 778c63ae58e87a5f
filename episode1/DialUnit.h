#pragma once
// `TForm2`: the briefing in the chief's office. "За дело !" ends the intro
// for good: the lake opens and the background music starts.

#include "Game.h"

#include "windows/GameDialog.h"

class QLabel;
class QPushButton;

namespace ep1 {

class TForm2 : public lim::GameDialog {
    Q_OBJECT
public:
    TForm2(Game &game, QWidget *parent);

    QList<QLabel *> lines; // Label1 .. Label11
    QPushButton *Button1;  // "За дело !"

    void Button1Click();

public slots:
    // Only "За дело !" leaves the office: Esc and the window's close do nothing.
    void reject() override {}

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent *e) override;

private:
    void talk(QLabel *picture);

    Game &game;
    bool m_leaving = false;
};

} // namespace ep1
