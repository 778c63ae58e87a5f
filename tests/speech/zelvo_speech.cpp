// Reading aloud in Episode 2: a step's box, whatever the sounds switch says,
// and the options' item.

#include "SpeechChecks.h"
#include "ZelvoFixture.h"

#include "platform/real/Settings.h"

#include "HelpLockUnit.h"

#include <QMenuBar>
#include <QTemporaryDir>

using namespace speechtest;

namespace {

// Emits aboutToShow before searching, so whatever the menu does on opening has happened by the
// time its actions are read. Title and item are matched by their exact text; null comes back when
// either is absent.
QAction *readAloudItem(ep2::TMainForm &main)
{
    for (QMenu *m : main.menuBar()->findChildren<QMenu *>())
        if (m->title() == QStringLiteral("Опции")) {
            emit m->aboutToShow();
            for (QAction *a : m->actions())
                if (a->text() == QStringLiteral("Читать вслух")) return a;
        }
    return nullptr;
}

} // namespace

// Each test builds its own game and fake platform, so boxes and utterances are counted from 0 and
// no test depends on another's clock.
class ZelvoSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void aHintIsSpokenLikeEveryBox()
    {
        Zelvo z;
        lim::setReadAloud(*z.fp.settings, true);
        holdBoxes(z.fp, 700);
        z.game.MainForm->hintItem->trigger();
        z.game.MainForm->hintItem->trigger();
        // The count is checked first because boxesSpoken() also returns an empty string when there
        // are neither boxes nor utterances.
        QCOMPARE(z.messages().size(), 2);
        const QString error = boxesSpoken(z.fp, 0, 0, 700);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void theCoconutStep_data()
    {
        QTest::addColumn<int>("soundOn");
        QTest::newRow("sounds on") << 1;
        // Only the item silences the voice.
        QTest::newRow("sounds off") << 0;
    }
    void theCoconutStep()
    {
        QFETCH(int, soundOn);
        Zelvo z;
        lim::setReadAloud(*z.fp.settings, true);
        z.state().SoundOn = std::uint8_t(soundOn);
        holdBoxes(z.fp, 1200);
        // Moves the clock off its start so the time of speaking is a distinct value: the box is
        // said at 500 and, held for 1200, must be silenced at 1700.
        z.fp.clock->advance(500);
        z.select(ep2::ModeTake);
        z.click("coconut");
        QCOMPARE(z.messages().size(), 1);
        const QString error = boxesSpoken(z.fp, 0, 0, 1200);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(z.fp.speech->said[0].saidAt, 500);
    }

    // The task line is said as the main window first shows it; the case's
    // items say their names when pointed at, an empty slot nothing; the
    // lock's rules are read as the window opens and silenced as it closes.
    void theTaskTheItemsAndTheRules()
    {
        lim::fake::FakePlatform fp;
        lim::setReadAloud(*fp.settings, true);
        ep2::Game game{fp.platform};
        game.createWindows();
        game.MainForm->show();
        fp.clock->advance(1);
        QCOMPARE(fp.speech->texts(), QStringList{lim::spokenText(QStringLiteral("раздобудь ключ от лодки"))});
        fp.speech->finish();

        auto &items = *game.Chumodan->canvas();
        // Sends the tooltip event straight to the canvas at the middle of the named picture, so no
        // real pointer or hover delay is involved.
        const auto point = [&](const char *picture) {
            QHelpEvent e(QEvent::ToolTip, items[QString::fromLatin1(picture)].center(), {});
            QApplication::sendEvent(&items, &e);
        };
        point("picBoot"); // not found yet
        // The one utterance is still the task line.
        QCOMPARE(fp.speech->said.size(), 1);
        point("picKnife");
        QCOMPARE(fp.speech->said.last().text, lim::spokenText(QStringLiteral("нож")));

        // The clock has already moved, so the silencing is measured from this moment and not from
        // zero.
        const qint64 opened = fp.clock->now();
        game.fmLockHelp->show();
        const QString rules = fp.speech->said.last().text;
        QCOMPARE(rules, lim::spokenText(lim::shownText(*game.fmLockHelp)));
        QVERIFY2(rules.contains(QStringLiteral("вряд ли\nснабжены встроенной")), qPrintable(rules)); // one sentence over two lines
        fp.clock->advance(700);
        game.fmLockHelp->hide();
        QCOMPARE(fp.speech->said.last().stoppedAt, opened + 700);
    }

    void theItemFollowsTheSharedFile()
    {
        QTemporaryDir config;
        // Must precede the first makeFileSettings(), so that the settings are kept in the
        // temporary folder.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        lim::setReadAloud(*lim::makeFileSettings(), true); // turned on in another episode
        Zelvo z;
        z.fp.settings->file = lim::makeFileSettings();
        QAction *item = readAloudItem(*z.game.MainForm);
        QCOMPARE(item->text(), QStringLiteral("Читать вслух"));
        QVERIFY(item->isChecked());
        z.select(ep2::ModeLook);
        z.click("coconut");
        QCOMPARE(z.fp.speech->texts(), QStringList{lim::spokenText(z.lastMessage())});
        item->trigger();
        // Reads through newly made settings, which shows that the change reached the file and not
        // just the game's own object.
        QVERIFY(!lim::readAloudOn(*lim::makeFileSettings()));
        z.click("coconut");
        // The second click added no utterance to the one from before the item was switched off.
        QCOMPARE(z.fp.speech->said.size(), 1);
        qunsetenv("XDG_CONFIG_HOME");
    }
};

// The .moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ZelvoSpeechTest)
#include "zelvo_speech.moc"
