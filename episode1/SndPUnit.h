#pragma once
// `Tsoundpanel`: the switches "Звуки" and "Музыка", and the episode's two
// players: the background music and the success sound.

#include "Game.h"

#include "windows/SoundPanel.h"

namespace ep1 {

class Tsoundpanel : public lim::SoundPanel {
    Q_OBJECT
public:
    // Opens the success sound; throws std::runtime_error when it cannot be opened.
    explicit Tsoundpanel(Game &game);
    ~Tsoundpanel() override;

    std::unique_ptr<lim::MediaPlayer> bluesplayer; // "music\MusLvl1.mid", opened by its first start
    std::unique_ptr<lim::MediaPlayer> verno;       // "sound\Right.wav"

    void soundsClick() override;
    void musicsClick() override;
    void bluesplayerNotify();
    // The success sound from its beginning once it has played out.
    void playVerno();
    // The background music from its beginning ("За дело !", a saved game's start).
    void startMusic();

protected:
    void FormShow() override;

private:
    Game &game;
};

} // namespace ep1
