// The load-button test entry: with LIMBASTO_TEST_LOAD set, the save/load
// dialog opens, its load button is pressed while the dialog is up, and the
// open dialog answers the file once; after that every dialog is the player's
// again, and a program started from here does not inherit the entry.
// LIMBASTO_TEST_SAVE does the same with the save button and a name that the
// save dialog answers in the folder it opens in.

#include "platform/fake/FakePlatform.h"
#include "hooks/TestLoad.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestLoadEntry : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        qunsetenv(lim::TestLoadVariable);
        qunsetenv(lim::TestSaveVariable);
    }

    void pressesLoadOnceWithTheFile()
    {
        lim::fake::FakePlatform fake;
        fake.fileDialogs->openAnswers = {QStringLiteral("/chosen/by/the/player.wsg")};
        qputenv(lim::TestLoadVariable, QByteArrayLiteral("/tmp/Мои игры; it's \"here\"/a.wsg"));

        QDialog dialog;
        auto *load = new QPushButton(QStringLiteral("Загрузить игру"), &dialog);
        QStringList answers;
        bool shownAtPress = false;
        connect(load, &QPushButton::clicked, &dialog, [&] {
            shownAtPress = dialog.isVisible();
            answers << fake.platform.fileDialogs->openFile({});
            answers << fake.platform.fileDialogs->openFile({});
            dialog.accept();
        });
        int opened = 0;
        QVERIFY(lim::armTestLoad(
            fake.platform, &dialog, [&] { ++opened; dialog.exec(); }, load));
        QVERIFY2(!qEnvironmentVariableIsSet(lim::TestLoadVariable), "a program started from here would inherit it");

        // Nothing happens until the program's event loop runs.
        QCOMPARE(opened, 0);
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 5000);
        QCOMPARE(opened, 1);
        QVERIFY(shownAtPress);
        QCOMPARE(answers.at(0), QStringLiteral("/tmp/Мои игры; it's \"here\"/a.wsg"));
        QCOMPARE(answers.at(1), QStringLiteral("/chosen/by/the/player.wsg"));
        QCOMPARE(fake.fileDialogs->asked.size(), 1); // only the second one was a real dialog
    }

    void pressesSaveOnceWithTheNameInItsFolder()
    {
        lim::fake::FakePlatform fake;
        fake.fileDialogs->saveAnswers = {QStringLiteral("/chosen/by/the/player.wsg")};
        qputenv(lim::TestSaveVariable, QByteArrayLiteral("в гостях; it's \"mine\".sg1"));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());

        QDialog dialog;
        auto *load = new QPushButton(QStringLiteral("Загрузить игру"), &dialog);
        auto *save = new QPushButton(QStringLiteral("Сохранить игру"), &dialog);
        save->setObjectName(QStringLiteral("SaveButton"));
        int loads = 0;
        connect(load, &QPushButton::clicked, &dialog, [&] { ++loads; });
        QStringList answers;
        connect(save, &QPushButton::clicked, &dialog, [&] {
            lim::FileDialogSettings saver;
            saver.initialDirectory = folder.path();
            answers << fake.platform.fileDialogs->saveFile(saver);
            answers << fake.platform.fileDialogs->saveFile(saver);
            dialog.accept();
        });
        QVERIFY(lim::armTestLoad(
            fake.platform, &dialog, [&] { dialog.exec(); }, load));
        QVERIFY2(!qEnvironmentVariableIsSet(lim::TestSaveVariable), "a program started from here would inherit it");

        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 2, 5000);
        QCOMPARE(loads, 0);
        QCOMPARE(answers.at(0), QDir(folder.path()).filePath(QStringLiteral("в гостях; it's \"mine\".sg1")));
        QCOMPARE(answers.at(1), QStringLiteral("/chosen/by/the/player.wsg"));
    }

    void offWithoutTheVariable()
    {
        lim::fake::FakePlatform fake;
        QDialog dialog;
        QPushButton load(&dialog);
        int opened = 0;
        QVERIFY(!lim::armTestLoad(
            fake.platform, &dialog, [&] { ++opened; }, &load));
        QTest::qWait(50);
        QCOMPARE(opened, 0);
    }
};

QTEST_MAIN(TestLoadEntry)
#include "chain_load_entry.moc"
