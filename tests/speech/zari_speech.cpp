// Reading aloud in Episode 1: the newspaper, the briefing, the boxes of a
// step of the solution, the map's congratulation, and the options' item.

#include "SpeechChecks.h"
#include "ZariWalkthrough.h"

#include "platform/real/RealServices.h"
#include "windows/GameStatusBar.h"
#include "platform/real/Settings.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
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
        // The task line the walk changed is said first, a moment later.
        z.fp.clock->advance(3000);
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
            QCOMPARE(items, QStringList({"Скорость героя", "Звуковая панель", "Масштаб", "Читать вслух", "Скорость речи"}));
        }
        QAction *item = optionItem(*z.game.scenes.front(), QStringLiteral("Читать вслух"));
        QVERIFY(item->isCheckable() && item->isEnabled() && !item->isChecked());
        // The pace is no part of the menu a player without reading aloud sees.
        QVERIFY(!optionItem(*z.game.scenes.front(), QStringLiteral("Скорость речи"))->isVisible());

        // No voice: greyed, and the tool tip says what to install.
        z.fp.speech->unavailable = QStringLiteral("Нет русского голоса. Установите пакет espeak-ng-data");
        item = optionItem(*z.game.scenes.front(), QStringLiteral("Читать вслух"));
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->toolTip(), z.fp.speech->unavailable);
    }

    // "Скорость речи" appears with reading aloud, and what it chooses is the
    // pace of everything said after, in this program and the next.
    void thePaceIsChosenAndKept()
    {
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        {
            Zari z;
            z.fp.settings->file = lim::makeFileSettings();
            optionItem(*z.game.scenes.front(), QStringLiteral("Читать вслух"))->trigger();
            QAction *pace = optionItem(*z.game.scenes.front(), QStringLiteral("Скорость речи"));
            QVERIFY(pace->isVisible());
            QStringList choices;
            QString checked;
            for (QAction *a : pace->menu()->actions()) {
                choices << a->text();
                if (a->isChecked()) checked = a->text();
            }
            QCOMPARE(choices, QStringList({"медленно", "обычно", "быстро"}));
            QCOMPARE(checked, QStringLiteral("обычно"));
            pace->menu()->actions().first()->trigger();
            // The choice is heard at once, at its own pace.
            QCOMPARE(z.fp.speech->said.last().text, lim::spokenText(QStringLiteral("медленно")));
            QCOMPARE(z.fp.speech->said.last().pace, lim::SpeechPace::Slow);
        }
        QCOMPARE(lim::speechPace(*lim::makeFileSettings()), lim::SpeechPace::Slow);
        {
            Zari z;
            z.fp.settings->file = lim::makeFileSettings();
            QAction *pace = optionItem(*z.game.scenes.back(), QStringLiteral("Скорость речи"));
            QVERIFY(pace->menu()->actions().first()->isChecked());
            QVERIFY(QTest::qWaitForWindowExposed(z.game.Form1));
            QTRY_VERIFY(!z.fp.speech->said.isEmpty()); // the newspaper
            QCOMPARE(z.fp.speech->said.first().pace, lim::SpeechPace::Slow);
        }
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The task line is said when the lake first shows it, after a map piece
    // changes it, and not again when a scene shows the same line.
    void theTaskLineWhenItChanges()
    {
        Zari z;
        lim::setReadAloud(*z.fp.settings, true);
        Player player(z);
        QString error = player.playTo(2); // the briefing's "За дело !": the lake
        QVERIFY2(error.isEmpty(), qPrintable(error));
        z.fp.clock->advance(1);
        const auto tasks = [&] {
            QStringList out;
            for (const auto &u : z.fp.speech->said)
                if (u.text.startsWith(lim::spokenText(QStringLiteral("найди 3 части карты")))) out << u.text;
            return out;
        };
        QCOMPARE(tasks(), QStringList{lim::spokenText(QStringLiteral("найди 3 части карты\nкарта не найдена"))});
        QVERIFY(!z.fp.speech->said.last().text.isEmpty());
        error = player.playTo(4); // to the building, and the carpet's third of the map
        QVERIFY2(error.isEmpty(), qPrintable(error));
        z.fp.clock->advance(1);
        QCOMPARE(tasks().size(), 2);
        QCOMPARE(tasks().last(), lim::spokenText(QStringLiteral("найди 3 части карты\n33 % карты найдено")));
        // Said after the box that found the piece, which has closed.
        QCOMPARE(z.fp.speech->said.last().text, tasks().last());
        QVERIFY(z.fp.speech->said.last().saidAt >= 0);
        error = player.playTo(8); // the button panel, and into the building
        QVERIFY2(error.isEmpty(), qPrintable(error));
        z.fp.clock->advance(1);
        QCOMPARE(tasks().size(), 2);
    }

    // F5 says the open box again, and after it is closed the last message;
    // the newspaper's own button says the page again. With reading aloud off
    // the key is left to the game and the button is not there.
    void heardAgain()
    {
        Zari z;
        QWidget *pageButton = z.game.Form1->findChild<QWidget *>(QStringLiteral("readAgain"));
        QVERIFY(pageButton);
        QVERIFY(!pageButton->isVisible());
        // A key the reader takes stays accepted; one it leaves, the window ignores.
        const auto press = [&](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QKeyEvent key(QEvent::KeyPress, lim::ReadAgainKey, modifiers);
            QApplication::sendEvent(z.game.Form1, &key);
            return key.isAccepted();
        };
        QVERIFY(!press());
        QVERIFY(z.fp.speech->said.isEmpty());

        lim::setReadAloud(*z.fp.settings, true);
        z.game.Form1->hide();
        z.game.Form1->show();
        QVERIFY(pageButton->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(z.game.Form1));
        QTRY_COMPARE(z.fp.speech->said.size(), 1); // the page, as it shows
        QStringList page;
        TForm1::frontPage(*z.game.Animation, &page);
        const QString pageSaid = lim::spokenText(page.join(u'\n'));
        QCOMPARE(z.fp.speech->said.last().text, pageSaid);

        z.fp.messages->whileOpen = [&](const lim::fake::Message &) {
            z.fp.clock->advance(500);
            QVERIFY(press());
            QVERIFY(!press(Qt::ShiftModifier)); // with a modifier held it is some other key
            z.fp.clock->advance(500);
        };
        z.fp.platform.messages->info(QStringLiteral("Закрыто на замок!"));
        const auto &said = z.fp.speech->said;
        const QString box = lim::spokenText(QStringLiteral("Закрыто на замок!"));
        QCOMPARE(said.size(), 3);
        QCOMPARE(said[1].text, box);
        QCOMPARE(said[1].stoppedAt, 500);
        QCOMPARE(said[2].text, box);
        QCOMPARE(said[2].saidAt, 500);
        QCOMPARE(said[2].stoppedAt, 1000); // closing the box silences it again

        QVERIFY(press());
        QCOMPARE(said.last().text, box);
        QTest::mouseClick(static_cast<QAbstractButton *>(pageButton), Qt::LeftButton);
        QCOMPARE(said.last().text, pageSaid);
        QCOMPARE(said.size(), 5);
    }

    // Pointed at for a moment, an action icon, a case's item, a menu item and
    // the status bar say their names; a name never cuts a message short.
    void namesWhenPointedAt()
    {
        Zari z;
        lim::setReadAloud(*z.fp.settings, true);
        TSceneWindow &lake = *z.game.scenes.front();
        const auto point = [&](QWidget *w, QPoint at) {
            QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
            QApplication::sendEvent(w, &e);
            return z.fp.speech->said.isEmpty() ? QString() : z.fp.speech->said.last().text;
        };
        lim::readAloud(z.fp.platform, QStringLiteral("Длинное сообщение"));
        point(lake.Panel1->Look, {20, 20});
        QCOMPARE(z.fp.speech->said.size(), 1);
        lim::stopReading(z.fp.platform);

        QCOMPARE(point(lake.Panel1->Look, {20, 20}), lim::spokenText(QStringLiteral("Осмотр")));
        QCOMPARE(point(lake.Panel1->Use, {20, 20}), lim::spokenText(QStringLiteral("Кейс")));
        // A name cuts a name short.
        QCOMPARE(z.fp.speech->said[z.fp.speech->said.size() - 2].stoppedAt, 0);

        auto &items = *dynamic_cast<TChumodan *>(z.game.Chumodan)->canvas();
        QCOMPARE(point(&items, items[QStringLiteral("PicTablets")].center()), lim::spokenText(QStringLiteral("снотворное")));

        QMenu *help = nullptr;
        for (QMenu *m : lake.menuBar()->findChildren<QMenu *>())
            if (m->title() == QStringLiteral("Справка")) help = m;
        help->adjustSize();
        QCOMPARE(point(help, help->actionGeometry(help->actions().first()).center()), lim::spokenText(QStringLiteral("Помощь")));

        QCOMPARE(point(lake.StatusBar1, lake.StatusBar1->panelRect(2).center()), lim::spokenText(QStringLiteral("найди 3 части карты")));

        // As a player points: the pointer rests on the case's item, which has no tool tip.
        TChumodan &open = *dynamic_cast<TChumodan *>(z.game.Chumodan);
        z.game.Form1->hide(); // the page would be read as it paints
        open.show();
        QApplication::setActiveWindow(&open);
        QVERIFY(QTest::qWaitForWindowActive(&open));
        items[QStringLiteral("picShovel")].show();
        QTest::mouseMove(&items, items[QStringLiteral("picShovel")].center());
        QTRY_COMPARE_WITH_TIMEOUT(z.fp.speech->said.last().text, lim::spokenText(QStringLiteral("лопата")), 3000);
        open.hide();
    }

    // The help window and the exit question are read as the game opens them,
    // whatever the music and sounds switches say, and their closing silences them.
    void windowsReadAsTheyOpen_data()
    {
        QTest::addColumn<int>("switches");
        QTest::newRow("music and sounds on") << 1;
        QTest::newRow("music and sounds off") << 0;
    }
    void windowsReadAsTheyOpen()
    {
        QFETCH(int, switches);
        Zari z;
        Player player(z);
        QString error = player.playTo(2);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        z.state().MusicOn = z.state().SoundOn = switches == 1;
        lim::setReadAloud(*z.fp.settings, true);
        z.answer = [&](QDialog &) {
            z.fp.clock->advance(300);
            return int(QDialog::Rejected);
        };
        const qsizetype before = z.fp.speech->said.size();
        z.game.scenes.front()->N2Click();
        z.game.scenes.front()->close();
        const auto &said = z.fp.speech->said;
        QCOMPARE(said.size(), before + 2);
        const QString help = said[before].text;
        QCOMPARE(help, lim::spokenText(lim::shownText(*z.game.helper)));
        QVERIFY2(help.contains(QStringLiteral("незаурядным работником милиции")), qPrintable(help));
        QVERIFY(!help.contains(QStringLiteral("---")));
        QCOMPARE(said[before].stoppedAt, said[before].saidAt + 300);
        QCOMPARE(said.last().text, lim::spokenText(QStringLiteral("Ты временно закрываешь дело?")));
        QCOMPARE(said.last().stoppedAt, said.last().saidAt + 300);
    }

    // A real box: the speaker button in its free corner while reading aloud
    // is on, saying the box again without closing it; none while it is off.
    void theRealBoxButton()
    {
        lim::fake::FakePlatform fp;
        fp.platform.messages = std::move(lim::makeRealServices({})->messages);
        lim::speakMessages(fp.platform);
        bool seen = false;
        // Each box is closed whatever its checks find, or the test would wait for ever.
        const auto inTheBox = [](std::function<void(QMessageBox &)> check) {
            QTimer::singleShot(0, [check] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                const auto close = qScopeGuard([box] {
                    if (box) box->accept();
                });
                QVERIFY(box);
                check(*box);
            });
        };
        inTheBox([&](QMessageBox &box) {
            QVERIFY(!box.findChild<QWidget *>(QStringLiteral("readAgain")));
            seen = true;
        });
        fp.platform.messages->info(QStringLiteral("Закрыто на замок!"));
        QVERIFY(seen);

        lim::setReadAloud(*fp.settings, true);
        seen = false;
        inTheBox([&](QMessageBox &box) {
            auto *button = box.findChild<QAbstractButton *>(QStringLiteral("readAgain"));
            QVERIFY(button && button->isVisible());
            // In the bottom-left corner, clear of the box's own button.
            QVERIFY(button->geometry().bottom() < box.height());
            QVERIFY(!button->geometry().intersects(box.button(QMessageBox::Ok)->geometry()));
            button->click();
            QVERIFY(box.isVisible());
            seen = true;
        });
        fp.platform.messages->info(QStringLiteral("Закрыто на замок!"));
        QVERIFY(seen);
        QCOMPARE(fp.speech->texts(), QStringList(2, lim::spokenText(QStringLiteral("Закрыто на замок!"))));
        QVERIFY(!fp.speech->speaking());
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
