#include "SndPUnit.h"

#include "InsUnit.h"

#include "platform/MediaFiles.h"

namespace ep1 {

namespace {
const char *const MusicFile = "music\\MusLvl1.mid";
}

Tsoundpanel::Tsoundpanel(Game &g) : lim::SoundPanel(QSize(140, 91), false, nullptr), game(g)
{
    // The music's file is opened when it first plays: a tune holds a whole
    // synthesiser, and the newspaper's tune has let go of its own by then.
    bluesplayer = game.platform.media->createPlayer();
    bluesplayer->onEnd = [this] { bluesplayerNotify(); };
    verno = lim::openMediaFile(*game.platform.media, QStringLiteral("sound\\Right.wav"));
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
    // Without its file the game goes on in silence.
    if (!bluesplayer->isOpen()) bluesplayer->open(QString::fromLatin1(MusicFile));
    bluesplayer->rewind();
    bluesplayer->play();
}

void Tsoundpanel::FormShow()
{
    game.stopWalks();
}

} // namespace ep1
