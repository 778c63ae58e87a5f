#pragma once
// A whole Zelvo on the fake platform, shown, with the palm scene in front.

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "Game.h"
#include "MainUnit.h"
#include "SceneForm.h"

#include "FakePlatform.h"

struct Zelvo {
    lim::fake::FakePlatform fp;
    ep2::Game game{fp.platform};

    Zelvo()
    {
        game.createWindows();
        game.MainForm->show();
    }
    ep2::GameState &state() { return game.state; }
    ep2::TSceneForm &front() { return *game.front(); }
    lim::ImageComponent &part(const char *name) { return front()[QString::fromUtf8(name)]; }
    // A point where a press reaches the component, as a player would aim for what is visible.
    QPoint spotOf(lim::ImageComponent &c)
    {
        if (front().hitTest(c.center()) == &c) return c.center();
        const QRect r = c.rect();
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                if (front().hitTest({x, y}) == &c) return {x, y};
        qFatal("%s cannot be reached by a click", qPrintable(c.name()));
    }
    void click(const char *name, Qt::MouseButton b = Qt::LeftButton) { front().press(spotOf(part(name)), b); }
    void clickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) { front().press(p, b); }
    void select(int mode)
    {
        auto *m = game.MainForm;
        switch (mode) {
        case ep2::ModeLook: m->LookClick(); break;
        case ep2::ModeTalk: m->TalkClick(); break;
        case ep2::ModeTake: m->TakeClick(); break;
        case ep2::ModeWalk: m->NormlClick(); break;
        default: game.state.CursorMode = std::uint8_t(mode);   // an item in the hand
        }
    }
    // Lets the walking timer run until the hero stops.
    void walkOut()
    {
        for (int i = 0; i < 100 && front().gotimer->isActive(); ++i) fp.clock->advance(front().gotimer->interval());
    }
    QStringList messages() const { return fp.messages->texts(); }
};
