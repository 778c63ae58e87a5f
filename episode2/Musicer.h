#pragma once
// `Tsoundpanel`: the two switches "Звуки" and "Музыка", and the program's two
// media players: the background music and the correct-action sound.

#include "Game.h"

#include <QDialog>

class QCheckBox;

namespace ep2 {

class Tsoundpanel : public QDialog {
    Q_OBJECT
public:
    // Opens both media files; throws std::runtime_error when one cannot be opened.
    explicit Tsoundpanel(Game &game);
    ~Tsoundpanel() override;

    QCheckBox *sounds;
    QCheckBox *musics;
    std::unique_ptr<lim::MediaPlayer> verno;
    std::unique_ptr<lim::MediaPlayer> bluesplayer;

    void soundsClick();
    void musicsClick();
    void bluesplayerNotify();
    // Plays the correct-action sound from its beginning once it has played out.
    void playVerno();
    // Starts the background music (main window's first show).
    void startMusic();

private:
    Game &game;
};

} // namespace ep2
