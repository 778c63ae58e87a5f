#pragma once
// Zari as the tests that both scene episodes pass drive it (SceneEpisode.h):
// its fixture, its saved games and the places where the two episodes differ.

#include "HotspotClicks.h"
#include "PlayerFiles.h"
#include "ZariFixture.h"

#include "CaseUnit.h"
#include "scene/ActionPanel.h"
#include "scene/IconButton.h"

#include "SaveGameFile.h"

#include <QtTest>
#include <memory>

namespace ep1test {

// A new game at the lake, as the game writes it: the hero at his place, start
// speed, music and sounds on, the tablets in the case, every scene as it starts.
inline QStringList newGameLines()
{
    // clang-format off
    static const char *const lines[24] = {
        "lake", "376", "152", "700", "1", "1",
        "1", "0", "0", "0",      // 6 lake map piece, 7 boulderup, 8 access, 9 loadopendoor
        "1", "0", "1", "1",      // 10 dog block, 11 asleep, 12 pole, 13 shovel
        "0", "1", "0",           // 14 GetdogFood, 15 tablets, 16 surprize
        "0", "0", "0",           // 17..19 shovel, dog food, pole in the case
        "0", "0", "0", "Type_1", // 20..22 the map thirds, 23
    };
    // clang-format on
    QStringList out;
    for (const char *l : lines) out << QString::fromLatin1(l);
    return out;
}

// A saved game of Episode 2 (53 lines), in the laboratory.
inline QByteArray episode2File()
{
    QStringList l(53, QStringLiteral("0"));
    l[0] = "ek_Lab";
    l[1] = "200";
    l[2] = "203";
    l[3] = "700";
    l[23] = "Type_2";
    l[36] = "1";
    return limtest::bytesOf(l);
}

inline ep1::TChumodan &chum(Zari &z) { return dynamic_cast<ep1::TChumodan &>(*z.game.Chumodan); }

// Checks that `z` shows a new game at the lake, untouched.
inline void expectNewGame(Zari &z)
{
    QCOMPARE(z.saver().gameLines().all(), newGameLines());
    QCOMPARE(z.visibleScenes(), 1);
    QCOMPARE(&z.front(), static_cast<ep1::TSceneWindow *>(z.game.LakeForm));
    QCOMPARE(z.state().CursorMode, std::uint8_t(ep1::ModeWalk));
    QVERIFY(z.game.LakeForm->WavesTimer->isActive());
    QVERIFY(!chum(z).isVisible());
    QVERIFY(!z.game.Form1->isVisible());
}

} // namespace ep1test

struct ZariEpisode {
    using Fixture = ep1test::Zari;
    static constexpr const char *name = "zari";
    static constexpr lim::wsg::Layout layout = lim::wsg::Layout::Type1;
    static constexpr int fileLines = 24;
    // The last line that holds a value of the game (the tag is line 23).
    static constexpr int lastValueLine = 22;
    // The file dialogs' own settings.
    static constexpr const char *saveSuffix = "sg1";
    static constexpr const char *loadTitle = "Загрузка игры";
    // The automatic saves: this episode's and the other's.
    static constexpr const char *autosaveName = "Автосохранение (часть I).wsg";
    static constexpr const char *otherAutosaveName = "Автосохранение (часть II).wsg";
    // How a hand-over starts the other episode, and where that one lies in
    // the game folder (relative to it), beside this one.
    static constexpr const char *otherProgram = "Exes\\Zelvo.exe";
    static constexpr const char *otherWorkingDirectory = "";
    static constexpr const char *ownFolder = "";
    static constexpr const char *otherFile = "Exes/Zelvo";

    static QStringList newGameLines() { return ep1test::newGameLines(); }
    static QByteArray otherEpisodeFile() { return ep1test::episode2File(); }
    // The scene name in the other episode's file, which a damaged file loses.
    static constexpr const char *otherSceneName = "ek_Lab";
    static QString handOverFailedMessage() { return ep1::Tsavegame::handOverFailedMessage(); }

    // Before a game: the newspaper, as after the loader.
    static std::unique_ptr<Fixture> atTheStart() { return std::make_unique<Fixture>(); }
    // A new game under way: the intro played, the hero at the lake.
    static std::unique_ptr<Fixture> newGame()
    {
        auto z = std::make_unique<Fixture>();
        z->playIntro();
        return z;
    }
    // The start with a saved game named on the command line, and `later`
    // what follows it there.
    static std::unique_ptr<Fixture> fromCommandLine(const QString &path, const QStringList &later = {})
    {
        auto z = std::make_unique<Fixture>();
        z->fp.process->later = later;
        z->startWith(path);
        return z;
    }
    static void expectNewGame(Fixture &z) { ep1test::expectNewGame(z); }
    // Some progress on the way, so that a save tells itself from a new game:
    // the intro played and the dog asleep in its yard.
    static void makeProgress(Fixture &z)
    {
        if (z.visibleScenes() == 0) z.playIntro();
        z.enter(ep1::ScreenDog, {120, 190});
        z.game.DogForm->asleep->show();
        z.game.DogForm->dog->hide();
        z.game.DogForm->block->hide();
    }
    // The player's "Выход" from the menu of the window in front, answered.
    static void leave(Fixture &z, bool yes)
    {
        const auto previous = z.answer;
        bool asked = false;
        z.answer = [&](QDialog &d) {
            auto &q = static_cast<ep1::Tareyousure &>(d);
            asked = true;
            (yes ? q.yes : q.BitBtn1)->click();
            return d.result();
        };
        if (z.visibleScenes() > 0) z.front().N1->trigger();
        else z.game.Form1->close();
        z.answer = previous;
        QVERIFY(asked);
    }
    // A box the game shows in play.
    static void showABox(Fixture &z) { z.front().say(QStringLiteral("Червепёс спит")); }
    static bool musicPlays(Fixture &z) { return z.music().playing; }
    // The scene in front, by its number, and a way to another one than the start's.
    static int screenInFront(Fixture &z) { return z.front().number(); }
    static constexpr int elsewhere = ep1::ScreenDog;
    static void goElsewhere(Fixture &z) { z.enter(elsewhere, {120, 190}); }
    // A game of this episode saved away from the start: the dog yard.
    static QByteArray ownGameElsewhere()
    {
        return "dog\r\n120\r\n190\r\n455\r\n0\r\n1\r\n0\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n"
               "0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n1\r\n1\r\n0\r\nType_1\r\n";
    }
    // Puts the hero on scene `screen` at `hero`, as an exit into it would.
    static void enter(Fixture &z, int screen, QPoint hero) { z.enter(screen, hero); }
    // The item code a case picture stands for.
    static int itemCode(const QString &picture)
    {
        static const char *const pictures[] = {"PicTablets", "picPole", "picShovel", "PicDogfood"};
        for (int i = 0; i < 4; ++i)
            if (picture == QLatin1String(pictures[i])) return ep1::ItemTablets + i;
        qFatal("no item %s in Zari", qPrintable(picture));
    }
    // An item in the hand, as the case hands it out.
    static void hold(Fixture &z, int item) { ep1test::choose(z, z.front(), item); }
    static void click(Fixture &z, const char *hotspot) { ep1test::clickOn(z.front(), QString::fromUtf8(hotspot)); }
    // An item that fits nothing here is refused in one set phrase, with no roll.
    static QList<int> refusalRolls() { return {}; }

    // A game under way with something to hold: the dog's yard, the pole in
    // the case beside the tablets.
    static void underWay(Fixture &z)
    {
        z.playIntro();
        z.enter(ep1::ScreenDog, {200, 200});
        ep1test::chum(z).item(QStringLiteral("picPole")).show();
    }
    static constexpr const char *itemsToHold[] = {"PicTablets", "picPole"};
    // An action chosen on the scene's icons ("walk", "look", "take", "talk"),
    // or an item taken out of the case through its window.
    static void choose(Fixture &z, const QString &held)
    {
        ep1::TSceneWindow &s = z.front();
        if (held == "walk") s.NormlClick();
        else if (held == "look") s.LookClick();
        else if (held == "take") s.TakeClick();
        else if (held == "talk") s.TalkClick();
        else {
            z.answer = [&z, held](QDialog &d) {
                ep1::TChumodan &c = ep1test::chum(z);
                c.canvas()->press(c.item(held).center());
                c.OkImage->click();
                return d.result();
            };
            s.Panel1->Use->click();
            z.answer = nullptr;
        }
    }
    // What the player sees of the hand: scene, mode, pointer and the icons'
    // pictures (walk, look, take, talk).
    static QStringList hand(Fixture &z)
    {
        const ep1::TSceneWindow &s = z.front();
        const lim::ActionPanel &p = *s.Panel1;
        return {QString::number(s.number()), QString::number(z.state().CursorMode), QString::number(s.pointer()),
                p.Norml->pictureName(), p.Look->pictureName(), p.Take->pictureName(), p.Talk->pictureName()};
    }

    // Zari begins with the newspaper, before any game; it writes no automatic
    // save of its own at the start.
    static constexpr bool hasNewspaper = true;
    static constexpr bool savesAtTheStart = false;
    // Moments only this episode has that hold the automatic save.
    static void standIn(Fixture &, const QString &moment) { qFatal("Zari has no moment \"%s\"", qPrintable(moment)); }
};
