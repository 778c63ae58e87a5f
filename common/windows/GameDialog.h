#pragma once
// The game's dialogs. What a dialog does as it opens runs at every opening,
// never when the system shows it again as the minimised game comes back from
// the task bar: that would put it back in the middle of the screen and undo
// what the player did in it.

#include <QDialog>

namespace lim {

class GameDialog : public QDialog {
    Q_OBJECT
public:
    enum class Place {
        Centred, // in the middle of its screen at every opening (ScreenPlace.h)
        Own,     // where the program or Qt puts it
    };
    GameDialog(QWidget *parent, Qt::WindowFlags flags, Place place = Place::Centred);

protected:
    // Every opening, once the dialog is placed.
    virtual void FormShow() {}
    void showEvent(QShowEvent *e) final;

private:
    Place m_place;
};

} // namespace lim
