#pragma once
// A whole Zelvo on the fake platform, shown, with the palm scene in front. Its
// modal windows are answered by the test, without a nested event loop.

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "Game.h"
#include "LockPanelUnit.h"
#include "MainUnit.h"
#include "SceneForm.h"

#include "Musicer.h"
#include "Saver.h"

#include "platform/fake/FakePlatform.h"
#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <iterator>

// The case picture of each item code, from `ItemKnife` on.
// clang-format off
inline const char *const ItemPictures[] = {
    "picKnife", "picBoot", "picRope", "picMagnet", "picScrew", "picPodvalKey", "picSack",
    "picBeer", "picCork", "picBeaker", "picLeaves", "picCoconut", "picScrewdriver", "picTubing",
    "picAnchor", "picCan", "picBoatKey", "picRopMagnet", "PicHoleCoconut",
};
// clang-format on
constexpr int ItemCount = int(std::size(ItemPictures));

struct Zelvo {
    lim::fake::FakePlatform fp;
    ep2::Game game{fp.platform};
    QStringList modals; // object names of the modal windows shown, in order
    // What the player does while a modal window is open; one still open after
    // it is closed as a player cancels it. Without it every window is closed at
    // once. The manual clock runs on only when the answer advances it, timers
    // firing behind the window as in the real program.
    std::function<void(QDialog &)> answer;

    // `argument`: the saved game named on the command line, if any, and
    // `later` what follows it.
    explicit Zelvo(const QString &argument = {}, const QStringList &later = {})
    {
        game.runModal = [this](QDialog &d) { return runModal(d); };
        // A window the game opened modally past its runner spins a nested event
        // loop, where this fires: the test stops there instead of waiting for
        // a player who never comes.
        m_unrouted.setInterval(0);
        QObject::connect(&m_unrouted, &QTimer::timeout, [this] {
            auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (w && !m_open.contains(w)) qFatal("%s was opened modally past Game::runModal", qPrintable(w->objectName()));
        });
        m_unrouted.start();
        fp.process->argument = argument;
        fp.process->later = later;
        game.createWindows();
        game.MainForm->show();
        // Numbers drawn while the windows were made (the lily's termites, the lock's
        // scramble) are not a test's business.
        fp.random->bounds.clear();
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
        default: game.state.CursorMode = std::uint8_t(mode); // an item in the hand
        }
    }
    // Lets the walking timer run until the hero stops.
    void walkOut()
    {
        for (int i = 0; i < 100 && front().gotimer->isActive(); ++i) fp.clock->advance(front().gotimer->interval());
    }
    QStringList messages() const { return fp.messages->texts(); }
    QString lastMessage() const { return messages().isEmpty() ? QString() : messages().last(); }

    ep2::TChumodan &chum() { return *game.Chumodan; }
    lim::fake::FakePlayer &music() { return *fp.media->player(QStringLiteral("MusLvl2.mid")); }
    lim::fake::FakePlayer &verno() { return *fp.media->player(QStringLiteral("Right.wav")); }
    // Clicks an item picture of the case where the player would.
    void clickItem(const QString &picture) { chum().canvas()->press(chum().item(picture).center()); }

    ep2::Tsavegame &saver() { return *game.savegame; }
    // "Загрузить/Сохранить" from the menu; `inside` runs while the dialog is
    // open. Answers whether the dialog was still open after `inside`.
    bool withSaveDialog(const std::function<void(ep2::Tsavegame &)> &inside)
    {
        bool open = false;
        // clang-format off
        QWidget *seen = whileModal([&] { game.MainForm->savepoint->trigger(); }, [&](QWidget *w) {
            inside(saver());
            open = w->isVisible();
        });
        // clang-format on
        if (seen != &saver()) qFatal("the save/load dialog did not open");
        return open;
    }
    // Saves or loads through the dialog, the file dialog answering `path`
    // (empty: cancelled). Answers whether the save/load dialog stayed open.
    bool save(const QString &path)
    {
        fp.fileDialogs->saveAnswers = {path};
        const bool open = withSaveDialog([](ep2::Tsavegame &d) { d.SaveButton->click(); });
        // Whatever the game leaves there passes the load button's own check, as `wsgcheck` runs it.
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            const lim::wsg::ReadResult r = lim::wsg::readFile(path);
            if (r.status != lim::wsg::ReadStatus::Read
                || lim::wsg::loadButtonRule(lim::wsg::Layout::Type2, r.lines).action != lim::wsg::LoadAction::Restore)
                qFatal("the game left a file it would refuse to load: %s", qPrintable(path));
        }
        return open;
    }
    bool load(const QString &path)
    {
        fp.fileDialogs->openAnswers = {path};
        return withSaveDialog([](ep2::Tsavegame &d) { d.BitBtn1->click(); });
    }

    // Runs `inside` while the first modal window `open` starts is on screen, and
    // answers which that was (none: null). The window is shut afterwards by
    // `inside` itself or, failing that, as a player cancels it; windows it
    // opens in turn get the answer there was before.
    QWidget *whileModal(const std::function<void()> &open, const std::function<void(QWidget *)> &inside = {})
    {
        QDialog *seen = nullptr;
        const auto previous = answer;
        answer = [&](QDialog &d) {
            if (seen) {
                if (previous) previous(d);
                return;
            }
            seen = &d;
            if (inside) inside(&d);
        };
        open();
        answer = previous;
        return seen;
    }

private:
    // What QDialog::exec does, its event loop left out: the window is shown
    // application-modal with its result cleared, and the run ends with the
    // result it was closed with.
    int runModal(QDialog &d)
    {
        modals << d.objectName();
        m_open << &d;
        const bool wasModal = d.testAttribute(Qt::WA_ShowModal);
        d.setAttribute(Qt::WA_ShowModal, true);
        d.setResult(0);
        d.show();
        if (answer) answer(d);
        // The close box, as a player who is done with it; a window that
        // refuses to close is the game's fault, not the player's.
        if (d.isVisible()) d.close();
        if (d.isVisible()) qFatal("%s stays open when it is closed", qPrintable(d.objectName()));
        d.setAttribute(Qt::WA_ShowModal, wasModal);
        m_open.removeLast();
        return d.result();
    }
    QList<QDialog *> m_open; // the windows runModal has on screen, innermost last
    QTimer m_unrouted;
};

// The presses that release every key of the lock, worked out as a player would:
// chase the pressed keys down row by row (a key is released by pressing the one
// below it), trying each of the 64 ways to begin on the top row, until the
// bottom row comes out released too.
inline QList<QPoint> lockSolution(const ep2::TfmLockPanel &panel)
{
    for (int top = 0; top < 64; ++top) {
        bool down[8][8] = {};
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c) down[r][c] = panel.key(r, c).pressed();
        QList<QPoint> presses;
        const auto press = [&](int r, int c) {
            presses << QPoint(r, c);
            for (const QPoint d : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
                down[r + d.x()][c + d.y()] = !down[r + d.x()][c + d.y()];
        };
        for (int c = 1; c <= 6; ++c)
            if (top & (1 << (c - 1))) press(1, c);
        for (int r = 2; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c)
                if (down[r - 1][c]) press(r, c);
        bool released = true;
        for (int c = 1; c <= 6; ++c) released = released && !down[6][c];
        if (released) return presses;
    }
    return {};
}
