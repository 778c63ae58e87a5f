// Reading aloud in Episode 3: the win's box, the award slides' captions,
// "КОНЕЦ" and the joke; and the options' item.

#include "TrindleFixture.h"
#include "SpeechChecks.h"

#include "AwUnit.h"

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
        const QString error = boxesSpoken(t.fake, boxes, said, 500);
        QVERIFY2(error.isEmpty(), qPrintable(error));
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
        // The cheat's box, the bandits' fate, then the first slide.
        QVERIFY(t.fake.messages->shown.size() >= 2);
        const qsizetype boxes = t.fake.messages->shown.size();
        QCOMPARE(said.size(), boxes + 1);
        QCOMPARE(said[boxes - 1].text, lim::spokenText(t.fake.messages->shown.last().text));
        QCOMPARE(said.last().text, lim::spokenText(QStringLiteral("Эти двое получили по заслугам")));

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
        QCOMPARE(items, QStringList({"Скорость героя", "Звуковая панель", "Масштаб", "Читать вслух"}));
        QAction *item = options->actions().last();
        emit options->aboutToShow();
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(!lim::readAloudOn(*lim::makeFileSettings()));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(TrindleSpeechTest)
#include "trindle_speech.moc"
