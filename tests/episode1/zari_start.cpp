// Zari's start: the loader's sixteen steps, the newspaper and its tune, the
// briefing, "За дело !" opening the lake with the music, the start from a
// saved game, and leaving from the newspaper.

#include "ZariFixture.h"

#include "Loader.h"

#include "LoaderLines.h"

#include <QLabel>
#include <QProgressBar>

using namespace ep1;
using namespace ep1test;

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void loaderShowsEachModuleBeforeItsWindowIsMade()
    {
        lim::fake::FakePlatform fp;
        Game game(fp.platform);
        TForm5 loader;
        loader.showNow();

        // Which windows exist each time the loader paints a new module text.
        struct Step {
            QString module;
            int progress;
            QStringList made;
        };
        QList<Step> steps;
        auto made = [&game] {
            QStringList out;
            // clang-format off
            const QList<QPair<const char *, const void *>> windows = {
                {"газета", game.Form1}, {"у озера", game.LakeForm}, {"у каменного здания", game.BuildingForm},
                {"у собачьей будки", game.DogForm}, {"у деревянного здания", game.KipautForm},
                {"выход из программы", game.areyousure}, {"звуковая панель", game.soundpanel},
                {"регулятор скорости", game.velocity}, {"о программе", game.aboutbox}, {"справка", game.helper},
                {"внутри каменного здания", game.InsideForm}, {"диалог", game.Form2.data()},
            };
            // clang-format on
            for (const auto &[name, w] : windows)
                if (w) out << QString::fromUtf8(name);
            return out;
        };
        struct Watch : QObject {
            std::function<void()> onPaint;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint) onPaint();
                return false;
            }
        } watch;
        watch.onPaint = [&] {
            if (steps.isEmpty() || steps.last().module != loader.module()) steps.append({loader.module(), loader.progress(), made()});
        };
        for (QLabel *l : loader.findChildren<QLabel *>()) l->installEventFilter(&watch);

        game.createWindows(&loader);

        // clang-format off
        const QStringList modules = {
            "газета", "у озера", "анимация", "у каменного здания", "у собачьей будки", "у деревянного здания",
            "выход из программы", "загрузка/сохранение", "звуковая панель (самый крупный)", "регулятор скорости",
            "о программе", "справка", "внутри каменного здания", "кодовый замок", "кейс", "диалог",
        };
        // clang-format on
        QStringList shown;
        for (const Step &s : steps)
            if (s.module != QStringLiteral("_")) shown << s.module;
        QCOMPARE(shown, modules);
        // Before each step the windows of the earlier steps, and only they, exist.
        QStringList expected;
        for (const Step &s : steps) {
            if (s.module == QStringLiteral("_")) continue;
            QCOMPARE(s.made, expected);
            QCOMPARE(s.progress, int(modules.indexOf(s.module)));
            const QString made = s.module.startsWith(QStringLiteral("звуковая")) ? QStringLiteral("звуковая панель") : s.module;
            if (!QStringList{"анимация", "загрузка/сохранение", "кодовый замок", "кейс"}.contains(made)) expected << made;
        }
        QCOMPARE(loader.progress(), 16);
        QCOMPARE(loader.findChild<QProgressBar *>()->maximum(), 17);
    }

    void everyLoaderLineFitsItsLabel()
    {
        lim::fake::FakePlatform fp;
        Game game(fp.platform);
        TForm5 loader;
        limtest::LoaderLines lines(loader);
        loader.showNow();
        game.createWindows(&loader);
        QVERIFY(lines.shown.contains("звуковая панель (самый крупный)"));
        QVERIFY2(lines.faults.isEmpty(), qPrintable(lines.faults.join('\n')));
    }

    void newspaperPlaysItsTuneOnceARun()
    {
        Zari z;
        QCOMPARE(z.game.Form1->windowTitle(), QStringLiteral("Сенсация !"));
        QVERIFY(z.game.Form1->isVisible());
        QCOMPARE(z.visibleScenes(), 0);
        z.game.Form1->FormPaint();
        QVERIFY(z.tune().playing);
        QVERIFY(!z.music().playing);
        // A repaint while it plays lets it go on; after its end it stays there.
        z.game.Form1->FormPaint();
        z.tune().finish();
        z.game.Form1->FormPaint();
        z.game.Form1->FormPaint();
        QCOMPARE(z.tune().rewinds, 0);
        QCOMPARE(z.tune().pos, z.tune().len);
        QVERIFY(z.messages().isEmpty());
    }

    void introLeadsThroughTheBriefingToTheLake_data()
    {
        QTest::addColumn<bool>("tunePlaying");
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("while the tune plays") << true << true;
        QTest::newRow("after the tune, sounds off") << false << false;
    }
    void introLeadsThroughTheBriefingToTheLake()
    {
        QFETCH(bool, tunePlaying);
        QFETCH(bool, soundOn);
        Zari z;
        z.game.Form1->FormPaint();
        if (!tunePlaying) z.tune().finish();
        z.state().SoundOn = soundOn;
        z.music().pos = 400; // the music player starts from its beginning

        QWidget *briefing = nullptr;
        QStringList seenBefore;
        bool stillInTheOffice = false;
        z.answer = [&](QDialog &d) {
            briefing = &d;
            seenBefore = z.messages();
            // Esc does not leave the office; only "За дело !" does.
            QTest::keyClick(&d, Qt::Key_Escape);
            d.close();
            if (!d.isVisible()) return int(QDialog::Rejected);
            stillInTheOffice = !z.verno().playing && !z.music().playing;
            static_cast<TForm2 &>(d).Button1->click();
            return int(QDialog::Accepted);
        };
        z.game.Form1->Button1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(z.modals, QStringList{"Form2"});
        QCOMPARE(seenBefore, QStringList{"Ты хватаешь со следовательского стола свежий номер \"Черведомостей\" и быстро бежишь в кабинет начальника милиции червей"});
        QVERIFY(briefing);
        QVERIFY(stillInTheOffice);      // Esc and the close request left it open and silent
        QVERIFY(z.game.Form2.isNull()); // gone for good
        // The success sound whatever the switch says; the tune silenced; the music from its start.
        QCOMPARE(z.verno().plays, 1);
        QVERIFY(z.tuneWhenHidden && !z.tuneWhenHidden->playing);
        QVERIFY(z.music().playing);
        QCOMPARE(z.music().file, QStringLiteral("music\\MusLvl1.mid"));
        QCOMPARE(z.music().pos, 0);
        // The newspaper hidden with its contents released, the lake alone on the screen.
        QVERIFY(!z.game.Form1->isVisible());
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.LakeForm));
        QVERIFY(!z.state().newspaperPending);
        QVERIFY(z.game.Form1->Image1.isNull());
        QVERIFY(z.game.Form1->Button1.isNull());
        QVERIFY(z.game.Form1->Button2.isNull());
        QVERIFY(z.game.Form1->Panel1.isNull());
        QVERIFY(z.game.Form1->Panel2.isNull());
        QVERIFY(!z.game.Form1->MediaPlayer1);
        QCOMPARE(int(z.state().CurrentScreen), int(ScreenLake));
        QCOMPARE(int(z.state().CursorMode), int(ModeWalk));
        QCOMPARE(z.front().pointer(), int(PointerGo));
        QCOMPARE(z.front().worm->rect().topLeft(), QPoint(376, 152));
        // Painting the hidden newspaper again changes nothing.
        z.game.Form1->FormPaint();
        QCOMPARE(z.music().plays, 1);
    }

    void savedGameOnTheCommandLineSkipsTheIntro_data()
    {
        QTest::addColumn<bool>("musicOn");
        QTest::newRow("music on") << true;
        QTest::newRow("music switched off before") << false;
    }
    void savedGameOnTheCommandLineSkipsTheIntro()
    {
        QFETCH(bool, musicOn);
        Zari z;
        z.fp.process->argument = QStringLiteral("/games/Saves/dog.wsg");
        z.state().MusicOn = musicOn;
        // The first paint of the newspaper, after it is done.
        QVERIFY(QTest::qWaitForWindowExposed(z.game.Form1));
        z.game.Form1->repaint();
        QCoreApplication::processEvents();
        QVERIFY(!z.game.Form1->isVisible());
        QVERIFY(z.tuneWhenHidden);
        QCOMPARE(z.tuneWhenHidden->plays, 0);
        // There is no such file here: the game says so and goes on at the lake.
        QCOMPARE(z.messages(), QStringList{lim::wsg::cannotOpenMessage(z.fp.process->argument, "такой папки нет")});
        QVERIFY(z.modals.isEmpty());
        QVERIFY(!z.game.Form1->isVisible());
        QCOMPARE(&z.front(), static_cast<TSceneWindow *>(z.game.LakeForm));
        // The music starts whatever the switch said.
        QVERIFY(z.music().playing);
        QCOMPARE(z.music().plays, 1);
        QVERIFY(!z.state().newspaperPending);
        // Further paints (there are none: the window is hidden) would not start it twice.
        z.game.Form1->FormPaint();
        QCOMPARE(z.music().plays, 1);
    }

    void newspaperNeverClosesWithoutTheQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("&Нет") << false;
        QTest::newRow("&Да") << true;
    }
    void newspaperNeverClosesWithoutTheQuestion()
    {
        QFETCH(bool, yes);
        Zari z;
        z.answer = [yes](QDialog &d) {
            auto &q = static_cast<Tareyousure &>(d);
            (yes ? q.yes : q.BitBtn1)->click();
            return d.result();
        };
        z.game.Form1->Button2->click(); // "<< выход"
        z.game.Form1->close();          // the window's own close
        QCOMPARE(z.modals, (QStringList{"Tareyousure", "Tareyousure"}));
        QVERIFY(z.game.Form1->isVisible());
        QCOMPARE(z.fp.process->quits, yes ? 2 : 0);
    }
};

QTEST_MAIN(StartTest)
#include "zari_start.moc"
