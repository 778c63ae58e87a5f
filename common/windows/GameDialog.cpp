/*
 * Runs a dialog's opening steps in order: Qt's own show handling, then centring if asked for, then
 * the subclass's FormShow.
 */
#include "windows/GameDialog.h"

#include "windows/ScreenPlace.h"

#include <QShowEvent>

namespace lim {

GameDialog::GameDialog(QWidget *parent, Qt::WindowFlags flags, Place place) : QDialog(parent, flags), m_place(place) {}

void GameDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (m_place == Place::Centred) centreOnScreen(*this);
    FormShow();
}

} // namespace lim
