// The real Zari, started from the assembled game folder the way a player
// starts it, headless, with the real pictures and audio stack (null output):
// with no argument it shows the newspaper; with a saved game named it goes
// straight to the saved scene. Either way it stays up, says nothing alarming, and closes.

#include "QtTexts.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void startsShowsAndCloses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the newspaper") << QStringList{} << "main window shown: Сенсация !";
        QTest::newRow("a saved game") << QStringList{QStringLiteral(SAVED_GAME)} << "scene shown: Лимбасто - [У собачьей будки]";
    }
    void startsShowsAndCloses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        const QFileInfo program(QStringLiteral(ZARI_PATH));
        QVERIFY2(program.isExecutable(), ZARI_PATH);
        QVERIFY(QFileInfo(program.dir().filePath(QStringLiteral("music/News.mid"))).isFile());

        QProcess zari;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("LIMBASTO_SMOKE_REPORT", "1");
        env.insert("LIMBASTO_QUIT_AFTER_MS", "2500");
        zari.setProcessEnvironment(env);
        zari.setWorkingDirectory(QDir::tempPath()); // it finds its own folder
        zari.start(program.absoluteFilePath(), arguments);
        QVERIFY(zari.waitForStarted(10000));
        QVERIFY2(zari.waitForFinished(30000), "Zari did not close");
        const QString out = QString::fromLocal8Bit(zari.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(zari.readAllStandardError());
        QCOMPARE(zari.exitStatus(), QProcess::NormalExit);
        QVERIFY2(zari.exitCode() == 0, qPrintable(out + err));
        QVERIFY2(err.contains(shown), qPrintable(out + err));
        // Qt's own buttons speak Russian in the real program, as the game's texts do.
        const QStringList english = limtest::nonRussianButtons(err);
        QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));
        // Every picture is built in; nothing is missing or unreadable.
        for (const char *alarm : {"qt.svg", "Cannot open", "QPainter", "ASSERT", "Segmentation", "QObject::", "SDL", "fluidsynth"})
            QVERIFY2(!err.contains(QLatin1String(alarm)), qPrintable(err));
    }
};

QTEST_GUILESS_MAIN(TestSmoke)
#include "zari_smoke.moc"
