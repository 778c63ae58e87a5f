#pragma once
// `Tsoundpanel`: the two switches "Звуки" and "Музыка", and the program's two
// media players: the background music and the correct-action sound.

#include "Game.h"

#include "windows/SoundPanel.h"

namespace ep2 {

class Tsoundpanel : public lim::SoundPanel {
    Q_OBJECT
public:
    // Opens both media files; throws std::runtime_error when one cannot be opened.
    explicit Tsoundpanel(Game &game);
    ~Tsoundpanel() override;

    std::unique_ptr<lim::MediaPlayer> verno;       // "..\sound\Right.wav"
    std::unique_ptr<lim::MediaPlayer> bluesplayer; // "..\Music\MusLvl2.mid"

    void soundsClick() override;
    void musicsClick() override;
    void bluesplayerNotify();
    // Plays the correct-action sound from its beginning once it has played out.
    void playVerno();
    // Starts the background music (main window's first show).
    void startMusic();

private:
    Game &game;
};

} // namespace ep2
