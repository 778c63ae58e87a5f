// Reading aloud in Episode 3: the win's box, the award slides' captions,
// "КОНЕЦ" and the joke; and the options' item.

#include "TrindleFixture.h"
#include "SpeechChecks.h"

#include "AwUnit.h"
#include "SndUnit.h"

#include "platform/real/Settings.h"

#include <QMenuBar>
#include <QTemporaryDir>

using namespace ep3test;
using namespace speechtest;

class TrindleSpeechTest : public QObject {
    Q_OBJECT

private slots:
    // The hint ends the game menu on F2, pauses the chase and is spoken.
    void theHintPausesTheChaseAndIsSpoken()
    {
        Ep3 t;
        lim::setReadAloud(*t.fake.settings, true);
        ep3::TMainForm &m = t.main();
        QCOMPARE(m.N11->actions().last(), m.hintItem);
        QCOMPARE(m.hintItem->text(), QStringLiteral("Подсказка"));
        QCOMPARE(m.hintItem->shortcut(), QKeySequence(Qt::Key_F2));
        t.startChase();
        QVERIFY(t.chaseRunning());
        holdBoxes(t.fake, 500);
        const qsizetype boxes = t.fake.messages->shown.size(), said = t.fake.speech->said.size();
        m.hintItem->trigger();
        QCOMPARE(t.fake.messages->shown.size(), boxes + 1);
        QVERIFY(t.fake.messages->shown.last().text.contains(QStringLiteral("мышью")));
        // The pause says itself, as it does from the menu; then the hint.
        const QStringList spoken = t.fake.speech->texts().mid(said);
        QVERIFY2(spoken.contains(lim::spokenText(t.fake.messages->shown.last().text)), qPrintable(spoken.join(" | ")));
        QVERIFY(!t.chaseRunning());
        QCOMPARE(int(t.game.state.Paused), 1);
    }

    void theWinAndTheAward()
    {
        Ep3 t;
        lim::setReadAloud(*t.fake.settings, true);
        QVERIFY(winWithTheCheat(t));
        ep3::TAwardForm &a = t.aw();
        const auto &said = t.fake.speech->said;
        // The cheat pauses the chase and says so in its box; the chase's task
        // comes a moment after it starts again; the bandits' fate, then the
        // first slide.
        QCOMPARE(t.fake.messages->shown.size(), 2);
        QCOMPARE(t.fake.speech->texts(), QStringList({lim::spokenText(QStringLiteral("ПАУЗА В ИГРЕ")),
                                                      lim::spokenText(t.fake.messages->shown[0].text),
                                                      lim::spokenText(QStringLiteral("уворачивайся и стреляй")),
                                                      lim::spokenText(t.fake.messages->shown[1].text),
                                                      lim::spokenText(QStringLiteral("Эти двое получили по заслугам"))}));
        // The status bar's new task waits for the caption, and follows it.
        t.advance(1);
        QCOMPARE(said.last().text, lim::spokenText(QStringLiteral("Часть IV. ВОТ И ВСЁ !\nсмотри слайды")));
        QCOMPARE(said.last().saidAt, -1);
        t.fake.speech->finish();
        QCOMPARE(said.last().saidAt, t.fake.clock->now());

        const qint64 shownAt = t.fake.clock->now();
        t.advance(800);
        Ep3::click(a.Kadr);
        QCOMPARE(said[said.size() - 2].stoppedAt, shownAt + 800); // the next slide cuts it short
        QCOMPARE(said.last().text, lim::spokenText(QStringLiteral("Сын президента был возвращён отцу")));
        Ep3::click(a.Kadr);
        QVERIFY(said.last().text.startsWith(lim::spokenText(QStringLiteral("За твои славные подвиги"))));
        Ep3::click(a.take);
        Ep3::click(a.btMedalHang);
        Ep3::click(a.btMoneyPut);
        t.advance(1500);
        QCOMPARE(said.last().text, lim::spokenText(QStringLiteral("КОНЕЦ")));

        holdBoxes(t.fake, 400);
        const qsizetype before = said.size();
        Ep3::click(a.EndButton);
        const QString error = boxesSpoken(t.fake, t.fake.messages->shown.size() - 1, before, 400);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The opening panel, the story and "УПРАВЛЕНИЕ", is read as the game
    // shows it; "Убью гадов !" silences it and the chase's task follows.
    void theOpeningPanel()
    {
        Ep3 t(false);
        lim::setReadAloud(*t.fake.settings, true);
        t.main().show();
        const auto &said = t.fake.speech->said;
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0].text, lim::spokenText(lim::shownText(*t.w().Panel1)));
        for (const char *part : {"Догнал !", "Следуя против течения реки", "А стрелять придётся", "УПРАВЛЕНИЕ", "ПАУЗА - PAUSE"})
            QVERIFY2(said[0].text.contains(lim::spokenText(QString::fromUtf8(part)), Qt::CaseInsensitive), part);
        QVERIFY(!said[0].text.contains(QStringLiteral("Убью гадов")));
        t.advance(2000);
        t.startChase();
        QCOMPARE(said[0].stoppedAt, 2000);
        t.advance(1);
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[1].text, lim::spokenText(QStringLiteral("уворачивайся и стреляй")));
        QCOMPARE(said[1].saidAt, 2001);
    }

    // The exit question is read whatever the music and sounds switches say.
    void theExitQuestion_data()
    {
        QTest::addColumn<int>("switches");
        QTest::newRow("music and sounds on") << 1;
        QTest::newRow("music and sounds off") << 0;
    }
    void theExitQuestion()
    {
        QFETCH(int, switches);
        Ep3 t;
        t.startChase();
        t.game.state.SoundOn = t.game.state.MusicOn = std::uint8_t(switches);
        lim::setReadAloud(*t.fake.settings, true);
        t.answer = [&](QDialog &d) {
            d.show();
            t.advance(300);
            d.hide();
            return int(QDialog::Rejected);
        };
        t.main().close();
        const auto &said = t.fake.speech->said;
        // The chase pauses first, and says so.
        QCOMPARE(said.size(), 2);
        QCOMPARE(said[0].text, lim::spokenText(QStringLiteral("ПАУЗА В ИГРЕ")));
        QCOMPARE(said[1].text, lim::spokenText(QStringLiteral("Неужели ты выходишь в такой момент?")));
        QCOMPARE(said[1].stoppedAt, said[1].saidAt + 300);
    }

    // The words a game window shows for a moment are read as they appear.
    void theSoundSwitchesSayWhatTheyDid()
    {
        Ep3 t;
        t.startChase();
        lim::setReadAloud(*t.fake.settings, true);
        t.game.soundpanel->musics->click();
        QCOMPARE(t.fake.speech->said.last().text, lim::spokenText(QStringLiteral("МУЗЫКА ОТКЛЮЧЕНА")));
        t.advance(1500); // the words go, and their voice with them
        QCOMPARE(t.fake.speech->said.last().stoppedAt, 1500);
    }

    void theItemFollowsTheSharedFile()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        lim::setReadAloud(*lim::makeFileSettings(), true); // turned on in another episode
        Ep3 t;
        t.fake.settings->file = lim::makeFileSettings();
        QMenu *options = t.main().N6;
        QStringList items;
        for (QAction *a : options->actions()) items << a->text();
        QCOMPARE(items, QStringList({"Скорость героя", "Звуковая панель", "Масштаб", "Читать вслух", "Скорость речи"}));
        QAction *item = options->actions()[3];
        emit options->aboutToShow();
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(!lim::readAloudOn(*lim::makeFileSettings()));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(TrindleSpeechTest)
#include "trindle_speech.moc"
