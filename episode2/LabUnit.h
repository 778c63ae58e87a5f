#pragma once
// `TLabForm`: the abandoned laboratory. The player mends the still's cooler,
// plugs the tank, joins it to the cooler with the hose and runs the timed
// distillation that fills the fuel can; the acid bucket cleans the rusty key.

#include "SceneForm.h"

class QFrame;
class QProgressBar;

namespace ep2 {

class TLabForm : public TSceneForm {
    Q_OBJECT
public:
    TLabForm(Game &game, QWidget *parent);
    ~TLabForm() override;

    // Pictures are drawn when the lab is first shown; a restore may set the
    // cooler's before that, and it is kept.
    lim::ImageComponent *cooler;     // picture by `cooler_x`: cooler, colderhole, colderbolt
    lim::ImageComponent *tubing;     // the hose from the tank to the cooler, once fitted
    lim::ImageComponent *Can;        // the fuel can under the cooler's spout
    lim::ImageComponent *closedcork; // the cork in the tank's neck, once fitted
    lim::ImageComponent *SwitchOn;   // the heater's lever, up while the still runs
    lim::ImageComponent *switchoff;  // the heater's switch
    lim::ImageComponent *HCl;        // the acid bucket

    QFrame *Panel1;                     // frame of `oil`
    QProgressBar *oil;                  // what is left in the tank, 150 when full
    QFrame *Panel2;                     // frame of `petrol`
    QProgressBar *petrol;               // what has run into the can, 100 when done
    QFrame *gonim;                      // "Гоним..."
    std::unique_ptr<lim::Timer> Timer1; // the distillation, one drop a tick

    void Timer1Timer();
    // True while the distillation holds the main window: no input reaches it.
    bool mainWindowLocked() const;

private:
    void straightenCasing();
    void fitScrew();
    void tightenScrew();
    void plugTank();
    void fitHose();
    void switchOn();
    void takeCan();
    void cleanKey();
    void lockMainWindow(bool locked);

    class InputLock;
    std::unique_ptr<InputLock> m_lock;
};

} // namespace ep2
