// Reading aloud in Episode 1: the newspaper, the briefing, the boxes of a
// step of the solution, the map's congratulation, and the options' item.

#include "SpeechChecks.h"
#include "ZariWalkthrough.h"

#include "platform/real/Settings.h"

#include <QMenuBar>
#include <QTemporaryDir>

using namespace ep1test;
using namespace speechtest;

namespace {

QAction *optionItem(QWidget &window, const QString &text)
{
    for (QMenu *m : window.findChildren<QMenu *>())
        if (m->title() == QStringLiteral("Опции")) {
            emit m->aboutToShow();
            for (QAction *a : m->actions())
                if (a->text() == text) return a;
        }
    return nullptr;
}

} // namespace

class ZariSpeechTest : public QObject {
    Q_OBJECT

private slots:
    void aHintIsSpokenLikeEveryBox()
    {
        Zari z;
        lim::setReadAloud(*z.fp.settings, true);
        Player player(z);
        const QString error = player.playTo(2);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        holdBoxes(z.fp, 700);
        const qsizetype boxes = z.fp.messages->shown.size(), said = z.fp.speech->said.size();
        z.front().hintItem->trigger();
        z.front().hintItem->trigger();
        QCOMPARE(z.fp.messages->shown.size(), boxes + 2);
        const QString spoken = boxesSpoken(z.fp, boxes, said, 700);
        QVERIFY2(spoken.isEmpty(), qPrintable(spoken));
    }

    void newspaperBriefingAndTheirBox()
    {
        Zari z;
        lim::setReadAloud(*z.fp.settings, true);
        Player player(z);
        holdBoxes(z.fp, 1000);
        QVERIFY(QTest::qWaitForWindowExposed(z.game.Form1));
        QTRY_COMPARE(z.fp.speech->said.size(), 1);

        QStringList page;
        TForm1::frontPage(*z.game.Animation, &page);
        QCOMPARE(z.fp.speech->said[0].text, lim::spokenText(page.join(u'\n')));
        QVERIFY(page.contains(QStringLiteral("ПРЕСТУПЛЕНИЕ ВЕКА !!!")));

        z.fp.clock->advance(3000); // the child listens a while, then goes on
        const QString error = player.playTo(2);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        const auto &said = z.fp.speech->said;
        QCOMPARE(said.size(), 3);
        // The box cuts the page short, and its closing silences it.
        QCOMPARE(said[0].stoppedAt, 3000);
        QCOMPARE(said[1].text, lim::spokenText(z.fp.messages->shown[0].text));
        QCOMPARE(said[1].saidAt, 3000);
        QCOMPARE(said[1].stoppedAt, 4000);
        // The briefing as it shows; "За дело !" ends it.
        QVERIFY(said[2].text.contains(lim::spokenText(QStringLiteral("- Будет сделано !"))));
        QVERIFY(said[2].text.startsWith(lim::spokenText(QStringLiteral("- Здравия желаю, товарищ начальник !"))));
        QCOMPARE(said[2].saidAt, 4000);
        QCOMPARE(said[2].stoppedAt, 4000);
        QVERIFY(!z.fp.speech->speaking());
    }

    void theDogStepAndTheMapAreSpoken()
    {
        Zari z;
        Player player(z);
        holdBoxes(z.fp, 700);
        QString error = player.playTo(13); // up to the dog with the food in the case
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(z.fp.speech->said.isEmpty()); // off until it is turned on

        lim::setReadAloud(*z.fp.settings, true);
        const qsizetype boxes = z.fp.messages->shown.size();
        error = player.playTo(14);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(z.fp.messages->shown.size() >= boxes + 2); // the food, and the dog falling asleep
        error = boxesSpoken(z.fp, boxes, 0, 700);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The last third of the map: the boulder's box, then the congratulation.
        error = player.playTo(21);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto &last = z.fp.speech->said.last();
        // The panel top to bottom; its last line goes on into the button's words.
        const QStringList panel{"БРАВО !!!", "ТЫ СНОВА ПОРАЗИЛ ВСЕХ СВОИМ ПРОНИЦАТЕЛЬНЫМ УМОМ --", "ДЛЯ ОСОБО ОДАРЁННЫХ --",
                                "Т Ы  Н А Ш Ё Л  К А Р Т У",
                                "ТЕПЕРЬ ТЫ ТОЧНО ЗНАЕШЬ, КУДА ОТПРАВИТЬСЯ НА ПОИСКИ ПРЕСТУПНИКОВ"};
        QCOMPARE(last.text, lim::spokenText(panel.join(u'\n')));
        QVERIFY(z.fp.speech->speaking());
    }

    void theItemInEveryScene()
    {
        Zari z;
        for (TSceneWindow *w : z.game.scenes) {
            QMenu *options = nullptr;
            for (QMenu *m : w->menuBar()->findChildren<QMenu *>())
                if (m->title() == QStringLiteral("Опции")) options = m;
            QVERIFY(options);
            QStringList items;
            for (QAction *a : options->actions()) items << a->text();
            QCOMPARE(items, QStringList({"Скорость героя", "Звуковая панель", "Масштаб", "Читать вслух"}));
        }
        QAction *item = optionItem(*z.game.scenes.front(), QStringLiteral("Читать вслух"));
        QVERIFY(item->isCheckable() && item->isEnabled() && !item->isChecked());

        // No voice: greyed, and the tool tip says what to install.
        z.fp.speech->unavailable = QStringLiteral("Нет русского голоса. Установите пакет espeak-ng-data");
        item = optionItem(*z.game.scenes.front(), QStringLiteral("Читать вслух"));
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->toolTip(), z.fp.speech->unavailable);
    }

    // What one program's item sets, the others' items show: one settings file.
    void rememberedInTheSharedFile()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        {
            Zari z;
            z.fp.settings->file = lim::makeFileSettings();
            QAction *item = optionItem(*z.game.scenes.front(), QStringLiteral("Читать вслух"));
            QVERIFY(!item->isChecked());
            item->trigger();
        }
        QVERIFY(lim::readAloudOn(*lim::makeFileSettings())); // another program reads it so
        {
            Zari z;
            z.fp.settings->file = lim::makeFileSettings();
            QAction *item = optionItem(*z.game.scenes.back(), QStringLiteral("Читать вслух"));
            QVERIFY(item->isChecked());
            z.fp.speech->say(QStringLiteral("что-то"));
            item->trigger(); // off: silent at once
            QVERIFY(!z.fp.speech->speaking());
        }
        QVERIFY(!lim::readAloudOn(*lim::makeFileSettings()));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_MAIN(ZariSpeechTest)
#include "zari_speech.moc"
