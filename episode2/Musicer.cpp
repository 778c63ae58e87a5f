#include "Musicer.h"

#include "MainUnit.h"

#include "platform/MediaFiles.h"

namespace ep2 {

Tsoundpanel::Tsoundpanel(Game &g) : lim::SoundPanel(QSize(140, 126), true, g.MainForm), game(g)
{
    verno = lim::openMediaFile(*game.platform.media, QStringLiteral("..\\sound\\Right.wav"));
    bluesplayer = lim::openMediaFile(*game.platform.media, QStringLiteral("..\\Music\\MusLvl2.mid"));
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
    if (game.state.MusicOn == 1) {
        bluesplayer->rewind();
        bluesplayer->play();
    } else {
        bluesplayer->stop();
    }
}

void Tsoundpanel::bluesplayerNotify()
{
    // Only a piece that played to its end loops; a stop leaves it short.
    if (game.state.MusicOn == 1 && bluesplayer->position() >= bluesplayer->length()) {
        bluesplayer->rewind();
        bluesplayer->play();
    }
}

void Tsoundpanel::playVerno()
{
    // A sound still playing goes on from where it is; one played out starts again.
    if (verno->position() >= verno->length()) verno->rewind();
    verno->play();
}

void Tsoundpanel::startMusic()
{
    bluesplayer->play();
}

} // namespace ep2
