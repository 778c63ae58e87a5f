// The code lock: the move rule at the corners, edges and middle, the bar, the
// scramble and restart, opening it by play and by CHEAT, the rules window.

#include "ZelvoFixture.h"

#include "HelpLockUnit.h"
#include "IsleUnit.h"
#include "LockPanelUnit.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

using namespace ep2;

// Named, not anonymous: the tests' lambdas capture these, and the test
// programs are built in batches.
namespace locktest {

using Keys = QList<QPoint>; // (row, column) pairs

// Zelvo is the base so that the game is built before the two references below bind into it. Keys
// go by row and column: 1 to 6 is the field, 0 and 7 form a ring around it.
struct Lock : Zelvo {
    TfmLockPanel &panel = *game.fmLockPanel;
    TIsleForm &isle = *game.IsleForm;

    Keys pressed() const
    {
        Keys out;
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c)
                if (panel.key(r, c).pressed()) out << QPoint(r, c);
        return out;
    }
    // A move on an edge key could spill into the ring, and pressed() would not see it. The corners
    // are read twice, which does no harm.
    bool ringReleased() const
    {
        for (int i = 0; i < 8; ++i)
            for (const QPoint &p : {QPoint(0, i), QPoint(7, i), QPoint(i, 0), QPoint(i, 7)})
                if (panel.key(p.x(), p.y()).pressed()) return false;
        return true;
    }
    void press(int r, int c) { panel.key(r, c).click(); }
    // A restart whose scramble moves exactly on `keys`.
    void restartMovingOn(const Keys &keys)
    {
        std::deque<int> draws;
        // One draw per field key, row by row, in the order the panel asks for them. The panel adds
        // 1, so a draw of 70 counts as 71 and moves on that key, while 69 counts as 70 and
        // doesn't.
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c) draws.push_back(keys.contains(QPoint(r, c)) ? 70 : 69); // 71 and 70 of 1..99
        fp.random->script = draws;
        panel.BitBtn1->click();
    }
    int bar() const { return panel.ProgressBar->value(); }
    bool doorOpen() const
    {
        // The flag and the picture are set separately from the test's point of view, so both have
        // to agree before the door counts as open.
        return isle.isle_door_locked == 0 && isle.door->picture() == game.Animation->picture(QStringLiteral("opencodedoor"));
    }
};

Keys sorted(Keys k)
{
    // QPoint has no ordering of its own. Row first, then column, is how the expected lists are
    // written.
    std::sort(k.begin(), k.end(), [](QPoint a, QPoint b) { return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y(); });
    return k;
}

} // namespace locktest

using namespace locktest;

// Each test starts from a new Lock with all keys released and the door locked, so a test that
// needs a scrambled field makes it with restartMovingOn().
class LockTest : public QObject {
    Q_OBJECT

private slots:
    void aKeyFlipsItselfAndItsNeighboursInTheField_data()
    {
        QTest::addColumn<QPoint>("key");
        QTest::addColumn<Keys>("flipped");
        QTest::newRow("top-left corner") << QPoint(1, 1) << Keys{{1, 1}, {1, 2}, {2, 1}};
        QTest::newRow("bottom-right corner") << QPoint(6, 6) << Keys{{5, 6}, {6, 5}, {6, 6}};
        QTest::newRow("top edge") << QPoint(1, 3) << Keys{{1, 2}, {1, 3}, {1, 4}, {2, 3}};
        QTest::newRow("right edge") << QPoint(4, 6) << Keys{{3, 6}, {4, 5}, {4, 6}, {5, 6}};
        QTest::newRow("middle") << QPoint(3, 4) << Keys{{2, 4}, {3, 3}, {3, 4}, {3, 5}, {4, 4}};
    }
    void aKeyFlipsItselfAndItsNeighboursInTheField()
    {
        QFETCH(QPoint, key);
        QFETCH(Keys, flipped);
        Lock z; // no scripted draws: the start-up scramble moved nothing
        QCOMPARE(z.pressed(), Keys{});

        z.press(key.x(), key.y());
        QCOMPARE(sorted(z.pressed()), flipped);
        // Two units per pressed key: 6 for a corner (3 keys), 8 for an edge (4), 10 in the middle
        // (5), and 72 with all 36 pressed.
        QCOMPARE(z.bar(), 2 * int(flipped.size()));
        QVERIFY(z.ringReleased());
        QVERIFY(z.isle.isle_door_locked);
        // Every move undoes itself; all released by the player's move, the lock opens.
        z.press(key.x(), key.y());
        QCOMPARE(z.pressed(), Keys{});
        QVERIFY(z.doorOpen());
        QCOMPARE(z.messages(), QStringList{"Да ты медвежатник! Суперспец!"});
    }

    void theBarCountsPressedKeysAfterEveryMove()
    {
        Lock z;
        const QPoint moves[] = {{2, 2}, {2, 3}, {5, 5}, {1, 6}, {6, 1}, {2, 2}, {4, 4}, {3, 3}};
        for (const QPoint &m : moves) {
            z.press(m.x(), m.y());
            // Moves overlap, so the bar must follow the keys and not the moves: (2, 2) presses 5
            // keys and the bar reads 10, then (2, 3) releases 2 and presses 3, which makes 6 keys
            // and 12.
            QCOMPARE(z.bar(), 2 * int(z.pressed().size()));
            QVERIFY(z.ringReleased());
        }
        QVERIFY(z.messages().isEmpty());
    }

    void restartScramblesWithOneDrawPerKey()
    {
        Lock z;
        // Leaves keys pressed to show that the restart clears the field first; otherwise (1, 1)
        // would still be pressed at the end and (1, 2) released.
        z.press(1, 1);
        z.fp.random->bounds.clear();
        z.restartMovingOn({{2, 2}, {6, 6}});
        // One draw for each of the 36 field keys and none for the ring.
        QCOMPARE(z.fp.random->bounds, QList<int>(36, 99));
        QCOMPARE(sorted(z.pressed()), (Keys{{1, 2}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {5, 6}, {6, 5}, {6, 6}}));
        QCOMPARE(z.bar(), 16);
        QCOMPARE(z.panel.setUp(), 0);
        QVERIFY(z.isle.isle_door_locked);
    }

    void aScrambleThatLeavesAllReleasedDoesNotOpen()
    {
        Lock z;
        z.press(3, 3);
        // A scramble without moves leaves the field just as a solved lock has it. Opening belongs
        // to the player's move, so neither the door nor a message may react.
        z.restartMovingOn({});
        QCOMPARE(z.pressed(), Keys{});
        QCOMPARE(z.bar(), 72); // untouched until a move sets it
        QVERIFY(z.isle.isle_door_locked);
        QVERIFY(z.messages().isEmpty());
        z.press(3, 3);
        QCOMPARE(z.bar(), 10);
        QVERIFY(z.isle.isle_door_locked);
    }

    void solvingOpensTheDoorAndClosesThePanel_data()
    {
        QTest::addColumn<int>("sound");
        QTest::newRow("sounds on") << 1;
        QTest::newRow("sounds off") << 0;
    }
    void solvingOpensTheDoorAndClosesThePanel()
    {
        QFETCH(int, sound);
        Lock z;
        z.state().SoundOn = std::uint8_t(sound);
        // Moves undo themselves and their order doesn't matter, so pressing the same five keys
        // again is the solution. The check before each press shows that the door stays locked
        // until the fifth.
        const Keys scramble = {{1, 1}, {2, 4}, {3, 6}, {5, 2}, {6, 5}};
        z.restartMovingOn(scramble);
        auto *main = z.game.MainForm;
        bool lampWhileOpen = false, doorOpenWhileOpen = false;
        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            // By the time the message is up, the door is already open and the lamp lit; the lamp
            // is out again once the panel has closed.
            lampWhileOpen = main->idea->isVisibleTo(main);
            doorOpenWhileOpen = z.doorOpen();
        };

        // clang-format off
        QWidget *seen = z.whileModal([&] { z.game.runModal(z.panel); }, [&](QWidget *) {
            for (const QPoint &k : scramble) {
                QVERIFY(z.isle.isle_door_locked);
                z.press(k.x(), k.y());
            }
        });
        // clang-format on
        QCOMPARE(seen, static_cast<QWidget *>(&z.panel));
        QCOMPARE(z.messages(), QStringList{"Да ты медвежатник! Суперспец!"});
        QCOMPARE(z.panel.result(), int(QDialog::Accepted));
        QVERIFY(!z.panel.isVisible());
        QVERIFY(z.doorOpen());
        QVERIFY(doorOpenWhileOpen);
        QVERIFY(lampWhileOpen);
        QVERIFY(!main->idea->isVisibleTo(main));
        // The column doubles as the expected count: 1 play with sounds on, 0 with them off.
        QCOMPARE(z.verno().plays, sound);
    }

    void theCloseBoxLeavesTheLockAsItIs()
    {
        Lock z;
        z.restartMovingOn({{4, 4}});
        // Scrambling on (4, 4) presses 5 keys, and (1, 1) adds 3 that don't overlap them, so 8
        // must still be pressed after closing.
        const Keys before = z.pressed();
        // clang-format off
        z.whileModal([&] { z.game.runModal(z.panel); }, [&](QWidget *w) {
            z.press(1, 1);
            w->close();
        });
        // clang-format on
        QCOMPARE(z.pressed().size(), before.size() + 3);
        QVERIFY(z.isle.isle_door_locked);
        QVERIFY(z.messages().isEmpty());
    }

    void cheatComesWithTheShortcutAndOpensAtOnce()
    {
        Lock z;
        z.restartMovingOn({{3, 3}});
        const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        // clang-format off
        z.whileModal([&] { z.game.runModal(z.panel); }, [&](QWidget *) {
            QVERIFY(z.panel.cheat->isHidden());
            QTest::keyClick(&z.panel, Qt::Key_Alt, all);   // the modifiers alone are not the shortcut
            QVERIFY(z.panel.cheat->isHidden());
            QTest::keyClick(&z.panel, Qt::Key_L, Qt::ShiftModifier | Qt::ControlModifier);
            QVERIFY(z.panel.cheat->isHidden());
            QTest::keyClick(&z.panel, Qt::Key_L, all);
            QVERIFY(!z.panel.cheat->isHidden());
            // With a button holding the focus the panel still takes the key, once.
            z.panel.BitBtn1->setFocus();
            // The shortcut toggles the button, which makes a double delivery visible: handled
            // twice, it would hide cheat and show it again, and the next check would fail.
            QTest::keyClick(z.panel.BitBtn1, Qt::Key_L, all);
            QVERIFY(z.panel.cheat->isHidden());
            QTest::keyClick(z.panel.BitBtn1, Qt::Key_L, all);
            QVERIFY(!z.panel.cheat->isHidden());
            QCOMPARE(z.panel.cheat->geometry(), QRect(14, 8, 286, 281));
            z.panel.cheat->click();
        });
        // clang-format on
        QCOMPARE(z.messages(), (QStringList{"Once a cheater always a cheater !", "Да ты медвежатник! Суперспец!"}));
        QCOMPARE(z.bar(), 0);
        QVERIFY(z.doorOpen());
        QVERIFY(!z.panel.isVisible());
    }

    void rulesOpenTheLockHelp()
    {
        Lock z;
        QWidget *seen = nullptr;
        QStringList lines;
        // clang-format off
        z.whileModal([&] { z.game.runModal(z.panel); }, [&](QWidget *) {
            seen = z.whileModal([&] { z.panel.BitBtn2->click(); }, [&](QWidget *help) {
                const QPlainTextEdit &memo = *static_cast<TfmLockHelp *>(help)->Memo1;
                // Read while the help is on show, because the line counts below come from a layout
                // done at the box's real width. A line too long for the box would wrap and count
                // as 2.
                lines = memo.toPlainText().split('\n');
                // Broken by hand: each line stays one line in the box.
                for (QTextBlock b = memo.document()->begin(); b.isValid(); b = b.next())
                    QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text()));
            });
        });
        // clang-format on
        QCOMPARE(seen, static_cast<QWidget *>(z.game.fmLockHelp));
        QCOMPARE(z.game.fmLockHelp->windowTitle(), QString("Помощь по замку"));
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.first(), QString("В реальном мире кодовые замки вряд ли "));
        QCOMPARE(lines.last(), QString("медвежатника!"));
        // The edges as the lock has them: no wrapping round, fewer neighbours,
        // and the pressed key flips too.
        QCOMPARE(lines.mid(8, 6), (QStringList{
                                      "Если, предположим, нажимаемая клавиша ",
                                      "находится в верхнем ряду, то клавиши, которая ",
                                      "должна была быть выше, просто нет: изменяется ",
                                      "положение её самой и трех соседних, а в углу - ",
                                      "её и двух. Аналогичное справедливо также для ",
                                      "крайних левых и правых и нижних клавиш. Для ",
                                  }));
        QVERIFY(z.isle.isle_door_locked);
    }
};

// LockTest is defined in this .cpp, so its moc code is included after it; without that the class's
// meta-object would be missing at link time.
QTEST_MAIN(LockTest)
#include "zelvo_lock.moc"
