// The program's application made at its scale, on screens of several sizes
// (the offscreen platform given a screen of its own): the automatic factor,
// the player's choice (the largest factor that fits when it does not), and
// QT_SCALE_FACTOR over both; and the "Масштаб" menu of such a run.

#include "platform/fake/FakePlatform.h"
#include "start/Scale.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

class TestScaleStart : public QObject {
    Q_OBJECT
private slots:
    void start_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<qreal>("desktopScale");
        QTest::addColumn<QString>("environment"); // QT_SCALE_FACTOR; empty: unset
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qreal>("pixelRatio");
        // The menu then: the choices that can be taken, and the one ticked.
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("ticked");
        const QStringList all{"Авто", "×1", "×1,5", "×2", "×3"};
        const QStringList upTo2{"Авто", "×1", "×1,5", "×2"};
        // clang-format off
        QTest::newRow("auto 1280x900") << QSize(1280, 900) << 1.0 << QString() << QString() << 1.0 << upTo2 << "Авто";
        QTest::newRow("auto 1920x1080") << QSize(1920, 1080) << 1.0 << QString() << QString() << 1.5 << upTo2 << "Авто";
        QTest::newRow("auto 2560x1440") << QSize(2560, 1440) << 1.0 << QString() << QString() << 2.0 << all << "Авто";
        QTest::newRow("auto 3840x2160") << QSize(3840, 2160) << 1.0 << QString() << "auto" << 3.0 << all << "Авто";
        // A 4K desktop at 200% offers 1920 x 1080 logical pixels: ×1.5 on top of its own ×2.
        QTest::newRow("auto 4K desktop at 200%") << QSize(1920, 1080) << 2.0 << QString() << QString() << 3.0 << upTo2 << "Авто";
        QTest::newRow("chosen x2 on 1280x900") << QSize(1280, 900) << 1.0 << QString() << "2" << 2.0 << upTo2 << "×2";
        QTest::newRow("chosen x1 on 3840x2160") << QSize(3840, 2160) << 1.0 << QString() << "1" << 1.0 << all << "×1";
        // A choice too large for this screen: the largest that fits, the choice kept.
        QTest::newRow("chosen x3 on 1280x900") << QSize(1280, 900) << 1.0 << QString() << "3" << 2.0 << upTo2 << "×3";
        QTest::newRow("chosen x3 on 1920x1080") << QSize(1920, 1080) << 1.0 << QString() << "3" << 2.0 << upTo2 << "×3";
        QTest::newRow("chosen x2 on 1366x768") << QSize(1366, 768) << 1.0 << QString() << "2" << 1.5
                                               << QStringList{"Авто", "×1", "×1,5"} << "×2";
        QTest::newRow("chosen x1,5 on 1024x600") << QSize(1024, 600) << 1.0 << QString() << "1.5" << 1.0
                                                 << QStringList{"Авто", "×1"} << "×1,5";
        QTest::newRow("chosen x2 on a 4K desktop at 200%") << QSize(1920, 1080) << 2.0 << QString() << "2" << 4.0 << upTo2 << "×2";
        // QT_SCALE_FACTOR decides, even a factor too large: the menu shows it, greyed.
        QTest::newRow("environment over choice") << QSize(1280, 900) << 1.0 << "1.5" << "3" << 1.5 << QStringList() << "×1,5";
        QTest::newRow("environment over auto") << QSize(3840, 2160) << 1.0 << "1" << QString() << 1.0 << QStringList() << "×1";
        QTest::newRow("environment too large") << QSize(1280, 900) << 1.0 << "3" << "1" << 3.0 << QStringList() << "×3";
        QTest::newRow("environment off the choices") << QSize(1280, 900) << 1.0 << "1.25" << "2" << 1.25 << QStringList() << QString();
        // clang-format on
    }
    void start()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, desktopScale);
        QFETCH(QString, environment);
        QFETCH(QString, stored);
        QFETCH(qreal, pixelRatio);
        QFETCH(QStringList, offered);
        QFETCH(QString, ticked);

        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile f(config);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral(R"({"screens": [{"name": "S", "x": 0, "y": 0, "width": %1, "height": %2,)"
                               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                    .arg(screen.width())
                    .arg(screen.height())
                    .arg(desktopScale)
                    .toUtf8());
        f.close();
        if (environment.isEmpty()) qunsetenv("QT_SCALE_FACTOR");
        else qputenv("QT_SCALE_FACTOR", environment.toUtf8());

        QByteArray program("tst"), option("-platform"), platform("offscreen:configfile=" + config.toUtf8()), game("game.wsg");
        char *argv[] = {program.data(), option.data(), platform.data(), game.data(), nullptr};
        int argc = 4;
        lim::fake::FakeSettings settings;
        settings.setValue(QStringLiteral("scale"), stored);
        {
            auto app = lim::makeScaledApplication(argc, argv, settings);
            QCOMPARE(app->devicePixelRatio(), pixelRatio);
            QCOMPARE(lim::runningScale() * desktopScale, pixelRatio);
            QCOMPARE(lim::scaleFromEnvironment(), !environment.isEmpty());
            // The program gets its own argument, Qt's taken out.
            QCOMPARE(app->arguments(), QStringList({"tst", "game.wsg"}));
            // A factor the game chose is not handed down to the next program;
            // the player's own is.
            QCOMPARE(qEnvironmentVariable("QT_SCALE_FACTOR"), environment);
            // The player's choice stays for a larger screen.
            QCOMPARE(settings.value(QStringLiteral("scale")), stored);

            QMenu options;
            QMenu *scale = lim::addScaleMenu(&options, &settings, [] { return true; });
            emit scale->aboutToShow();
            QStringList open, untold;
            QString checked;
            const QString why = QString::fromUtf8(environment.isEmpty() ? lim::TooLargeTip : lim::EnvironmentTip);
            for (QAction *a : scale->actions()) {
                if (!a->isCheckable()) continue; // the note
                if (a->isEnabled()) open << a->text();
                else if (a->toolTip() != why) untold << a->text();
                if (a->isChecked()) checked = a->text();
            }
            QCOMPARE(open, offered);
            QCOMPARE(untold, QStringList());
            QCOMPARE(checked, ticked);
        }
        qunsetenv("QT_SCALE_FACTOR");
    }
};

QTEST_APPLESS_MAIN(TestScaleStart)
#include "scale_start.moc"
