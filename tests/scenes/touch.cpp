// The touch screen on the scenes of both scene episodes, through Qt's own
// touch events: a tap is the left click, a finger held the right one (the
// next action), two fingers the case; a press too short to be held is a tap.

#include "SceneEpisode.h"

#include "scene/ActionPanel.h"
#include "windows/TouchPlay.h"

#include <QDialog>
#include <QPointingDevice>
#include <QtTest>

using E = Episode;

namespace {

#if defined(LIMBASTO_TEST_ZARI)
QWidget &sceneOf(E::Fixture &z)
{
    return *z.front().canvas;
}
QWidget &lookIcon(E::Fixture &z) { return *z.front().Panel1->Look; }
#else
QWidget &sceneOf(E::Fixture &z)
{
    return z.front();
}
QWidget &lookIcon(E::Fixture &z) { return *z.game.MainForm->Look; }
#endif

// The windows that show while a gesture is played.
struct Shown : QObject {
    Shown() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && qobject_cast<QDialog *>(o)) names << QString::fromLatin1(o->metaObject()->className());
        return false;
    }
    QStringList names;
};

// A spot of the sky: a left click in walk mode has the hero refuse to go up
// there, a right one steps the action.
const QPoint Sky(250, 20);

} // namespace

class TouchTest : public QObject {
    Q_OBJECT

private slots:
    void gestures_data()
    {
        QTest::addColumn<int>("fingers");
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("onIcon"); // on the look icon, else on the scene
        QTest::addColumn<int>("mode");    // the action afterwards
        QTest::addColumn<bool>("caseOpens");
        QTest::addColumn<QString>("says"); // what the sky answers a click there
        const QString walkUp = QStringLiteral("А не рано еще на небо отправляться? Молодой, вроде");
        // A tap on the icon chooses it, as a click does.
        QTest::newRow("tap on look") << 1 << 0 << true << int(lim::ModeLook) << false << QString();
        // Held: the right click's next action, once, and no left click after it when let go.
        QTest::newRow("held on the scene") << 1 << lim::TouchPlay::LongPressMs << false << lim::nextActionMode(lim::ModeWalk) << false << QString();
        QTest::newRow("held twice as long") << 1 << 2 * lim::TouchPlay::LongPressMs << false << lim::nextActionMode(lim::ModeWalk) << false << QString();
        // Let go just before: a tap on the scene, walk stays.
        QTest::newRow("nearly held") << 1 << lim::TouchPlay::LongPressMs - 50 << false << int(lim::ModeWalk) << false << walkUp;
        // A held icon does not choose it: the right click there is no choice.
        QTest::newRow("held on look") << 1 << lim::TouchPlay::LongPressMs << true << int(lim::ModeWalk) << false << QString();
        // The case opens with its take in the hand, as its icon opens it.
        QTest::newRow("two fingers") << 2 << 0 << false << int(lim::ModeTake) << true << QString();
        // Two fingers held are not a right click.
        QTest::newRow("two fingers held") << 2 << lim::TouchPlay::LongPressMs << false << int(lim::ModeTake) << true << QString();
    }
    void gestures()
    {
        QFETCH(int, fingers);
        QFETCH(int, heldMs);
        QFETCH(bool, onIcon);
        QFETCH(int, mode);
        QFETCH(bool, caseOpens);
        QFETCH(QString, says);
        auto z = E::newGame();
        QCOMPARE(int(z->state().CursorMode), int(lim::ModeWalk));
        QWidget &w = onIcon ? lookIcon(*z) : sceneOf(*z);
        const QPoint at = onIcon ? w.rect().center() : Sky;
        QPointingDevice *screen = QTest::createTouchDevice();
        Shown shown;
        const int said = z->fp.messages->shown.size();

        QTest::touchEvent(&w, screen).press(0, at);
        if (fingers > 1) QTest::touchEvent(&w, screen).stationary(0).press(1, at + QPoint(30, 0));
        z->fp.clock->advance(heldMs);
        if (fingers > 1) QTest::touchEvent(&w, screen).stationary(0).release(1, at + QPoint(30, 0));
        QTest::touchEvent(&w, screen).release(0, at);
        z->fp.clock->advance(50);

        QCOMPARE(int(z->state().CursorMode), mode);
        QCOMPARE(shown.names.filter(QStringLiteral("Chumodan")).size(), caseOpens ? 1 : 0);
        QCOMPARE(z->fp.messages->texts().mid(said), says.isEmpty() ? QStringList() : QStringList{says});
    }
};

QTEST_MAIN(TouchTest)
#include "touch.moc"
