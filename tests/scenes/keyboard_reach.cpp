// Every window of the program by keyboard: each button a player can see on
// it is in the tab order, or the arrows go to it (ButtonKeys). One row per
// window the program has made by the time it is up.

#include "windows/ButtonKeys.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QtTest>

#if defined(LIMBASTO_TEST_ZARI)
#include "ZariFixture.h"
using Fixture = ep1test::Zari;
#elif defined(LIMBASTO_TEST_ZELVO)
#include "ZelvoFixture.h"
using Fixture = Zelvo;
#elif defined(LIMBASTO_TEST_TRINDLE)
#include "TrindleFixture.h"
using Fixture = ep3test::Ep3;
#else
#error "built for one program: LIMBASTO_TEST_ZARI, LIMBASTO_TEST_ZELVO or LIMBASTO_TEST_TRINDLE"
#endif

class KeyboardReachTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Fixture> m_game;

    static QList<QWidget *> windows()
    {
        QList<QWidget *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!w->objectName().isEmpty() && !w->findChildren<QAbstractButton *>().isEmpty()) out << w;
        return out;
    }

private slots:
    void initTestCase() { m_game = std::make_unique<Fixture>(); }
    void cleanupTestCase() { m_game.reset(); }

    void everyButtonByKeyboard_data()
    {
        QTest::addColumn<QWidget *>("window");
        for (QWidget *w : windows()) QTest::newRow(qPrintable(w->objectName())) << w;
        QVERIFY(!windows().isEmpty());
    }
    void everyButtonByKeyboard()
    {
        QFETCH(QWidget *, window);
        const auto *arrows = window->findChild<lim::ButtonKeys *>();
        QStringList unreachable;
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            // Hidden until asked for (the developers' cheats) or shown by the game later: as it stands.
            if (!b->isVisibleTo(window) || b->window() != window) continue;
            // The menu bar's own overflow button: the menu bar's keys reach what it holds.
            if (qobject_cast<QMenuBar *>(b->parentWidget())) continue;
            if (b->focusPolicy() & Qt::TabFocus) continue;
            if (arrows && arrows->reaches(b)) continue;
            unreachable << QStringLiteral("%1 \"%2\"").arg(b->objectName(), b->text());
        }
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(KeyboardReachTest)
#include "keyboard_reach.moc"
