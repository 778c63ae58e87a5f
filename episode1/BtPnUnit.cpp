/*
 * A small window of three toggle keys that unlocks the stone building. Every click, whichever key
 * it came from, ends in testCode(), which compares the keys with one fixed pattern and calls
 * opened() on a match. That reaches into the building's window and the game state, so BuildingForm
 * must exist by then. The keys are not reset on hiding, so a half-entered pattern is still there
 * when the panel comes up again.
 */
#include "BtPnUnit.h"

#include "BldUnit.h"
#include "Game.h"

#include "scene/LampPanel.h"
#include "windows/ButtonKeys.h"

#include <QPushButton>
#include <QShowEvent>

namespace ep1 {

Tbtpn::Tbtpn(Game &g) : lim::GameDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint, Place::Own), game(g)
{
    setObjectName(QStringLiteral("btpn"));
    setWindowTitle(QStringLiteral("Панель"));
    setFixedSize(118, 37);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(pal);
    // Plain grey keys that stay down when pressed, so the code can be read off them.
    setStyleSheet(QStringLiteral(
        "QPushButton { background: #D4D0C8; border: 2px solid; border-color: #FFFFFF #404040 #404040 #FFFFFF; }"
        "QPushButton:checked { background: #B8B4AC; border-color: #404040 #FFFFFF #FFFFFF #404040; }"));

    auto button = [this](int left, void (Tbtpn::*click)()) {
        auto *b = new QPushButton(this);
        b->setGeometry(left, 8, 23, 22);
        b->setCheckable(true);    // each alone in its group: a click presses or releases it
        b->setAutoDefault(false); // Enter must not press a button behind the player's back
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    // Steps of 40 leave 17 pixels between keys 23 wide; the last ends at 111 of the panel's 118.
    SpeedButton1 = button(8, &Tbtpn::SpeedButton1Click);
    SpeedButton2 = button(48, &Tbtpn::SpeedButton2Click);
    SpeedButton3 = button(88, &Tbtpn::SpeedButton3Click);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    new lim::ButtonKeys(*this); // by keyboard too
}

void Tbtpn::SpeedButton1Click() { testCode(); }
void Tbtpn::SpeedButton2Click() { testCode(); }
void Tbtpn::SpeedButton3Click() { testCode(); }

void Tbtpn::testCode()
{
    // A checkable button has already toggled when clicked arrives, so this reads the new state.
    // The order of presses does not matter: with all keys up, pressing 2 and then 3 matches on the
    // second click, but not while 1 is down.
    if (!SpeedButton1->isChecked() && SpeedButton2->isChecked() && SpeedButton3->isChecked()) opened();
}

void Tbtpn::opened()
{
    TBuildingForm &building = *game.BuildingForm;
    game.playSuccessSound();
    building.Lamp->show();
    game.platform.messages->info(QStringLiteral("Ты подобрал код! Да, даже милиционеру иногда приходится быть медвежатником..."));
    building.Lamp->hide();
    // The building's door and panel answers and its walk through the door go by this flag;
    // showDoors() below changes only the picture.
    building.access = true;
    hide();
    building.showDoors(true);
    game.state.loadopendoor = 1;
}

void Tbtpn::FormShow()
{
    game.stopWalks();
}

} // namespace ep1
