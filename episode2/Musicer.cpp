#include "Musicer.h"

#include "MainUnit.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <stdexcept>

namespace ep2 {

namespace {
std::unique_ptr<lim::MediaPlayer> openPlayer(lim::Media &media, const QString &path)
{
    auto player = media.createPlayer();
    if (!player->open(path))
        throw std::runtime_error(QStringLiteral("Не удаётся открыть файл %1").arg(path).toStdString());
    return player;
}
} // namespace

Tsoundpanel::Tsoundpanel(Game &g)
    : QDialog(g.MainForm, Qt::Tool | Qt::WindowStaysOnTopHint), game(g)
{
    setObjectName(QStringLiteral("soundpanel"));
    setWindowTitle(QStringLiteral("Звук"));
    setFixedSize(140, 126);
    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setGeometry(rect());
    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(0, 80, 145, 2);
    sounds = new QCheckBox(QStringLiteral("Звуки"), this);
    sounds->setLayoutDirection(Qt::RightToLeft);   // caption on the left of the box
    sounds->setGeometry(21, 25, 97, 17);
    sounds->setChecked(true);
    musics = new QCheckBox(QStringLiteral("Музыка"), this);
    musics->setLayoutDirection(Qt::RightToLeft);
    musics->setGeometry(21, 49, 97, 17);
    musics->setChecked(true);
    auto *close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setGeometry(38, 91, 65, 25);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // A change made by the program is handled as a click, a box set to the state
    // it already has raises nothing: exactly what toggled() gives.
    connect(sounds, &QCheckBox::toggled, this, [this] { soundsClick(); });
    connect(musics, &QCheckBox::toggled, this, [this] { musicsClick(); });

    verno = openPlayer(*game.platform.media, QStringLiteral("..\\sound\\Right.wav"));
    bluesplayer = openPlayer(*game.platform.media, QStringLiteral("..\\Music\\MusLvl2.mid"));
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
    if (verno->position() >= verno->length()) verno->rewind();
    verno->play();
}

void Tsoundpanel::startMusic()
{
    bluesplayer->play();
}

} // namespace ep2
