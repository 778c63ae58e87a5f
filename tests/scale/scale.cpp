// The scale's rules at ×1: the automatic factor for a screen, which factors
// fit a screen, the stored choice, the shared settings file and the
// "Масштаб" menu (run with two screens side by side).

#include "platform/fake/FakePlatform.h"
#include "start/Scale.h"
#include "platform/real/Settings.h"

#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

class TestScale : public QObject {
    Q_OBJECT
private slots:
    void autoRule_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("1280x900") << QSize(1280, 900) << 1.0;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.5;
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 2.0;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.0;
        // A panel takes some height: the same answers.
        QTest::newRow("1920x1080 less a panel") << QSize(1920, 1040) << 1.5;
        QTest::newRow("2560x1440 less a panel") << QSize(2560, 1400) << 2.0;
        QTest::newRow("3840x2160 less a panel") << QSize(3840, 2120) << 3.0;
        // Never below ×1, however small the screen.
        QTest::newRow("800x600") << QSize(800, 600) << 1.0;
        // Width counts as well as height.
        QTest::newRow("narrow and tall") << QSize(1280, 2160) << 1.5;
        // A desktop scaling 4K by 200% offers 1920 x 1080 logical pixels.
        QTest::newRow("4K at 200%") << QSize(1920, 1080) << 1.5;
    }
    void autoRule()
    {
        QFETCH(QSize, available);
        QFETCH(qreal, factor);
        QCOMPARE(lim::autoScale(available), factor);
    }

    void storedChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qreal>("choice");
        QTest::newRow("nothing") << QString() << 0.0;
        QTest::newRow("auto") << QStringLiteral("auto") << 0.0;
        QTest::newRow("1.5") << QStringLiteral("1.5") << 1.5;
        QTest::newRow("3") << QStringLiteral("3") << 3.0;
        QTest::newRow("not a choice") << QStringLiteral("7") << 0.0;
        QTest::newRow("nonsense") << QStringLiteral("big") << 0.0;
    }
    void storedChoice()
    {
        QFETCH(QString, stored);
        QFETCH(qreal, choice);
        lim::fake::FakeSettings s;
        s.setValue(QStringLiteral("scale"), stored);
        QCOMPARE(lim::chosenScale(s), choice);
        // What is written reads back the same.
        lim::setChosenScale(s, choice);
        QCOMPARE(lim::chosenScale(s), choice);
    }

    // One file in the player's config folder, read by the next program.
    void settingsFileShared()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        QCOMPARE(lim::settingsFilePath(), home.path() + QStringLiteral("/limbasto/limbasto.conf"));
        lim::setChosenScale(*lim::makeFileSettings(), 2);
        QVERIFY(QFile::exists(lim::settingsFilePath()));
        auto next = lim::makeFileSettings();
        QCOMPARE(lim::chosenScale(*next), 2.0);
        next->setValue(QStringLiteral("reading"), QStringLiteral("on"));
        // A second value keeps the first.
        QCOMPARE(lim::chosenScale(*lim::makeFileSettings()), 2.0);
        QCOMPARE(lim::makeFileSettings()->value(QStringLiteral("reading")), QStringLiteral("on"));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Every window of the three programs, framed, must lie on the screen:
    // the largest of them sets which choices a screen can take.
    void fitRule_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("largest");
        QTest::newRow("1280x900") << QSize(1280, 900) << 2.0;
        QTest::newRow("1280x900 less a 44-pixel panel") << QSize(1280, 856) << 2.0;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 2.0;
        QTest::newRow("1366x768") << QSize(1366, 768) << 1.5;
        QTest::newRow("1024x600") << QSize(1024, 600) << 1.0;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.0;
        // The about box is the widest: 1.5 x 618 and a frame are more than 930.
        QTest::newRow("narrow") << QSize(930, 2160) << 1.0;
        QTest::newRow("800x600") << QSize(800, 600) << 1.0;
        QTest::newRow("smaller than x1") << QSize(640, 480) << 1.0;
    }
    void fitRule()
    {
        QFETCH(QSize, available);
        QFETCH(qreal, largest);
        QCOMPARE(lim::largestFitting(3, available), largest);
        for (const lim::ScaleChoice &c : lim::ScaleChoices)
            if (c.factor > 1) QCOMPARE(lim::fitsScreen(c.factor, available), c.factor <= largest);
        // Never above what was wanted.
        QCOMPARE(lim::largestFitting(1.5, available), qMin(largest, 1.5));
    }

    // Where a window goes: the middle of the available area, and never out
    // of it; one too large keeps its top-left corner in.
    void placement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("centred");
        QTest::addColumn<QPoint>("broughtBack"); // from far beyond the bottom right
        const QRect whole(0, 0, 1280, 900);
        const QRect belowAPanel(0, 32, 1280, 868);
        const QRect besideADock(48, 0, 1232, 900);
        // clang-format off
        QTest::newRow("fits") << whole << QSize(600, 400) << QPoint(340, 250) << QPoint(680, 500);
        QTest::newRow("fits below a panel") << belowAPanel << QSize(600, 400) << QPoint(340, 266) << QPoint(680, 500);
        QTest::newRow("fills it") << whole << QSize(1280, 900) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("too wide") << whole << QSize(1400, 400) << QPoint(0, 250) << QPoint(0, 500);
        QTest::newRow("too tall below a panel") << belowAPanel << QSize(600, 1000) << QPoint(340, 32) << QPoint(680, 32);
        QTest::newRow("too large beside a dock") << besideADock << QSize(1700, 1300) << QPoint(48, 0) << QPoint(48, 0);
        // clang-format on
    }
    void placement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QPoint, centred);
        QFETCH(QPoint, broughtBack);
        QCOMPARE(lim::centredInside(frame, available), centred);
        QCOMPARE(lim::keptInside(QRect(available.bottomRight() + QPoint(500, 500), frame), available), broughtBack);
        // From beyond the top left it comes back to the corner; where it is, it stays.
        QCOMPARE(lim::keptInside(QRect(available.topLeft() - QPoint(30, 20), frame), available), available.topLeft());
        QCOMPARE(lim::keptInside(QRect(centred, frame), available), centred);
    }

    // The menu in a window on the laptop's screen (1280 x 900) or on the 4K
    // screen beside it; this run is at ×1.
    void menu()
    {
        QScreen *laptop = nullptr, *big = nullptr;
        for (QScreen *s : QGuiApplication::screens())
            (s->size() == QSize(1280, 900) ? laptop : big) = s;
        QVERIFY(laptop && big && big->size() == QSize(3840, 2160));
        QWidget window;
        window.setScreen(laptop);
        QMenu options(&window);
        options.addAction(QStringLiteral("Скорость героя"));
        options.addAction(QStringLiteral("Звуковая панель"));
        lim::fake::FakeSettings settings;
        int restarts = 0;
        bool canRestart = true;
        QMenu *scale = lim::addScaleMenu(&options, &settings, [&] { ++restarts; return canRestart; });

        QStringList items;
        for (QAction *a : options.actions()) items << a->text();
        QCOMPARE(items, QStringList({"Скорость героя", "Звуковая панель", "Масштаб"}));
        QStringList choices;
        for (QAction *a : scale->actions())
            if (a->isVisible()) choices << a->text();
        QCOMPARE(choices, QStringList({"Авто", "×1", "×1,5", "×2", "×3"}));

        auto choose = [&](const char *label) {
            for (QAction *a : scale->actions())
                if (a->text() == QString::fromUtf8(label)) return a->trigger();
            QFAIL(label);
        };
        auto checked = [&] {
            emit scale->aboutToShow();
            for (QAction *a : scale->actions())
                if (a->isChecked()) return a->text();
            return QString();
        };
        // The choices that can be taken; each greyed one says why.
        auto offered = [&] {
            emit scale->aboutToShow();
            QStringList open;
            for (QAction *a : scale->actions()) {
                if (!a->isCheckable()) continue; // the note
                if (a->isEnabled()) open << a->text();
                else if (a->toolTip() != QString::fromUtf8(lim::TooLargeTip)) open << a->text() + " greyed untold";
            }
            return open;
        };
        auto note = [&] { return scale->actions().last()->isVisible(); };

        QCOMPARE(checked(), QStringLiteral("Авто")); // the default
        // ×3 is too large for the laptop's screen.
        QCOMPARE(offered(), QStringList({"Авто", "×1", "×1,5", "×2"}));
        // This run is at ×1 and the laptop's screen wants ×1: nothing to restart.
        choose("×1");
        QCOMPARE(settings.value(QStringLiteral("scale")), QStringLiteral("1"));
        QCOMPARE(restarts, 0);
        choose("×2");
        QCOMPARE(settings.value(QStringLiteral("scale")), QStringLiteral("2"));
        QCOMPARE(restarts, 1);
        QVERIFY(!note());
        QCOMPARE(checked(), QStringLiteral("×2"));
        // Another program chose while this menu was closed.
        lim::setChosenScale(settings, 1.5);
        QCOMPARE(checked(), QStringLiteral("×1,5"));

        // The window taken to the 4K screen: every choice fits there.
        window.setScreen(big);
        QCOMPARE(offered(), QStringList({"Авто", "×1", "×1,5", "×2", "×3"}));
        // When the program cannot restart now, the menu says when it holds.
        canRestart = false;
        choose("×3");
        QCOMPARE(restarts, 2);
        QVERIFY(note());

        // Back on the laptop's screen: the stored ×3 stays ticked, greyed.
        window.setScreen(laptop);
        QCOMPARE(checked(), QStringLiteral("×3"));
        QCOMPARE(offered(), QStringList({"Авто", "×1", "×1,5", "×2"}));
        choose("Авто");
        QCOMPARE(settings.value(QStringLiteral("scale")), QStringLiteral("auto"));
        QCOMPARE(restarts, 2);
        QVERIFY(!note());
    }
};

QTEST_MAIN(TestScale)
#include "scale.moc"
