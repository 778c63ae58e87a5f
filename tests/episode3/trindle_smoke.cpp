// The real Trindle, started from the assembled game folder the way Zelvo
// starts it, headless, with the real pictures and audio stack (null output).
// It must show its main window, stay up, say nothing alarming, and close.

#include "QtTexts.h"

#include <QFileInfo>
#include <QProcess>
#include <QtTest>

class TestSmoke : public QObject {
    Q_OBJECT
private slots:
    void startsShowsAndCloses();
};

void TestSmoke::startsShowsAndCloses()
{
    const QFileInfo program(QStringLiteral(TRINDLE_PATH));
    QVERIFY2(program.isExecutable(), TRINDLE_PATH);
    QCOMPARE(program.dir().dirName(), QStringLiteral("Exes"));

    QProcess trindle;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("LIMBASTO_SMOKE_REPORT", "1");
    env.insert("LIMBASTO_QUIT_AFTER_MS", "2500");
    trindle.setProcessEnvironment(env);
    trindle.setWorkingDirectory(QDir::tempPath()); // it finds its own folder
    trindle.start(program.absoluteFilePath(), {});
    QVERIFY(trindle.waitForStarted(10000));
    QVERIFY2(trindle.waitForFinished(30000), "Trindle did not close");
    const QString out = QString::fromLocal8Bit(trindle.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(trindle.readAllStandardError());
    QCOMPARE(trindle.exitStatus(), QProcess::NormalExit);
    QVERIFY2(trindle.exitCode() == 0, qPrintable(out + err));
    QVERIFY2(err.contains("main window shown: Лимбасто"), qPrintable(out + err));
    // Qt's own buttons speak Russian in the real program, as the game's texts do.
    const QStringList english = limtest::nonRussianButtons(err);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(", ")));
    // Every picture is built in; nothing is missing or unreadable.
    for (const char *alarm : {"qt.svg", "Cannot open", "QPainter", "ASSERT", "Segmentation", "QObject::", "SDL", "fluidsynth"})
        QVERIFY2(!err.contains(QLatin1String(alarm)), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestSmoke)
#include "trindle_smoke.moc"
