#pragma once
// The sound panel: two boxes that switch the effects and the music, and tell
// the game window in front what they did.

#include <QDialog>

class QCheckBox;

namespace ep3 {

class Game;

class Tsoundpanel : public QDialog {
    Q_OBJECT
public:
    Tsoundpanel(Game &game, QWidget *parent);

    QCheckBox *sounds;   // "Звуки"
    QCheckBox *musics;   // "Музыка"

    void soundsClick();
    void musicsClick();

private:
    void tell(const QString &text);
    Game &m_game;
};

} // namespace ep3
