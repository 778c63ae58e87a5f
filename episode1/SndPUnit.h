#pragma once
// `Tsoundpanel`: the switches "Звуки" and "Музыка", and the episode's two
// players: the background music and the success sound.

#include "Game.h"

#include "SoundPanel.h"

namespace ep1 {

class Tsoundpanel : public lim::SoundPanel {
    Q_OBJECT
public:
    // Opens both files; throws std::runtime_error when one cannot be opened.
    explicit Tsoundpanel(Game &game);
    ~Tsoundpanel() override;

    std::unique_ptr<lim::MediaPlayer> bluesplayer;   // "music\MusLvl1.mid"
    std::unique_ptr<lim::MediaPlayer> verno;         // "sound\Right.wav"

    void soundsClick() override;
    void musicsClick() override;
    void bluesplayerNotify();
    // The success sound from its beginning once it has played out.
    void playVerno();
    // The background music from its beginning.
    void startMusic();

protected:
    void showEvent(QShowEvent *e) override;

private:
    Game &game;
};

} // namespace ep1
