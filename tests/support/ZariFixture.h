#pragma once
// A whole Zari on the fake platform: a manual clock, scripted random numbers,
// recorded messages and players, dialogs answered by the test. The newspaper
// is shown, as after the loader.

#include "AboUnit.h"
#include "AnimUnit.h"
#include "BldUnit.h"
#include "DialUnit.h"
#include "DogUnit.h"
#include "ExxUnit.h"
#include "Game.h"
#include "HelpUnit.h"
#include "InsUnit.h"
#include "KipoUnit.h"
#include "LakeUnit.h"
#include "NewsUnit.h"
#include "SaveUnit.h"
#include "SceneWindow.h"
#include "SndPUnit.h"
#include "VeloUnit.h"

#include "platform/fake/FakePlatform.h"
#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>
#include <optional>

namespace ep1test {

using lim::fake::FakePlayer;

struct Zari {
    lim::fake::FakePlatform fp;
    ep1::Game game{fp.platform};
    QStringList modals;                   // object names of the dialogs shown, in order
    std::function<int(QDialog &)> answer; // how the player answers; default: closes it

    Zari()
    {
        // Shown application-modal, as QDialog::exec shows it, its event loop left out.
        game.runModal = [this](QDialog &d) {
            modals << d.objectName();
            const bool wasModal = d.testAttribute(Qt::WA_ShowModal);
            d.setAttribute(Qt::WA_ShowModal, true);
            d.show();
            const int r = answer ? answer(d) : int(QDialog::Rejected);
            if (d.isVisible()) d.hide();
            d.setAttribute(Qt::WA_ShowModal, wasModal);
            return r;
        };
        // As the real program: every window on the screen goes down.
        fp.process->onMinimize = [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && !w->parentWidget()) w->showMinimized();
        };
        game.createWindows();
        // In the order they are made: the newspaper's tune, then the sound
        // panel's music (its file opened when it first plays) and success sound.
        Q_ASSERT(fp.media->players.size() == 3);
        m_tune = fp.media->players[0];
        m_music = fp.media->players[1];
        m_verno = fp.media->players[2];
        Q_ASSERT(m_tune->file.endsWith(QStringLiteral("News.mid")) && m_verno->file.endsWith(QStringLiteral("Right.wav")));
        m_hideWatch.onHide = [this] { tuneWhenHidden = *m_tune; };
        game.Form1->installEventFilter(&m_hideWatch);
        game.Form1->show();
    }

    // The tune as it was when the newspaper was hidden, just before it goes.
    std::optional<FakePlayer> tuneWhenHidden;

    ep1::GameState &state() { return game.state; }
    // The players, found while all three exist: the newspaper's tune is
    // destroyed when the lake is first shown, and must not be used after that.
    FakePlayer &tune() const { return *m_tune; }
    FakePlayer &music() const { return *m_music; }
    FakePlayer &verno() const { return *m_verno; }
    QStringList messages() const { return fp.messages->texts(); }

    // The intro as a player plays it: "далее >>", then "За дело !" in the briefing.
    void playIntro()
    {
        auto previous = answer;
        answer = [](QDialog &d) {
            if (auto *briefing = qobject_cast<ep1::TForm2 *>(&d)) briefing->Button1->click();
            return int(QDialog::Accepted);
        };
        game.Form1->Button1->click();
        answer = previous;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fp.messages->shown.clear(); // the intro's own message and dialog
        modals.clear();
    }

    // The one scene window on the screen.
    ep1::TSceneWindow &front() const
    {
        ep1::TSceneWindow *shown = nullptr;
        for (ep1::TSceneWindow *s : game.scenes)
            if (s->isVisible()) {
                Q_ASSERT_X(!shown, "front", "two scene windows are shown");
                shown = s;
            }
        Q_ASSERT_X(shown, "front", "no scene window is shown");
        return *shown;
    }
    int visibleScenes() const
    {
        int n = 0;
        for (ep1::TSceneWindow *s : game.scenes) n += s->isVisible() ? 1 : 0;
        return n;
    }
    // Puts the hero on scene `number`, as an exit into it would.
    void enter(int number, QPoint hero)
    {
        for (ep1::TSceneWindow *s : game.scenes) s->hide();
        ep1::TSceneWindow &s = *game.scene(number);
        s.placeHero(hero.x(), hero.y(), QStringLiteral("upleft"));
        s.show();
    }

    // A press on the scene picture at picture x, where the ground is free of
    // hotspots; picture coordinates start at window (48, 3).
    QPoint groundAt(ep1::TSceneWindow &s, int pictureX) const
    {
        for (int y = 359; y >= 0; --y) {
            const QPoint p(48 + pictureX, 3 + y);
            if (s.canvas->hitTest(p) == s.screenPicture) return p;
        }
        qFatal("no free ground at x %d", pictureX);
    }
    void clickGround(int pictureX, Qt::MouseButton b = Qt::LeftButton)
    {
        ep1::TSceneWindow &s = front();
        s.canvas->press(groundAt(s, pictureX), b);
    }
    ep1::Tsavegame &saver() const { return *game.savegame; }
    // "Загрузить/Сохранить" from the menu of the scene in front; `inside` runs
    // while the dialog is open. Answers whether it was still open after `inside`.
    bool withSaveDialog(const std::function<void(ep1::Tsavegame &)> &inside)
    {
        auto previous = answer;
        bool seen = false;
        bool open = false;
        answer = [&](QDialog &d) {
            if (&d != static_cast<QDialog *>(game.savegame)) return previous ? previous(d) : int(QDialog::Rejected);
            seen = true;
            inside(saver());
            open = d.isVisible();
            return d.result();
        };
        front().N3->trigger();
        answer = previous;
        if (!seen) qFatal("the save/load dialog did not open");
        return open;
    }
    // Saves or loads through the dialog, the file dialog answering `path`
    // (empty: cancelled). Answers whether the save/load dialog stayed open.
    bool save(const QString &path)
    {
        fp.fileDialogs->saveAnswers = {path};
        const bool open = withSaveDialog([](ep1::Tsavegame &d) { d.SaveButton->click(); });
        // Whatever the game leaves there passes the load button's own check, as `wsgcheck` runs it.
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            const lim::wsg::ReadResult r = lim::wsg::readFile(path);
            if (r.status != lim::wsg::ReadStatus::Read
                || lim::wsg::loadButtonRule(lim::wsg::Layout::Type1, r.lines).action != lim::wsg::LoadAction::Restore)
                qFatal("the game left a file it would refuse to load: %s", qPrintable(path));
        }
        return open;
    }
    bool load(const QString &path)
    {
        fp.fileDialogs->openAnswers = {path};
        return withSaveDialog([](ep1::Tsavegame &d) { d.BitBtn1->click(); });
    }
    // The start with a saved game named on the command line, at the
    // newspaper's first paint.
    void startWith(const QString &path)
    {
        fp.process->argument = path;
        game.Form1->FormPaint();
    }

    // Lets the walking timer of the scene in front run until the hero stops.
    void walkOut()
    {
        ep1::TSceneWindow *s = &front();
        for (int i = 0; i < 100 && s->gotimer->isActive(); ++i) fp.clock->advance(s->gotimer->interval());
    }

private:
    struct HideWatch : QObject {
        std::function<void()> onHide;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide) onHide();
            return false;
        }
    } m_hideWatch;
    FakePlayer *m_tune, *m_music, *m_verno;
};

} // namespace ep1test
