// The controllers: SDL's own code path with its virtual joystick (plugged in
// and pulled out while the game runs, buttons, the stick's dead zone), and
// what the game makes of them: the pointer, the clicks, how often it looks.

#include "VirtualPad.h"

#include "platform/fake/FakePlatform.h"
#include "platform/real/SdlGamepads.h"
#include "windows/PadInput.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <SDL.h>

using lim::PadButton;

namespace {

struct Clicks : QWidget {
    void mousePressEvent(QMouseEvent *e) override { buttons << e->button(); }
    QList<Qt::MouseButton> buttons;
};

} // namespace

class GamepadTest : public QObject {
    Q_OBJECT

private slots:
    void sdlControllerPluggedInPressedAndPulledOut()
    {
        lim::SdlGamepads pads;
        QList<PadButton> pressed;
        pads.onPress = [&](PadButton b) { pressed << b; };
        pads.poll();
        QVERIFY(!pads.attached());

        VirtualPad pad;
        QVERIFY2(pad.joystick, SDL_GetError());
        pads.poll();
        QVERIFY(pads.attached());

        // Each button as the game names it; a button held down counts once.
        const struct {
            SDL_GameControllerButton sdl;
            PadButton game;
        } buttons[] = {
            {SDL_CONTROLLER_BUTTON_A, PadButton::A},
            {SDL_CONTROLLER_BUTTON_B, PadButton::B},
            {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
            {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
            {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
            {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
            {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
            {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
        };
        for (const auto &b : buttons) {
            pressed.clear();
            pad.button(b.sdl, true);
            pads.poll();
            pads.poll();
            pad.button(b.sdl, false);
            pads.poll();
            QCOMPARE(pressed, QList<PadButton>{b.game});
        }
        // X is no button of the game.
        pressed.clear();
        pad.button(SDL_CONTROLLER_BUTTON_X, true);
        pads.poll();
        QVERIFY(pressed.isEmpty());

        // The stick: a resting stick a little off the middle is still; past the dead zone it tilts.
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -3000);
        pads.poll();
        QCOMPARE(pads.stick(), QPointF());
        pad.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
        pads.poll();
        QCOMPARE(pads.stick(), QPointF(1, -1));

        // Pulled out with the stick tilted: nothing is held or moves any more.
        pad.pullOut();
        pads.poll();
        QVERIFY(!pads.attached());
        QCOMPARE(pads.stick(), QPointF());
        pads.poll();

        // And plugged in again, it works at once.
        VirtualPad again;
        pads.poll();
        QVERIFY(pads.attached());
        pressed.clear();
        again.button(SDL_CONTROLLER_BUTTON_A, true);
        pads.poll();
        QCOMPARE(pressed, QList<PadButton>{PadButton::A});
    }

    void looksSeldomUntilOneIsPluggedIn()
    {
        lim::fake::FakePlatform fp;
        lim::PadInput input(*fp.gamepads, *fp.clock);
        fp.clock->advance(5000);
        QCOMPARE(fp.gamepads->polls, 5);
        fp.gamepads->plugged = true;
        fp.clock->advance(1000);
        QCOMPARE(input.interval(), lim::PadInput::FrameMs);
        const int before = fp.gamepads->polls;
        fp.clock->advance(160);
        QCOMPARE(fp.gamepads->polls - before, 10);
        // Left lying, it is read every other frame; a press or a tilt is read each frame again.
        fp.clock->advance(lim::PadInput::InUseMs);
        QCOMPARE(input.interval(), lim::PadInput::RestMs);
        fp.gamepads->press(PadButton::Start);
        fp.clock->advance(lim::PadInput::RestMs);
        QCOMPARE(input.interval(), lim::PadInput::FrameMs);
        fp.clock->advance(lim::PadInput::InUseMs);
        QCOMPARE(input.interval(), lim::PadInput::RestMs);
        fp.gamepads->stickAt = QPointF(0, 0.5);
        fp.clock->advance(lim::PadInput::RestMs);
        QCOMPARE(input.interval(), lim::PadInput::FrameMs);
        fp.gamepads->stickAt = QPointF();
        fp.gamepads->unplug();
        fp.clock->advance(16);
        QCOMPARE(input.interval(), lim::PadInput::IdleMs);
    }

    void theStickMovesThePointerGentlyAtASmallTilt_data()
    {
        QTest::addColumn<QPointF>("tilt");
        QTest::addColumn<QPoint>("moved"); // in ten frames
        QTest::newRow("full right") << QPointF(1, 0) << QPoint(96, 0);
        QTest::newRow("full up") << QPointF(0, -1) << QPoint(0, -96);
        QTest::newRow("half down left") << QPointF(-0.5, 0.5) << QPoint(-24, 24);
        // Less than a pixel a frame still gets there.
        QTest::newRow("a touch right") << QPointF(0.1, 0) << QPoint(1, 0);
        QTest::newRow("resting") << QPointF() << QPoint();
    }
    void theStickMovesThePointerGentlyAtASmallTilt()
    {
        QFETCH(QPointF, tilt);
        QFETCH(QPoint, moved);
        lim::fake::FakePlatform fp;
        lim::PadInput input(*fp.gamepads, *fp.clock);
        fp.gamepads->plugged = true;
        fp.clock->advance(1000); // found, now read each frame
        QCursor::setPos(400, 300);
        fp.gamepads->stickAt = tilt;
        fp.clock->advance(10 * lim::PadInput::FrameMs);
        QCOMPARE(QCursor::pos(), QPoint(400, 300) + moved);
    }

    void buttonsClickWhereThePointerIs()
    {
        lim::fake::FakePlatform fp;
        lim::PadInput input(*fp.gamepads, *fp.clock);
        fp.gamepads->plugged = true;
        Clicks w;
        w.setGeometry(100, 100, 200, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCursor::setPos(w.mapToGlobal(QPoint(50, 50)));
        for (PadButton b : {PadButton::A, PadButton::B, PadButton::Y}) fp.gamepads->press(b);
        fp.clock->advance(1000);
        QCOMPARE(w.buttons, (QList<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
        // Away from the window a click reaches nothing.
        QCursor::setPos(700, 550);
        fp.gamepads->press(PadButton::A);
        fp.clock->advance(16);
        QCOMPARE(w.buttons.size(), 3);
    }
};

QTEST_MAIN(GamepadTest)
#include "gamepad.moc"
