#pragma once
// A whole Zelvo on the fake platform, shown, with the palm scene in front.

#include "ChumUnit.h"
#include "Game.h"
#include "MainUnit.h"
#include "Musicer.h"
#include "SceneForm.h"

#include "FakePlatform.h"

#include <QApplication>
#include <QTimer>
#include <functional>

struct Zelvo {
    lim::fake::FakePlatform fp;
    ep2::Game game{fp.platform};

    Zelvo()
    {
        game.createWindows();
        game.MainForm->show();
    }
    ep2::GameState &state() { return game.state; }
    ep2::TChumodan &chum() { return *game.Chumodan; }
    lim::fake::FakePlayer &music() { return *fp.media->player(QStringLiteral("MusLvl2.mid")); }
    lim::fake::FakePlayer &verno() { return *fp.media->player(QStringLiteral("Right.wav")); }
    QStringList messages() const { return fp.messages->texts(); }
    QString lastMessage() const { return messages().isEmpty() ? QString() : messages().last(); }

    // Clicks an item picture of the case where the player would.
    void clickItem(const QString &picture) { chum().canvas()->press(chum().item(picture).center()); }

    // Runs `inside` while the modal window `open` starts is on screen; the window
    // is shut afterwards by `inside` itself or, failing that, rejected.
    static QWidget *whileModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inside)
    {
        QWidget *seen = nullptr;
        QTimer::singleShot(0, [&] {
            seen = QApplication::activeModalWidget();
            if (seen) inside(seen);
            if (QWidget *still = QApplication::activeModalWidget(); still && still == seen) still->close();
        });
        open();
        QCoreApplication::processEvents();   // a window that never opened: the check runs now, seeing none
        return seen;
    }
};
