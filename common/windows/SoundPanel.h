#pragma once
// The sound panel "Звук": the switches "Звуки" and "Музыка", their captions on
// the left of the boxes, and in some programs a "Закрыть" button. What a switch
// does is the program's: it overrides soundsClick and musicsClick, which run on
// every change of a box, by the player or by the program (setting a box to the
// state it already has runs nothing).

#include "windows/GameDialog.h"

class QCheckBox;
class QPushButton;

namespace lim {

class SoundPanel : public GameDialog {
    Q_OBJECT
public:
    // `client` is 140 x 126 with the close button, 140 x 91 without.
    SoundPanel(QSize client, bool closeButton, QWidget *parent = nullptr);

    QCheckBox *sounds;              // "Звуки"
    QCheckBox *musics;              // "Музыка"
    QPushButton *Button1 = nullptr; // "Закрыть", when the program has it

    virtual void soundsClick() = 0;
    virtual void musicsClick() = 0;
};

} // namespace lim
