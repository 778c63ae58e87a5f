#pragma once
// Trindle on the fake platform: a manual clock, scripted random numbers,
// recorded messages and players, dialogs answered by the test. The test
// plays through the real windows: presses on the river, mouse moves over it,
// keys to the focused widget, clicks on buttons.

#include "AnimUnit.h"
#include "AwUnit.h"
#include "platform/fake/FakePlatform.h"
#include "windows/GameStatusBar.h"
#include "Game.h"
#include "MainUnit.h"
#include "scene/SceneCanvas.h"
#include "SndUnit.h"
#include "SubUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <random>

namespace ep3test {

using lim::fake::FakePlayer;

struct Ep3 {
    lim::fake::FakePlatform fake;
    ep3::Game game{fake.platform};
    QStringList modals;                   // object names of the dialogs shown
    std::function<int(QDialog &)> answer; // how the player answers; default: closes it

    explicit Ep3(bool show = true)
    {
        game.runModal = [this](QDialog &d) {
            modals << d.objectName();
            return answer ? answer(d) : int(QDialog::Rejected);
        };
        game.createWindows();
        if (show) {
            game.MainForm->show();
            QApplication::setActiveWindow(game.MainForm);
        }
    }

    ep3::TWorkForm &w() const { return *game.WorkForm; }
    ep3::TAwardForm &aw() const { return *game.AwardForm; }
    ep3::TMainForm &main() const { return *game.MainForm; }
    ep3::TAnimation &anim() const { return *game.Animation; }

    void advance(qint64 ms) { fake.clock->advance(ms); }

    FakePlayer &player(const char *fileEnding) const
    {
        FakePlayer *p = fake.media->player(QString::fromLatin1(fileEnding));
        Q_ASSERT(p);
        return *p;
    }
    FakePlayer &chaseMusic() const { return player("MusLvl3.MID"); }
    FakePlayer &winMusic() const { return player("MusLvl4.MID"); }

    // A click where the player sees the button.
    static void click(QAbstractButton *b)
    {
        QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(b->objectName()));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void startChase() { click(w().Button1); }
    void resume() { click(w().btPause); }

    // The mouse over the river at window height y; presses fire there.
    void mouseAt(int y) { w().canvas->move(QPoint(200, y)); }
    void pressRiver(Qt::MouseButton b = Qt::LeftButton, int y = 150)
    {
        w().canvas->press(QPoint(300, y), b);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(300, y), QPointF(300, y), b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w().canvas, &up);
    }

    // A key as the keyboard sends it: to the focused widget, else the window.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
    {
        QWidget *target = QApplication::focusWidget();
        if (!target) target = game.MainForm;
        QTest::sendKeyEvent(QTest::Click, target, k, text, mods);
    }

    // One key press exactly as given (no modifier presses of its own), to the
    // focused widget: the way the cheat keys arrive one by one.
    void rawKey(Qt::Key k, Qt::KeyboardModifiers mods, bool autoRepeat = false)
    {
        QWidget *target = QApplication::focusWidget();
        if (!target) target = game.MainForm;
        QKeyEvent press(QEvent::KeyPress, k, mods, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
    }
    // Shift, Ctrl and Alt pressed in turn and held. A modifier's own press
    // carries the state before it, as the window system sends it; Qt adds the
    // key's own modifier when asked.
    // With `x11Meta`, the Alt key arrives as Meta, as X11 keyboards send it
    // while Shift is held.
    void holdShiftCtrlAlt(bool x11Meta = false)
    {
        rawKey(Qt::Key_Shift, Qt::NoModifier);
        rawKey(Qt::Key_Control, Qt::ShiftModifier);
        rawKey(x11Meta ? Qt::Key_Meta : Qt::Key_Alt, Qt::ShiftModifier | Qt::ControlModifier);
    }
    // The developers' shortcut as anyone types it: Shift+Ctrl+Alt+C.
    void cheatKeys(bool x11Meta = false)
    {
        holdShiftCtrlAlt(x11Meta);
        rawKey(Qt::Key_C, Qt::ShiftModifier | Qt::ControlModifier | (x11Meta ? Qt::MetaModifier : Qt::AltModifier));
    }

    // Opens a top menu the way the player does.
    static void openMenu(QMenu *m) { emit m->aboutToShow(); }

    bool chaseRunning() const
    {
        return w().Timer1->isActive() && w().MentTimer->isActive() && w().BanditTimer->isActive();
    }
    bool awardInFront() const { return game.activeGameWindow() == static_cast<QWidget *>(game.AwardForm); }

    // Advances in small steps until `done` holds or `limitMs` passes; true if it held.
    template <class F>
    bool until(F done, qint64 limitMs, qint64 stepMs = 5)
    {
        for (qint64 t = 0; t < limitMs; t += stepMs) {
            if (done()) return true;
            advance(stepMs);
        }
        return done();
    }
};

// A player at the controls. Aiming: steer to the bandits' height and keep
// firing, dodging mines that come up in the boat's path. Random: steer to
// random heights, fire at random, now and then pause or switch sounds.
class Bot {
public:
    Bot(Ep3 &t, bool random, unsigned seed = 1) : m_t(t), m_random(random), m_rng(seed) {}

    void step()
    {
        ep3::TWorkForm &w = m_t.w();
        if (w.BoatSunk && !w.BoatHit) {
            // The wreck drifts to whichever bank is nearer.
            m_target = w.WormBoat->top() < 162 ? 81 : 243;
        } else if (m_random) {
            if (pick(40) == 0) m_target = 81 + 9 * pick(19);
        } else {
            m_target = safeHeightNear(std::clamp(w.Bandits->top() / 9 * 9, 81, 243));
        }
        // Like a hand on the mouse: it moves when the aim changes, or again when
        // the boat has stopped short of it.
        const int mouseY = m_target == 81 ? 81 : m_target == 243 ? 269
                                                                 : m_target + 14;
        if (mouseY != m_mouseY || (!w.tmmove->isActive() && std::abs(w.WormBoat->top() - m_target) >= 9)) {
            m_t.mouseAt(mouseY);
            m_mouseY = mouseY;
        }
        if (!m_random || pick(6) == 0) m_t.pressRiver(pick(2) ? Qt::LeftButton : Qt::RightButton, m_target + 14);
        if (w.pauseShown() && !w.introShown() && pick(20) == 0) m_t.resume();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

private:
    bool threatened(int y) const
    {
        const ep3::TWorkForm &w = m_t.w();
        for (const lim::ImageComponent *m : w.MineList)
            if (m->isVisible() && m->left() >= 27 && m->left() <= 54 + 27 * 5 && std::abs(m->top() - y) <= 22) return true;
        return false;
    }
    int safeHeightNear(int want) const
    {
        for (int d = 0; d <= 162; d += 9)
            for (int y : {want - d, want + d})
                if (y >= 81 && y <= 243 && !threatened(y)) return y;
        return want;
    }

    Ep3 &m_t;
    bool m_random;
    std::mt19937 m_rng;
    int m_target = 243;
    int m_mouseY = -1;
};

// Plays until the chase ends (the award window in front); false if it did not
// within the limit.
inline bool playChase(Ep3 &t, Bot &bot, qint64 limitMs)
{
    for (qint64 ms = 0; ms < limitMs && !t.awardInFront(); ms += 10) {
        bot.step();
        t.advance(10);
    }
    return t.awardInFront();
}

// The short way to the catch: the cheat leaves the bandits one hit from sinking.
inline bool winWithTheCheat(Ep3 &t)
{
    t.startChase();
    t.cheatKeys();
    Ep3::click(t.w().CheatButton);
    t.resume();
    Bot bot(t, false);
    return playChase(t, bot, 120000);
}

// The boat waits in the top lane until six mines have wrecked it; the shore
// picks it up there.
inline bool loseAtTheTop(Ep3 &t)
{
    t.startChase();
    t.mouseAt(81);
    return t.until([&] { return t.awardInFront(); }, 400000, 10);
}

} // namespace ep3test
