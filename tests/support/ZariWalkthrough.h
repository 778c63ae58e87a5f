#pragma once
// Episode 1's solution as a table of steps, one row per thing the player does,
// and the small interpreter that plays it by clicks on the manual clock. A
// step that goes wrong names itself.

#include "ZariFixture.h"

#include "CaseUnit.h"

#include "scene/ActionPanel.h"
#include "scene/IconButton.h"
#include "windows/ButtonKeys.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

namespace ep1test {

using namespace ep1;

// One thing the player does.
//   where:  the window it happens in: a scene (lake, building, inside, dog,
//           kipaut), the newspaper, the briefing, the button panel or the case
//   what:   press      a button, by its caption or name
//           walk       to a component or an edge ("left edge", "right edge")
//           look, take, talk   the icon, then a component
//           use <item> the item from the case (its picture's name), then a component
//           mix        in the case: take the first item, click it onto the second
//           wait       so many milliseconds
//   says:   what the game says, each message by its beginning, " | " between them
//   then:   what must hold afterwards, ", " between: "scene <where>",
//           "hand <empty|tablets|pole|shovel|dog food>", "map <pieces found>",
//           "case final", "launch <program>"
struct Step {
    const char *where, *what, *on, *says, *then;
};

const Step solution[] = {
    // where        what              on                                    says                                                 then
    {"newspaper", "press", "далее >>", "Ты хватаешь со следовательского стола свежий номер", ""},
    {"briefing", "press", "За дело !", "", "scene lake, map 0"},
    {"lake", "walk", "right edge", "", "scene building"},
    {"building", "take", "carpet", "Приподняв коврик, ты находишь среднюю треть карты", "map 1"},
    {"building", "take", "buttonspanel", "", ""},
    {"panel", "press", "SpeedButton2", "", ""},
    {"panel", "press", "SpeedButton3", "Ты подобрал код!", ""},
    {"building", "walk", "door", "", "scene inside"},
    {"inside", "take", "shovel", "Ты подбираешь лопату - вдруг пригодится!", "hand shovel"},
    {"inside", "take", "cabinet", "Обыскав стол (не имея, кстати, ордера на обыск)", "hand dog food"},
    {"inside", "mix", "PicTablets, PicDogfood", "Ты высыпаешь содержимое капсул в банку", "hand empty"},
    {"inside", "walk", "right edge", "", "scene building"},
    {"building", "walk", "right edge", "", "scene dog"},
    {"dog", "use PicDogfood", "dog", "Ты даёшь псу жрачку с сюрпризом | ...и сладко и крепко засыпает", "hand empty"},
    {"dog", "take", "doghouse", "Обшарив собачью будку, ты находишь нижнюю треть карты", "map 2"},
    {"dog", "walk", "right edge", "", "scene kipaut"},
    {"kipaut", "use picShovel", "pole", "Лопатой ты выкапываешь столб из земли", "hand pole"},
    {"kipaut", "walk", "left edge", "", "scene dog"},
    {"dog", "walk", "left edge", "", "scene building"},
    {"building", "walk", "left edge", "", "scene lake"},
    {"lake", "use picPole", "boulder", "Используя столб как рычаг, ты приподнимаешь булыжник", "map 3, case final"},
    {"case", "press", "ОТПРАВИТЬСЯ НА ПОИСКИ ПРЕСТУПНИКОВ", "", ""},
    {"case", "wait", "630", "", "launch Exes\\Zelvo.exe"},
};

// clang-format off
const struct { const char *name; Screen screen; } scenes[] = {
    {"lake", ScreenLake}, {"building", ScreenBuilding}, {"inside", ScreenInside}, {"dog", ScreenDog}, {"kipaut", ScreenKipaut},
};
const struct { const char *name; int mode; } hands[] = {
    {"tablets", ItemTablets}, {"pole", ItemPole}, {"shovel", ItemShovel}, {"dog food", ItemDogFood},
};
// clang-format on

inline QStringList split(const char *text, const char *separator)
{
    return QString::fromUtf8(text).split(QLatin1String(separator), Qt::SkipEmptyParts);
}

// How the player plays: with the mouse, with the keyboard alone (the
// highlight, Enter, the digits, C; Tab and Space for the windows' buttons), or
// with a controller, whose test gives the keys' stand-ins (`Pad`).
enum class Input {
    Mouse,
    Keyboard,
    Pad
};

// What a controller does for the player (tests/episode1/zari_walkthrough.cpp
// plays them on SDL's virtual one): a key's stand-in, the pointer brought
// onto a button by the stick and clicked there, and the buttons let go when
// a window they opened is up.
struct Pad {
    std::function<void(QWidget &, int key)> key;
    std::function<void(QAbstractButton &)> pointAndClick;
    std::function<void()> letGo;
};

// Plays the steps in order. The dialogs the game shows modally (the briefing,
// the case) run the steps addressed to them while they are open.
class Player {
public:
    // `first`: the index of the first step still to play.
    explicit Player(Zari &z, std::size_t first = 0, Input input = Input::Mouse, Pad pad = {})
        : z(z), m_next(first), m_input(input), m_pad(std::move(pad))
    {
        z.answer = [this](QDialog &d) {
            if (m_pad.letGo) m_pad.letGo();
            if (m_inDialog) {
                auto inside = std::exchange(m_inDialog, nullptr);
                inside(d);
            } else {
                while (m_next < std::size(solution) && m_error.isEmpty() && !isScene(solution[m_next].where)
                       && QLatin1String(solution[m_next].where) != QLatin1String("newspaper"))
                    play(m_next++);
            }
            return 0;
        };
        z.fp.messages->whileOpen = [this](const lim::fake::Message &m) {
            if (!m_said.empty()) m_said.back() << m.text;
        };
    }

    // Empty when every step held; else what went wrong, and where.
    QString playAll() { return playTo(std::size(solution)); }
    // Plays on up to step `end` (an index); steps the game's dialogs take
    // while they are open may carry it past.
    QString playTo(std::size_t end)
    {
        while (m_next < end && m_error.isEmpty()) play(m_next++);
        return m_error;
    }
    // The index of the next step to play.
    std::size_t next() const { return m_next; }

private:
    void play(std::size_t index)
    {
        const Step &s = solution[index];
        m_said.push_back({});
        const QString problem = act(s);
        const QStringList said = m_said.back();
        m_said.pop_back();
        if (!m_error.isEmpty()) return; // a step inside this one went wrong
        QString why = problem.isEmpty() ? heard(s, said) : problem;
        if (why.isEmpty()) why = holds(s);
        if (!why.isEmpty())
            m_error = QStringLiteral("step %1 (%2: %3 %4): %5")
                          .arg(index + 1)
                          .arg(QString::fromUtf8(s.where), QString::fromUtf8(s.what), QString::fromUtf8(s.on), why);
    }

    static bool isScene(const char *where)
    {
        for (const auto &sc : scenes)
            if (QLatin1String(sc.name) == QLatin1String(where)) return true;
        return false;
    }

    TChumodan &chum() const { return *dynamic_cast<TChumodan *>(z.game.Chumodan); }

    QString act(const Step &s)
    {
        const QString what = QString::fromUtf8(s.what);
        const QString on = QString::fromUtf8(s.on);
        if (isScene(s.where)) {
            TSceneWindow *front = nullptr;
            for (TSceneWindow *w : z.game.scenes)
                if (w->isVisible()) front = w;
            if (!front || !isAt(*front, s.where)) return QStringLiteral("the hero is elsewhere: ") + sceneName();
        }
        if (what == QLatin1String("press")) return press(on);
        if (what == QLatin1String("wait")) {
            z.fp.clock->advance(on.toInt());
            return {};
        }
        if (what == QLatin1String("mix")) {
            const QStringList pair = on.split(QStringLiteral(", "));
            return inCase([&] {
                if (!clickItem(pair[0]) || !clickItem(pair[1])) return false;
                closeCase();
                return true;
            });
        }
        TSceneWindow &scene = z.front();
        if (what == QLatin1String("walk")) {
            if (keys()) {
                keyClick(&scene, Qt::Key_1);
                if (const QString p = keyOn(scene, on); !p.isEmpty()) return p;
            } else {
                scene.Panel1->Norml->click();
                if (on == QLatin1String("right edge")) z.clickGround(500);
                else if (on == QLatin1String("left edge")) z.clickGround(5);
                else if (const QString p = clickOn(scene, on); !p.isEmpty()) return p;
            }
            // Walk until every hero stands still, across scene changes.
            for (int i = 0; i < 200; ++i) {
                bool walking = false;
                for (TSceneWindow *w : z.game.scenes) walking = walking || w->gotimer->isActive();
                if (!walking) return {};
                z.fp.clock->advance(z.state().Speed);
            }
            return QStringLiteral("the walk never ends");
        }
        if (keys() && (what == QLatin1String("look") || what == QLatin1String("take") || what == QLatin1String("talk")))
            keyClick(&scene, what == QLatin1String("look") ? Qt::Key_2 : what == QLatin1String("take") ? Qt::Key_3
                                                                                                       : Qt::Key_4);
        else if (what == QLatin1String("look")) scene.Panel1->Look->click();
        else if (what == QLatin1String("take")) scene.Panel1->Take->click();
        else if (what == QLatin1String("talk")) scene.Panel1->Talk->click();
        else if (what.startsWith(QLatin1String("use "))) {
            const QString item = what.mid(4);
            const QString p = inCase([&] {
                if (!clickItem(item)) return false;
                closeCase();
                return true;
            });
            if (!p.isEmpty()) return p;
        } else {
            return QStringLiteral("no such action");
        }
        return keys() ? keyOn(scene, on) : clickOn(scene, on);
    }

    // Opens the case with the scene's Use icon and does `inside` there.
    QString inCase(const std::function<bool()> &inside)
    {
        bool done = false;
        m_inDialog = [&](QDialog &) { done = inside(); };
        if (keys()) keyClick(&z.front(), Qt::Key_C);
        else z.front().Panel1->Use->click();
        m_inDialog = nullptr;
        return done ? QString() : QStringLiteral("the case did not open, or the item is not in it");
    }

    bool clickItem(const QString &name)
    {
        TChumodan &c = chum();
        lim::ImageComponent *item = c.canvas()->component(name);
        if (!c.isVisible() || !item || !item->isVisible()) return false;
        if (!keys()) {
            c.canvas()->press(item->center());
            return true;
        }
        // The arrows go round the case's items and icons once at most.
        const bool round = again(c.highlight().name() == name);
        for (int i = 0; i < 13 && (c.highlight().name() != name || (round && i == 0)); ++i) keyClick(&c, Qt::Key_Right);
        if (c.highlight().name() != name) return false;
        keyClick(&c, Qt::Key_Return);
        return true;
    }

    void closeCase()
    {
        if (keys()) keyClick(&chum(), Qt::Key_C);
        else chum().OkImage->click();
    }

    bool keys() const { return m_input != Input::Mouse; }
    void keyClick(QWidget *w, int key)
    {
        if (m_pad.key) m_pad.key(*w, key);
        else QTest::keyClick(w, Qt::Key(key));
    }
    // A clicks at the pointer, which may have left the highlight since: with
    // the controller the d-pad brings it back, round once if need be.
    bool again(bool onIt) const { return m_input == Input::Pad && onIt; }

    // The highlight moved onto the target, then Enter, as a player at the keyboard does.
    QString keyOn(TSceneWindow &scene, const QString &name)
    {
        const std::size_t n = scene.targets().size();
        const bool round = again(scene.highlight().name() == name);
        for (std::size_t i = 0; i <= n + 1 && (scene.highlight().name() != name || (round && i == 0)); ++i)
            keyClick(&scene, Qt::Key_Right);
        if (scene.highlight().name() != name) return QStringLiteral("the arrows never reach %1").arg(name);
        keyClick(&scene, Qt::Key_Return);
        return {};
    }

    // A left click where the component can be reached, as a player finds it.
    QString clickOn(TSceneWindow &scene, const QString &name)
    {
        lim::ImageComponent *c = scene.canvas->component(name);
        if (!c) return QStringLiteral("there is no %1 here").arg(name);
        const QRect r = c->rect();
        for (int y = r.top() + 2; y < r.bottom(); y += 3)
            for (int x = r.left() + 2; x < r.right(); x += 3)
                if (scene.canvas->hitTest({x, y}) == c) {
                    scene.canvas->press({x, y});
                    return {};
                }
        return QStringLiteral("%1 cannot be clicked").arg(name);
    }

    QString press(const QString &button)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
                if (b->isVisible() && (b->text() == button || b->objectName() == button)) {
                    if (!keys()) {
                        b->click();
                        return {};
                    }
                    // Keys go to the button's own window (the briefing is the newspaper's child).
                    w = b->window();
                    // Buttons out of the tab order: the arrows to it, then Enter.
                    if (b->focusPolicy() == Qt::NoFocus) {
                        auto *arrows = w->findChild<lim::ButtonKeys *>();
                        const bool round = again(arrows && arrows->highlighted() == b);
                        for (int i = 0; arrows && i < 11 && (arrows->highlighted() != b || (round && i == 0)); ++i)
                            keyClick(w, Qt::Key_Right);
                        if (!arrows || arrows->highlighted() != b) return QStringLiteral("the arrows never reach %1").arg(button);
                        keyClick(w, Qt::Key_Return);
                        return {};
                    }
                    // The controller's stick brings the pointer there, A clicks.
                    if (m_pad.pointAndClick) {
                        m_pad.pointAndClick(*b);
                        return {};
                    }
                    // The default button answers Enter.
                    if (auto *push = qobject_cast<QPushButton *>(b); push && push->isDefault()) {
                        keyClick(w, Qt::Key_Return);
                        return {};
                    }
                    // Tab to the button, Space presses it.
                    for (int i = 0; i < 20 && w->focusWidget() != b; ++i)
                        keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Tab);
                    if (w->focusWidget() != b) return QStringLiteral("Tab never reaches %1").arg(button);
                    keyClick(b, Qt::Key_Space);
                    return {};
                }
            }
        }
        return QStringLiteral("no such button on the screen");
    }

    static QString heard(const Step &s, const QStringList &said)
    {
        const QStringList expected = split(s.says, " | ");
        bool same = said.size() == expected.size();
        for (int i = 0; same && i < said.size(); ++i) same = said[i].startsWith(expected[i]);
        if (same) return {};
        return QStringLiteral("the game said [%1], not [%2]").arg(said.join(QStringLiteral(" | ")), expected.join(QStringLiteral(" | ")));
    }

    bool isAt(const TSceneWindow &w, const char *where) const
    {
        for (const auto &sc : scenes)
            if (QLatin1String(sc.name) == QLatin1String(where)) return w.number() == sc.screen;
        return false;
    }

    QString sceneName() const
    {
        for (const auto &sc : scenes)
            if (z.game.scene(sc.screen)->isVisible()) return QString::fromLatin1(sc.name);
        return QStringLiteral("nowhere");
    }

    QString holds(const Step &s) const
    {
        for (const QString &check : split(s.then, ", ")) {
            const QString arg = check.section(QLatin1Char(' '), 1);
            if (check.startsWith(QLatin1String("scene "))) {
                if (z.visibleScenes() != 1 || sceneName() != arg) return QStringLiteral("the hero is at %1, not at %2").arg(sceneName(), arg);
            } else if (check.startsWith(QLatin1String("map "))) {
                if (chum().mapPiecesFound() != arg.toInt())
                    return QStringLiteral("%1 map pieces found, not %2").arg(chum().mapPiecesFound()).arg(arg);
            } else if (check.startsWith(QLatin1String("hand "))) {
                int mode = -1;
                for (const auto &h : hands)
                    if (arg == QLatin1String(h.name)) mode = h.mode;
                const int now = z.state().CursorMode;
                const bool ok = arg == QLatin1String("empty") ? now < ItemTablets : now == mode;
                if (!ok) return QStringLiteral("CursorMode is %1, the hand should hold %2").arg(now).arg(arg);
            } else if (check == QLatin1String("case final")) {
                if (!chum().isVisible() || !chum().Panel1->isVisible()) return QStringLiteral("the case is not in its final state");
            } else if (check.startsWith(QLatin1String("launch "))) {
                const auto &launches = z.fp.launcher->launches;
                if (launches.size() != 1 || launches[0].program != arg || !launches[0].argument.isEmpty())
                    return QStringLiteral("%1 programs started, not %2 alone").arg(launches.size()).arg(arg);
                if (z.fp.process->quits != 1) return QStringLiteral("Zari did not end");
            } else {
                return QStringLiteral("cannot check \"%1\"").arg(check);
            }
        }
        return {};
    }

    Zari &z;
    std::size_t m_next = 0;
    Input m_input;
    Pad m_pad;
    QString m_error;
    std::vector<QStringList> m_said;
    std::function<void(QDialog &)> m_inDialog;
};

} // namespace ep1test
