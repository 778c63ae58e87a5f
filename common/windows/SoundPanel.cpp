#include "windows/SoundPanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace lim {

SoundPanel::SoundPanel(QSize client, bool closeButton, QWidget *parent)
    : GameDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("soundpanel"));
    setWindowTitle(QStringLiteral("Звук"));
    setFixedSize(client);
    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    bevel->setGeometry(rect());

    auto box = [this](const char *name, const char *text, int top) {
        auto *b = new QCheckBox(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setLayoutDirection(Qt::RightToLeft); // caption on the left of the box
        b->setGeometry(21, top, 97, 17);
        b->setChecked(true);
        // toggled() comes for the player's clicks and the program's changes alike,
        // and not for a box set to the state it already has.
        connect(b, &QCheckBox::toggled, this, [this, b] { b == sounds ? soundsClick() : musicsClick(); });
        return b;
    };
    sounds = box("sounds", "Звуки", 25);
    musics = box("musics", "Музыка", 49);

    if (closeButton) {
        auto *line = new QFrame(this); // separates the switches from the button
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setGeometry(0, 80, 145, 2);
        Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
        Button1->setObjectName(QStringLiteral("Button1"));
        Button1->setGeometry(38, 91, 65, 25);
        Button1->setDefault(true);
        connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    }
}

} // namespace lim
