/*
 * Switches effects and music from two check boxes and reports the change in the game window in
 * front. Each handler stores the box's state in the shared GameState first, then tell() routes the
 * text to the chase or the award; with neither in front, nothing is shown.
 */
#include "SndUnit.h"

#include "AwUnit.h"
#include "Game.h"
#include "MainUnit.h"
#include "SubUnit.h"

#include "scene/Fonts.h"

#include <QCheckBox>
#include <QLabel>

namespace ep3 {

QLabel *makeSndState(QWidget *window)
{
    auto *label = new QLabel(window);
    label->setObjectName(QStringLiteral("sndstate"));
    label->setGeometry(195, 173, 120, 13);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(lim::narrowFont(10, true));
    label->setStyleSheet(QStringLiteral("color: white;"));
    label->hide();
    return label;
}

Tsoundpanel::Tsoundpanel(Game &game, QWidget *parent) : lim::SoundPanel(QSize(140, 91), false, parent), m_game(game) {}

void Tsoundpanel::soundsClick()
{
    m_game.state.SoundOn = sounds->isChecked() ? 1 : 0;
    tell(m_game.state.SoundOn ? QStringLiteral("ЗВУК ВКЛЮЧЁН") : QStringLiteral("ЗВУК ОТКЛЮЧЁН"));
}

// Unlike effects, which read SoundOn each time they are about to play, music is already running,
// so the player must be started or stopped here.
void Tsoundpanel::musicsClick()
{
    m_game.state.MusicOn = musics->isChecked() ? 1 : 0;
    if (m_game.state.MusicOn) m_game.MainForm->Chaseplayer->play();
    else m_game.MainForm->Chaseplayer->stop();
    tell(m_game.state.MusicOn ? QStringLiteral("МУЗЫКА ВКЛЮЧЕНА") : QStringLiteral("МУЗЫКА ОТКЛЮЧЕНА"));
}

void Tsoundpanel::tell(const QString &text)
{
    QWidget *front = m_game.activeGameWindow();
    if (front == static_cast<QWidget *>(m_game.WorkForm)) m_game.WorkForm->showSndState(text);
    else if (front == static_cast<QWidget *>(m_game.AwardForm)) m_game.AwardForm->showSndState(text);
}

} // namespace ep3
