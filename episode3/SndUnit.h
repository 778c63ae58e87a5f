#pragma once
// The sound panel: two boxes that switch the effects and the music, and tell
// the game window in front what they did.

#include "windows/SoundPanel.h"

class QLabel;

namespace ep3 {

// The hidden line a game window shows for a moment after a sound switch:
// "МУЗЫКА ВКЛЮЧЕНА" and the like.
QLabel *makeSndState(QWidget *window);

class Game;

class Tsoundpanel : public lim::SoundPanel {
    Q_OBJECT
public:
    Tsoundpanel(Game &game, QWidget *parent);

    void soundsClick() override;
    void musicsClick() override;

private:
    void tell(const QString &text);
    Game &m_game;
};

} // namespace ep3
