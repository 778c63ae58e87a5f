// Episode 1 played whole, from the briefing's "За дело !" to the start of
// Zelvo, by clicks only, by the keyboard alone and by a controller alone, on the manual clock, as the solution's table in
// ZariWalkthrough.h tells it.

#include "MouseCount.h"
#include "VirtualPad.h"
#include "ZariWalkthrough.h"

#include "platform/real/SdlGamepads.h"
#include "windows/PadInput.h"

#include <QCursor>

using namespace ep1test;

namespace {

// The controller in the player's hands: SDL's virtual one, read by SDL
// through the game's own pointer and clicks.
struct PadPlayer {
    explicit PadPlayer(Zari &z) : z(z), input(sdl, *z.fp.clock) { z.fp.clock->advance(lim::PadInput::IdleMs); }

    void tap(SDL_GameControllerButton b)
    {
        pad.button(b, true);
        z.fp.clock->advance(input.interval());
        pad.button(b, false);
        z.fp.clock->advance(input.interval());
    }
    // The window system gives the focus to the window in front: the one
    // the player plays in, the scene the hero walked into.
    void focus(QWidget &w)
    {
        if (!QApplication::activeModalWidget()) QApplication::setActiveWindow(w.window());
    }
    // B and Y click at the pointer: the d-pad brings it onto the scene first.
    void onTheScene()
    {
        focus(z.front());
        if (QApplication::widgetAt(QCursor::pos()) != z.front().canvas) tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    void key(QWidget &w, int key)
    {
        focus(w);
        switch (key) {
        case Qt::Key_Right: return tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        case Qt::Key_Return: return tap(SDL_CONTROLLER_BUTTON_A);
        case Qt::Key_C:
            if (auto *c = qobject_cast<TChumodan *>(&w)) {
                // The case shuts by its close icon (an item taken has shut it already).
                if (!c->isVisible()) return;
                for (int i = 0; i < 13 && c->highlight().name() != QLatin1String("OkImage"); ++i)
                    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
                return tap(SDL_CONTROLLER_BUTTON_A);
            }
            onTheScene();
            return tap(SDL_CONTROLLER_BUTTON_Y);
        default: {
            // The digits: B steps the action round until it is the one asked for.
            const int mode = key == Qt::Key_1 ? lim::ModeWalk
                           : key == Qt::Key_2 ? lim::ModeLook
                           : key == Qt::Key_3 ? lim::ModeTake
                                              : lim::ModeTalk;
            onTheScene();
            for (int i = 0; i < 5 && z.state().CursorMode != mode; ++i) tap(SDL_CONTROLLER_BUTTON_B);
        }
        }
    }
    // The stick tilted toward the button, less as the pointer comes near, then A.
    void pointAndClick(QAbstractButton &b)
    {
        const QPoint target = b.mapToGlobal(b.rect().center());
        constexpr int DeadZone = 32767 / 5;
        auto tilt = [](int d) {
            if (std::abs(d) < 2) return 0;
            const double t = std::sqrt(std::min(1.0, std::abs(d) / (2 * lim::PadInput::PointerSpeed * lim::PadInput::FrameMs)));
            return (d < 0 ? -1 : 1) * int(DeadZone + t * (32767 - DeadZone));
        };
        for (int i = 0; i < 500 && (QCursor::pos() - target).manhattanLength() > 3; ++i) {
            const QPoint d = target - QCursor::pos();
            pad.axis(SDL_CONTROLLER_AXIS_LEFTX, tilt(d.x()));
            pad.axis(SDL_CONTROLLER_AXIS_LEFTY, tilt(d.y()));
            z.fp.clock->advance(input.interval());
        }
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        z.fp.clock->advance(input.interval());
        tap(SDL_CONTROLLER_BUTTON_A);
    }
    // A window the controller opened is open while its button is still down
    // (the tests' windows run at once, inside the press): the player lets go.
    void letGo()
    {
        for (auto b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_Y}) pad.button(b, false);
        z.fp.clock->advance(input.interval());
    }
    ep1test::Pad hands()
    {
        return {[this](QWidget &w, int k) { key(w, k); }, [this](QAbstractButton &b) { pointAndClick(b); },
                [this] { letGo(); }};
    }

    Zari &z;
    lim::SdlGamepads sdl;
    VirtualPad pad;
    lim::PadInput input;
};

} // namespace

class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void episodeOneFromTheBriefingToZelvo()
    {
        Zari z;
        Player player(z);
        const QString error = player.playAll();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The same solution with no mouse at all: every press and click a key.
    void byKeyboardOnly()
    {
        Zari z;
        MouseCount mice;
        Player player(z, 0, Input::Keyboard);
        const QString error = player.playAll();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(mice.clicks, 0);
    }

    // And with the controller alone, through SDL.
    void byGamepadOnly()
    {
        Zari z;
        PadPlayer hands(z);
        QVERIFY2(hands.pad.joystick, SDL_GetError());
        hands.sdl.poll();
        QVERIFY(hands.sdl.attached());
        Player player(z, 0, Input::Pad, hands.hands());
        const QString error = player.playAll();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
};

QTEST_MAIN(WalkthroughTest)
#include "zari_walkthrough.moc"
