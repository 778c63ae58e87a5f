#include "SndPUnit.h"

#include "InsUnit.h"

#include "MediaFiles.h"

namespace ep1 {

Tsoundpanel::Tsoundpanel(Game &g) : lim::SoundPanel(QSize(140, 91), false, nullptr), game(g)
{
    bluesplayer = lim::openMediaFile(*game.platform.media, QStringLiteral("music\\MusLvl1.mid"));
    verno = lim::openMediaFile(*game.platform.media, QStringLiteral("sound\\Right.wav"));
    bluesplayer->onEnd = [this] { bluesplayerNotify(); };
}

Tsoundpanel::~Tsoundpanel() = default;

void Tsoundpanel::soundsClick()
{
    game.state.SoundOn = game.state.SoundOn ? 0 : 1;
}

void Tsoundpanel::musicsClick()
{
    game.state.MusicOn = game.state.MusicOn ? 0 : 1;
    // Inside the stone building the switch only changes the flag.
    if (game.InsideForm && game.InsideForm->isVisible()) return;
    // Elsewhere the music follows the switch. A flag changed inside may have
    // left the two apart; then the box wins rather than the player's state,
    // so a ticked box never silences the music nor an empty one starts it.
    if (game.state.MusicOn && !bluesplayer->isPlaying()) {
        bluesplayer->rewind();
        bluesplayer->play();
    } else if (!game.state.MusicOn && bluesplayer->isPlaying()) {
        bluesplayer->stop();
    }
}

void Tsoundpanel::bluesplayerNotify()
{
    // Only a tune that played to its end starts again; a stop leaves it short.
    if (bluesplayer->position() >= bluesplayer->length()) {
        bluesplayer->rewind();
        bluesplayer->play();
    }
}

void Tsoundpanel::playVerno()
{
    if (verno->position() >= verno->length()) verno->rewind();
    verno->play();
}

void Tsoundpanel::startMusic()
{
    bluesplayer->rewind();
    bluesplayer->play();
}

void Tsoundpanel::showEvent(QShowEvent *e)
{
    lim::SoundPanel::showEvent(e);
    game.stopWalks();
}

} // namespace ep1
