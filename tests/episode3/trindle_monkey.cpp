// A restless child at Trindle's chase, on the fake platform: random steering,
// shots with any button, keys, menus and their dialogs, the close box,
// minimise and restore, message boxes left open while time passes, a new
// scale chosen (most of all while the chase hands over to the award: the
// bandits' wreck adrift, the bandits sailing off from the player's wreck),
// which starts the program again from the same moment, and the award slides
// when the chase is over. After every step the chase is checked for what must
// never happen; a Qt warning is a fault too.
//
//   trindle_monkey SECONDS [SEED] [--states FILE]
//
// Plays game after game for SECONDS of wall time. The same SEED plays the same
// games, so a fault can be replayed; without one the seed comes from the clock
// and is printed first. --states is taken for the command line the monkeys
// share; the chase keeps no puzzle states, so it is not read. The last line
// is "N actions, F faults"; the exit code is 1 when F > 0.

#include "TrindleFixture.h"

#include "ChaseMoment.h"
#include "ExUnit.h"

#include <QElapsedTimer>
#include <cstdio>
#include <cstring>

using namespace ep3test;

namespace {

QStringList g_warnings;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // The headless platform says this of every window it cannot size by
    // hints; a window system has them, so it tells nothing about the game.
    if (text == QLatin1String("This plugin does not support propagateSizeHints()")
        && QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) g_warnings << text;
    else if (type != QtDebugMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

class Monkey {
public:
    explicit Monkey(quint64 seed) : m_rng(seed) {}

    // One game from the intro to "КОНЕЦ" (or to "Да" in the exit box), as
    // long as `more` allows. Returns the faults found (one at most: a broken
    // game is left there).
    int playGame(int game, const std::function<bool()> &more, long long &actions)
    {
        m_run = std::make_unique<Ep3>();
        m_t = m_run.get();
        m_played = 0;
        m_broken.clear();
        answerAsMonkey(*m_t);
        int step = 0;
        const int faultsBefore = m_faults;
        while (more() && m_t->fake.process->quits == 0) {
            feedRandom();
            const QString did = act();
            ++step;
            ++actions;
            QString broken = g_warnings.isEmpty() ? brokenRule() : QStringLiteral("Qt warning: ") + g_warnings.join(QStringLiteral(" | "));
            g_warnings.clear();
            if (!m_broken.isEmpty()) broken = std::exchange(m_broken, {});
            if (m_played + m_t->fake.clock->now() > kGameLimitMs && broken.isEmpty())
                broken = QStringLiteral("no ending after %1 minutes of play").arg(kGameLimitMs / 60000);
            if (!broken.isEmpty()) {
                std::printf("fault in game %d, action %d (%s), at %lld ms: %s\n", game, step, qPrintable(did),
                            m_played + m_t->fake.clock->now(), qPrintable(broken));
                ++m_faults;
                break;
            }
        }
        m_t = nullptr;
        m_run.reset();
        return m_faults - faultsBefore;
    }

private:
    static constexpr qint64 kGameLimitMs = 4 * 60 * 60 * 1000;

    void answerAsMonkey(Ep3 &t)
    {
        m_minimised = false;
        t.fake.messages->whileOpen = [this](const lim::fake::Message &) { m_t->advance(pickWait()); };
        t.answer = [this](QDialog &d) { return answerDialog(d); };
    }

    // A new scale from "Опции" → "Масштаб", as the player chooses one; the
    // menu's opening pauses the chase. In the chase the program starts again
    // with the moment, and play goes on in the new run, which must stand
    // where the old one stood; elsewhere nothing restarts and nothing ends.
    QString rescale()
    {
        Ep3 &t = *m_t;
        ep3::TMainForm &m = t.main();
        if (!m.N6->menuAction()->isEnabled()) return waitSome();
        static const char *const labels[] = {"×1,5", "×2", "×3"};
        const QString label = QString::fromUtf8(labels[pick(3)]);
        Ep3::openMenu(m.N6);
        QAction *choice = nullptr;
        for (QAction *item : m.N6->actions())
            if (item->menu() && item->text() == QStringLiteral("Масштаб"))
                for (QAction *a : item->menu()->actions())
                    if (a->text() == label) choice = a;
        if (!choice) {
            m_broken = QStringLiteral("no scale %1 in the menu").arg(label);
            return QStringLiteral("a new scale");
        }
        const bool award = t.awardInFront();
        const ep3::ChaseMoment before = t.w().moment();
        choice->trigger();
        const QList<QStringList> &restarts = t.fake.process->restarts;
        if (award || restarts.isEmpty()) {
            if (!restarts.isEmpty() || t.fake.process->quits) m_broken = QStringLiteral("the program started again from the award");
            return QStringLiteral("scale %1 (from the next start)").arg(label);
        }
        const QString argument = restarts.last().value(0);
        m_played += t.fake.clock->now();
        auto next = std::make_unique<Ep3>();
        answerAsMonkey(*next);
        if (!next->game.goOn(argument)) m_broken = QStringLiteral("the new run did not go on from %1").arg(argument);
        else if (next->w().moment() != before) m_broken = QStringLiteral("the new run stands elsewhere than the old one did");
        m_run = std::move(next);
        m_t = m_run.get();
        return QStringLiteral("scale %1: the program starts again from the moment").arg(label);
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }

    // Waits of every length: within a tick, a few ticks, a breath, a long look away.
    int pickWait()
    {
        static const int spans[] = {5, 40, 150, 600, 3000};
        return pick(spans[pick(5)] + 1);
    }

    // The game's own dice, drawn from the monkey's seed.
    void feedRandom()
    {
        auto &script = m_t->fake.random->script;
        while (script.size() < 64) script.push_back(pick(1 << 20));
    }

    int answerDialog(QDialog &d)
    {
        // A modal window stays up for a while: the timers go on behind it.
        m_t->advance(pickWait());
        if (&d == m_t->game.soundpanel)
            for (int i = pick(3); i > 0; --i) (chance(2) ? m_t->game.soundpanel->sounds : m_t->game.soundpanel->musics)->click();
        if (&d == m_t->game.areyousure && chance(8)) return QDialog::Accepted;
        return QDialog::Rejected;
    }

    static bool clickable(const QWidget *w) { return w->isVisible() && w->isEnabled(); }
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

    QString act()
    {
        Ep3 &t = *m_t;
        ep3::TWorkForm &w = t.w();
        ep3::TAwardForm &a = t.aw();
        ep3::TMainForm &m = t.main();
        const bool award = t.awardInFront();

        if (m_minimised) {
            if (chance(3)) {
                m.showNormal();
                QApplication::setActiveWindow(&m);
                m_minimised = false;
                return QStringLiteral("restore");
            }
            const int ms = pickWait();
            t.advance(ms);
            return QStringLiteral("wait %1 ms minimised").arg(ms);
        }

        // Buttons a player sees get pressed now and then.
        if (award) {
            for (QWidget *b : {static_cast<QWidget *>(a.Kadr), static_cast<QWidget *>(a.take),
                               static_cast<QWidget *>(a.btMedalHang), static_cast<QWidget *>(a.btMoneyPut),
                               static_cast<QWidget *>(a.EndButton)})
                if (clickable(b) && chance(4)) {
                    click(b);
                    return QStringLiteral("click %1").arg(b->objectName().isEmpty() ? static_cast<QAbstractButton *>(b)->text() : b->objectName());
                }
        } else {
            // The chase handing over to the award: the wreck adrift, or the
            // bandits off and away.
            if ((w.BanditsSunk || w.BoatSunk) && chance(8)) return rescale();
            if (w.introShown() && chance(8)) {
                click(w.Button1);
                return QStringLiteral("Убью гадов !");
            }
            if (w.pauseShown() && !w.introShown() && chance(10)) {
                click(w.btPause);
                return QStringLiteral("ПРОДОЛЖИТЬ");
            }
            if (clickable(w.CheatButton) && chance(3)) {
                click(w.CheatButton);
                return QStringLiteral("CHEAT");
            }
        }

        switch (pick(17)) {
        case 0:
        case 1:
        case 2: {
            if (award) return waitSome(); // the river is out of sight
            const int y = chance(5) ? pick(360) : 81 + pick(189);
            w.canvas->move(QPoint(pick(510), y));
            return QStringLiteral("mouse to y %1").arg(y);
        }
        case 3:
        case 4: {
            // A press anywhere on the window in front, whatever lies there.
            static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            const Qt::MouseButton b = buttons[pick(3)];
            QWidget *front = t.game.activeGameWindow();
            const QPoint p(pick(510), pick(360));
            QWidget *target = front->childAt(p);
            if (!target) target = front;
            QTest::mouseClick(target, b, Qt::NoModifier, target->mapFrom(front, p));
            return QStringLiteral("button %1 at (%2, %3) on %4").arg(int(b)).arg(p.x()).arg(p.y()).arg(target->objectName());
        }
        case 5: t.key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); return QStringLiteral("Space");
        case 6: {
            struct Key {
                Qt::Key key;
                const char *text;
            };
            static const Key keys[] = {{Qt::Key_S, "s"}, {Qt::Key_M, "m"}, {Qt::Key_Pause, ""}, {Qt::Key_Return, "\r"}, {Qt::Key_Escape, ""}, {Qt::Key_Up, ""}, {Qt::Key_A, "a"}, {Qt::Key_Tab, "\t"}};
            const Key &k = keys[pick(8)];
            const bool shift = chance(4);
            t.key(k.key, shift ? Qt::ShiftModifier : Qt::NoModifier, shift ? QString::fromLatin1(k.text).toUpper() : QString::fromLatin1(k.text));
            return QStringLiteral("key %1%2").arg(shift ? "Shift+" : "").arg(QKeySequence(k.key).toString());
        }
        case 7:
            if (chance(6)) {
                t.cheatKeys(chance(2));
                return QStringLiteral("Shift+Ctrl+Alt+C");
            }
            return waitSome();
        case 8: {
            // A top menu opened, and maybe one of its commands chosen.
            QMenu *menu = std::array{m.N11, m.N6, m.N22}[pick(3)];
            if (!menu->menuAction()->isEnabled()) return waitSome();
            Ep3::openMenu(menu);
            QList<QAction *> commands;
            for (QAction *c : menu->actions())
                if (!c->isSeparator() && c->isEnabled() && !c->menu()) commands << c;
            if (commands.isEmpty() || chance(3)) return QStringLiteral("menu %1").arg(menu->title());
            QAction *c = commands.at(pick(int(commands.size())));
            c->trigger();
            return QStringLiteral("menu %1 → %2").arg(menu->title(), c->text());
        }
        case 9:
            QTest::mouseClick(m.cursorPictures.at(pick(5)), Qt::LeftButton);
            return QStringLiteral("right-hand panel");
        case 10:
            if (!chance(4)) return waitSome();
            m.showMinimized();
            m_minimised = true;
            return QStringLiteral("minimise");
        case 11:
            if (!chance(8)) return waitSome();
            m.close();
            return QStringLiteral("close box");
        case 12:
            // A tune reaches its end.
            for (lim::fake::FakePlayer *p : t.fake.media->players)
                if (p->playing && chance(2)) {
                    p->finish();
                    return QStringLiteral("end of %1").arg(p->file);
                }
            return waitSome();
        case 13:
            if (!chance(6)) return waitSome();
            return rescale();
        default:
            return waitSome();
        }
    }

    QString waitSome()
    {
        const int ms = pickWait();
        m_t->advance(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    }

    // Empty when all is well, else what went wrong.
    QString brokenRule() const
    {
        const Ep3 &t = *m_t;
        const ep3::TWorkForm &w = t.w();
        const ep3::TAwardForm &a = t.aw();
        const bool award = t.awardInFront();

        if (w.isVisible() == a.isVisible()) return QStringLiteral("the chase and the award both %1").arg(w.isVisible() ? "shown" : "hidden");

        int boats = 0, bandits = 0;
        for (const auto &c : w.canvas->components()) {
            boats += c->name() == QLatin1String("WormBoat") && c->isVisible();
            bandits += c->name() == QLatin1String("Bandits");
        }
        if (boats != 1 || bandits != 1) return QStringLiteral("%1 boats and %2 bandit boats on the river").arg(boats).arg(bandits);

        // Everything stays in the river: the boat in its lanes (on a bank only
        // once picked up), the bullet and the mines inside the window's water.
        const QRect boat = w.WormBoat->rect();
        const bool ashore = award && !w.BanditsSunk && (boat.top() == 34 || boat.top() == 290);
        if (!ashore && (boat.top() < 81 || boat.top() > 243 || (boat.top() - 81) % 9)) return QStringLiteral("the boat at y %1").arg(boat.top());
        if (boat.left() < -54 || boat.left() > 54) return QStringLiteral("the boat at x %1").arg(boat.left());
        if (w.bullet->isVisible()) {
            const QRect b = w.bullet->rect();
            if (b.top() < 81 || b.top() > 243 || b.left() < 54 || b.left() > 513) return QStringLiteral("the bullet at (%1, %2)").arg(b.left()).arg(b.top());
            if (!w.BulletTimer->isActive() && !t.game.state.Paused) return QStringLiteral("the bullet stands still");
        }
        for (int k = 0; k < 7; ++k) {
            const lim::ImageComponent *mine = w.MineList.at(k);
            if (mine->top() != 81 + 27 * k) return QStringLiteral("mine %1 left its lane").arg(k + 1);
            if (mine->isVisible() && (mine->left() < -27 || mine->left() > 405)) return QStringLiteral("mine %1 at x %2").arg(k + 1).arg(mine->left());
        }
        if (w.Bandits->isVisible() && (w.Bandits->top() < 81 || w.Bandits->top() > 243)) return QStringLiteral("the bandits at y %1").arg(w.Bandits->top());
        for (const ep3::TGauge *g : {w.MentGauge, w.BandGauge})
            if (g->progress() < 0 || g->progress() > 90) return QStringLiteral("%1 at %2").arg(g->objectName()).arg(g->progress());

        // No timer of a window out of sight goes on ticking. The one-shots
        // that end by themselves within 1.5 s (a sound message, the steering
        // rest) are left out.
        struct Named {
            const char *name;
            const lim::Timer *timer;
        };
        const Named chase[] = {{"Timer1", w.Timer1.get()}, {"MentTimer", w.MentTimer.get()}, {"BanditTimer", w.BanditTimer.get()}, {"upDownTimer", w.upDownTimer.get()}, {"BulletTimer", w.BulletTimer.get()}, {"tmmove", w.tmmove.get()}};
        if (!w.isVisible())
            for (const Named &n : chase)
                if (n.timer->isActive()) return QStringLiteral("the hidden chase's %1 runs").arg(n.name);
        if (!a.isVisible() && a.Timer1->isActive()) return QStringLiteral("the hidden award's Timer1 runs");

        // The pause holds the chase; outside it the chase goes on until its end.
        if (t.game.state.Paused && !award)
            for (int i = 0; i < 5; ++i)
                if (chase[i].timer->isActive()) return QStringLiteral("%1 runs in the pause").arg(chase[i].name);
        if (!t.game.state.Paused && !award && !w.introShown()) {
            if (!w.BoatSunk && !w.BanditsSunk && !(w.Timer1->isActive() && w.MentTimer->isActive() && w.BanditTimer->isActive()))
                return QStringLiteral("the chase stands still");
            if (w.BoatSunk && w.Bandits->isVisible() && !w.BanditTimer->isActive()) return QStringLiteral("the bandits stop before leaving");
        }

        // Music: the chase's tune only with the chase in front and music on.
        if (t.chaseMusic().playing && (award || !t.game.state.MusicOn)) return QStringLiteral("the chase music plays %1").arg(award ? "at the award" : "switched off");
        if (t.winMusic().playing && !award) return QStringLiteral("the award music plays during the chase");
        return {};
    }

    std::mt19937_64 m_rng;
    std::unique_ptr<Ep3> m_run; // the run being played: a new scale makes another
    Ep3 *m_t = nullptr;
    qint64 m_played = 0; // the clock of the runs before this one
    QString m_broken;    // what went wrong in the last step, beside the rules
    bool m_minimised = false;
    int m_faults = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(countWarnings);
    const QStringList args = app.arguments();
    QStringList plain;
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--states")) ++i; // no puzzle states in the chase
        else plain << args.at(i);
    }
    bool ok = !plain.isEmpty();
    const double seconds = ok ? plain.at(0).toDouble(&ok) : 0;
    if (!ok || plain.size() > 2) {
        std::fprintf(stderr, "usage: trindle_monkey SECONDS [SEED] [--states FILE]\n");
        return 2;
    }
    const quint64 seed = plain.size() > 1 ? plain.at(1).toULongLong() : quint64(QDateTime::currentMSecsSinceEpoch());
    std::printf("trindle_monkey: seed %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    const auto more = [&] { return clock.elapsed() < qint64(seconds * 1000); };
    Monkey monkey(seed);
    long long actions = 0;
    int faults = 0, games = 0;
    while (more()) faults += monkey.playGame(++games, more, actions);
    std::printf("%d games\n%lld actions, %d faults\n", games, actions, faults);
    return faults > 0 ? 1 : 0;
}
