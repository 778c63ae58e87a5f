#pragma once
// The sound panel: two boxes that switch the effects and the music, and tell
// the game window in front what they did.

#include "SoundPanel.h"

namespace ep3 {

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
