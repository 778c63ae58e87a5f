#pragma once
// Zelvo as the tests that both scene episodes pass drive it (SceneEpisode.h):
// its fixture, its saved games and the places where the two episodes differ.

#include "PlayerFiles.h"
#include "ZelvoFixture.h"

#include "Closer.h"
#include "IsleUnit.h"
#include "LabUnit.h"
#include "PalmUnit.h"

#include "SaveGameFile.h"

#include <QtTest>
#include <memory>

namespace ep2test {

// A new game as the game writes it: palm, hero at his place, start speed,
// music and sounds on, the case empty, every scene as it starts.
inline QStringList newGameLines()
{
    // clang-format off
    static const char *const lines[53] = {
        "ek_Palm", "200", "203", "700", "1", "1",
        "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", // 6..21 case
        "1", "Type_2",                                                                  // 22 key_rusty, 23
        "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0",                     // 24..35, 29 podval_closed
        "1", "0", "0", "0", "0",                                                        // 36 cooler_x, 37..40
        "1", "1", "1", "1", "1", "1", "0", "0", "0", "1", "0", "1",                     // 41..52
    };
    // clang-format on
    QStringList out;
    for (const char *l : lines) out << QString::fromLatin1(l);
    return out;
}

// A saved game of Episode 1 (24 lines), in the dog yard.
inline QByteArray episode1File()
{
    return limtest::bytesOf({"dog", "120", "200", "700", "1", "1", "0", "1", "1", "1", "0", "1", "1", "0", "1", "0",
                             "1", "1", "1", "0", "1", "0", "0", "Type_1"});
}

// Checks that `z` shows a new game, untouched.
inline void expectNewGame(Zelvo &z)
{
    QCOMPARE(z.saver().gameLines().all(), newGameLines());
    QCOMPARE(z.game.front(), z.game.scene(ep2::ScreenPalm));
    QCOMPARE(z.state().CursorMode, std::uint8_t(ep2::ModeWalk));
    QVERIFY(z.game.sceneAs<ep2::TPalmForm>(ep2::ScreenPalm)->termitsTimer->isActive());
}

// The boat has reached the island: the scene no file can hold.
inline void sailToTheIsland(Zelvo &z)
{
    z.game.bringToFront(z.game.IsleForm);
    z.game.MainForm->itemsNoLongerNeeded();
}

} // namespace ep2test

struct ZelvoEpisode {
    using Fixture = Zelvo;
    static constexpr const char *name = "zelvo";
    static constexpr lim::wsg::Layout layout = lim::wsg::Layout::Type2;
    static constexpr int fileLines = 53;
    // The last line that holds a value of the game (the tag is line 23).
    static constexpr int lastValueLine = 52;
    // The file dialogs' own settings, the load dialog's title as the game spells it.
    static constexpr const char *saveSuffix = "wsg";
    static constexpr const char *loadTitle = "Загрзка игры";
    // The automatic saves: this episode's and the other's.
    static constexpr const char *autosaveName = "Автосохранение (часть II).wsg";
    static constexpr const char *otherAutosaveName = "Автосохранение (часть I).wsg";
    // How a hand-over starts the other episode, and where the two lie in the
    // game folder (relative to it).
    static constexpr const char *otherProgram = "..\\Zari.exe";
    static constexpr const char *otherWorkingDirectory = "..\\";
    static constexpr const char *ownFolder = "Exes";
    static constexpr const char *otherFile = "Zari";

    static QStringList newGameLines() { return ep2test::newGameLines(); }
    static QByteArray otherEpisodeFile() { return ep2test::episode1File(); }
    static constexpr const char *otherSceneName = "dog";
    static QString handOverFailedMessage() { return ep2::Tsavegame::handOverFailedMessage(); }

    // The main window shown, the palm in front: Zelvo has nothing before its game.
    static std::unique_ptr<Fixture> atTheStart() { return std::make_unique<Fixture>(); }
    static std::unique_ptr<Fixture> newGame() { return std::make_unique<Fixture>(); }
    static std::unique_ptr<Fixture> fromCommandLine(const QString &path, const QStringList &later = {})
    {
        return std::make_unique<Fixture>(path, later);
    }
    static void expectNewGame(Fixture &z) { ep2test::expectNewGame(z); }
    // Some progress, so that a save tells itself from a new game: the boot in the case.
    static void makeProgress(Fixture &z)
    {
        z.chum().item(QStringLiteral("picBoot")).show();
        z.state().boot_taken = 1;
    }
    // Closing the main window, the question answered.
    static void leave(Fixture &z, bool yes)
    {
        // clang-format off
        QWidget *asked = z.whileModal([&] { z.game.MainForm->close(); }, [&](QWidget *w) {
            auto *question = static_cast<lim::ExitConfirmDialog *>(w);
            (yes ? question->yes : question->BitBtn1)->click();
        });
        // clang-format on
        QCOMPARE(asked, static_cast<QWidget *>(z.game.areyousure));
    }
    // A box the game shows in play.
    static void showABox(Fixture &z)
    {
        z.select(ep2::ModeLook);
        z.click("coconut");
    }
    static bool musicPlays(Fixture &z) { return z.music().playing; }
    // The scene in front, by its number, and a way to another one than the start's.
    static int screenInFront(Fixture &z) { return z.game.front()->number(); }
    static constexpr int elsewhere = ep2::ScreenLily;
    static void goElsewhere(Fixture &z) { z.game.changeScene(z.game.scene(elsewhere), {120, 200, "upleft"}); }
    // A game of this episode saved away from the start: a new game by the lily.
    static QByteArray ownGameElsewhere() { return limtest::bytesOf(newGameLines()).replace("ek_Palm", "ek_Lily"); }
    // Puts the hero on scene `screen` at `hero`, as an exit into it would.
    static void enter(Fixture &z, int screen, QPoint hero)
    {
        z.game.changeScene(z.game.scene(screen), {hero.x(), hero.y(), screen == ep2::ScreenSea ? "upleft" : "upright"});
    }
    // The item code a case picture stands for.
    static int itemCode(const QString &picture)
    {
        for (int i = 0; i < ItemCount; ++i)
            if (picture == QLatin1String(ItemPictures[i])) return ep2::ItemKnife + i;
        qFatal("no item %s in Zelvo", qPrintable(picture));
    }
    // An item in the hand, as the case hands it out.
    static void hold(Fixture &z, int item) { z.select(item); }
    static void click(Fixture &z, const char *hotspot) { z.click(hotspot); }
    // An item that fits nothing here gets one of three refusals, drawn at random.
    static QList<int> refusalRolls() { return {3}; }

    // A game under way with something to hold: the trash can, the magnet on
    // its lace and the coconut with holes in the case beside the knife, made
    // as a player makes them, as the saved game tells them.
    static void underWay(Fixture &z)
    {
        z.game.changeScene(z.game.scene(ep2::ScreenTrash), {200, 200, QStringLiteral("upleft")});
        z.chum().item(QStringLiteral("picRopMagnet")).show();
        z.state().boot_cut = 1;
        z.chum().item(QStringLiteral("PicHoleCoconut")).show();
        z.state().boot_thrown = 1;
    }
    static constexpr const char *itemsToHold[] = {"picKnife", "picRopMagnet", "PicHoleCoconut"};
    // An action chosen on the icons ("walk", "look", "take", "talk"), or an
    // item taken out of the case through its window.
    static void choose(Fixture &z, const QString &held)
    {
        ep2::TMainForm &main = *z.game.MainForm;
        if (held == "walk") main.NormlClick();
        else if (held == "look") main.LookClick();
        else if (held == "take") main.TakeClick();
        else if (held == "talk") main.TalkClick();
        else
            z.whileModal([&] { main.Use->click(); }, [&](QWidget *) {
                z.clickItem(held);
                z.chum().OkImage->click(); });
    }
    // What the player sees of the hand: scene, mode, pointer and the icons'
    // pictures (walk, look, take, talk).
    static QStringList hand(Fixture &z)
    {
        const ep2::TMainForm &m = *z.game.MainForm;
        return {QString::number(z.state().CurrentScreen), QString::number(z.state().CursorMode),
                QString::number(z.game.front()->pointer()), m.Norml->pictureName(), m.Look->pictureName(),
                m.Take->pictureName(), m.Talk->pictureName()};
    }

    // Started by the end of Episode 1, Zelvo keeps its new game at its first
    // second; it has no newspaper before it.
    static constexpr bool hasNewspaper = false;
    static constexpr bool savesAtTheStart = true;
    // Moments only this episode has that hold the automatic save: the
    // distillation, which holds the main window for thirteen seconds, and
    // the island, which no file can hold.
    static void standIn(Fixture &z, const QString &moment)
    {
        if (moment == "island") {
            ep2test::sailToTheIsland(z);
        } else if (moment == "still") {
            z.game.changeScene(z.game.scene(ep2::ScreenLab), {20, 231, "upright"});
            auto &lab = *z.game.sceneAs<ep2::TLabForm>(ep2::ScreenLab);
            z.state().cooler_x = 8;
            lab.closedcork->show();
            lab.tubing->show();
            z.select(ep2::ModeTake);
            z.click("switchoff");
            QVERIFY(lab.mainWindowLocked());
        } else if (moment == "boat untied") {
            // Aboard with the boat's key in the case, the rope off the bollard.
            z.chum().item(QStringLiteral("picBoatKey")).show();
            z.select(ep2::ModeTake);
            z.click("boat");
            z.select(ep2::ModeTake);
            z.click("knecht");
        } else if (moment == "cellar open") {
            z.state().podval_closed = 0;
        } else {
            qFatal("Zelvo has no moment \"%s\"", qPrintable(moment));
        }
    }
};
