#pragma once
// The hero speed dialog "Регулятор скорости": a slider from slow (455) to fast
// (945) between two clickable labels, and "Отмена", "Сброс", "OK". What a
// position means is the program's: it overrides TrackBar1Change.

#include "windows/GameDialog.h"

class QLabel;
class QPushButton;
class QSlider;

namespace lim {

class SpeedDialog : public GameDialog {
    Q_OBJECT
public:
    static constexpr int Slowest = 455;
    static constexpr int Fastest = 945;
    static constexpr int StartPosition = 700;

    // What the title bar's close box does: Episode 2 takes it for "Отмена",
    // Episode 1 keeps the new position as "OK" does.
    enum class CloseBox {
        Cancels,
        Keeps
    };

    explicit SpeedDialog(QWidget *parent = nullptr, CloseBox closeBox = CloseBox::Cancels);

    QLabel *Label1; // "Медленнее"
    QLabel *Label2; // "Быстрее"
    QSlider *TrackBar1;
    QPushButton *Button3; // "Отмена"
    QPushButton *Button1; // "Сброс"
    QPushButton *Button2; // "OK"
    // The slider position when the dialog was opened; "Отмена" goes back to it.
    int Tag = StartPosition;

    void Label1Click();
    void Label2Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Esc means "Отмена" too: the slider goes back.
    void reject() override;

protected:
    // Runs on every change of the slider, by the player or by the program.
    virtual void TrackBar1Change() = 0;
    // Runs each time the dialog opens; remembers the slider position.
    void FormShow() override;
    void closeEvent(QCloseEvent *e) override;

private:
    CloseBox m_closeBox;
};

} // namespace lim
