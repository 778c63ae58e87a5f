#include "SndUnit.h"

#include "AwUnit.h"
#include "Game.h"
#include "MainUnit.h"
#include "SubUnit.h"

#include <QCheckBox>

namespace ep3 {

Tsoundpanel::Tsoundpanel(Game &game, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint), m_game(game)
{
    setObjectName(QStringLiteral("soundpanel"));
    setWindowTitle(QStringLiteral("Звук"));
    setFixedSize(140, 91);
    auto box = [this](const QString &name, const QString &text, int top) {
        auto *b = new QCheckBox(text, this);
        b->setObjectName(name);
        b->setLayoutDirection(Qt::RightToLeft);   // the text to the left of the box
        b->setChecked(true);
        b->move(21, top);
        b->resize(98, 20);
        return b;
    };
    sounds = box(QStringLiteral("sounds"), QStringLiteral("Звуки"), 25);
    musics = box(QStringLiteral("musics"), QStringLiteral("Музыка"), 49);
    connect(sounds, &QCheckBox::clicked, this, &Tsoundpanel::soundsClick);
    connect(musics, &QCheckBox::clicked, this, &Tsoundpanel::musicsClick);
}

void Tsoundpanel::soundsClick()
{
    m_game.state.SoundOn = sounds->isChecked() ? 1 : 0;
    tell(m_game.state.SoundOn ? QStringLiteral("ЗВУК ВКЛЮЧЁН") : QStringLiteral("ЗВУК ОТКЛЮЧЁН"));
}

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
