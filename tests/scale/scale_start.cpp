// The program's application made at its scale, on screens of several sizes
// (the offscreen platform given a screen of its own): the automatic factor,
// the player's choice, and QT_SCALE_FACTOR over both.

#include "platform/fake/FakePlatform.h"
#include "start/Scale.h"

#include <QApplication>
#include <QFile>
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
        QTest::newRow("auto 1280x900") << QSize(1280, 900) << 1.0 << QString() << QString() << 1.0;
        QTest::newRow("auto 1920x1080") << QSize(1920, 1080) << 1.0 << QString() << QString() << 1.5;
        QTest::newRow("auto 2560x1440") << QSize(2560, 1440) << 1.0 << QString() << QString() << 2.0;
        QTest::newRow("auto 3840x2160") << QSize(3840, 2160) << 1.0 << QString() << "auto" << 3.0;
        // A 4K desktop at 200% offers 1920 x 1080 logical pixels: ×1.5 on top of its own ×2.
        // clang-format off
        QTest::newRow("auto 4K desktop at 200%") << QSize(1920, 1080) << 2.0 << QString() << QString() << 3.0;
        QTest::newRow("chosen x2 on 1280x900") << QSize(1280, 900) << 1.0 << QString() << "2" << 2.0;
        QTest::newRow("chosen x1 on 3840x2160") << QSize(3840, 2160) << 1.0 << QString() << "1" << 1.0;
        QTest::newRow("environment over choice") << QSize(1280, 900) << 1.0 << "1.5" << "3" << 1.5;
        QTest::newRow("environment over auto") << QSize(3840, 2160) << 1.0 << "1" << QString() << 1.0;
        // clang-format on
    }
    void start()
    {
        QFETCH(QSize, screen);
        QFETCH(qreal, desktopScale);
        QFETCH(QString, environment);
        QFETCH(QString, stored);
        QFETCH(qreal, pixelRatio);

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
        }
        qunsetenv("QT_SCALE_FACTOR");
    }
};

QTEST_APPLESS_MAIN(TestScaleStart)
#include "scale_start.moc"
