// Work a program's first picture does not need: held during the start, done
// in order after the first paint, and done before its window is seen if the
// window comes first.

#include "windows/StartupWork.h"

#include <QLabel>
#include <QtTest>

class TestStartupWork : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { lim::doStartupWork(); }

    void withoutAStartWorkIsDoneAtOnce()
    {
        QWidget w;
        int done = 0;
        lim::afterFirstPaint(w, [&] { ++done; });
        QCOMPARE(done, 1);
    }

    void heldWorkWaitsAndIsDoneInOrderOnce()
    {
        QWidget a, b;
        QStringList done;
        lim::holdStartupWork();
        lim::afterFirstPaint(a, [&] { done << "a1"; });
        lim::afterFirstPaint(b, [&] { done << "b"; });
        lim::afterFirstPaint(a, [&] { done << "a2"; });
        QVERIFY(done.isEmpty());
        lim::doStartupWork();
        QCOMPARE(done, (QStringList{"a1", "b", "a2"}));
        lim::doStartupWork();
        QCOMPARE(done.size(), 3);
        // Held no more: new work is done at once.
        lim::afterFirstPaint(a, [&] { done << "late"; });
        QCOMPARE(done.last(), QStringLiteral("late"));
    }

    // A window shown before the first paint has its work done before it
    // paints, and the children that work makes show with it, but for those
    // it hid; another window's work still waits.
    void aWindowShownFirstIsWholeWhenSeen()
    {
        QWidget shown, other;
        shown.resize(200, 100);
        QLabel *made = nullptr, *hidden = nullptr;
        bool otherDone = false;
        lim::holdStartupWork();
        lim::afterFirstPaint(shown, [&] {
            made = new QLabel(QStringLiteral("made later"), &shown);
            hidden = new QLabel(QStringLiteral("hidden on purpose"), &shown);
            hidden->hide();
        });
        lim::afterFirstPaint(other, [&] { otherDone = true; });
        shown.show();
        QVERIFY(made);
        QVERIFY(made->isVisible());
        QVERIFY(!hidden->isVisible());
        QVERIFY(!otherDone);
        // Shown again, it makes nothing twice.
        shown.hide();
        shown.show();
        QCOMPARE(shown.findChildren<QLabel *>().size(), 2);
        lim::doStartupWork();
        QVERIFY(otherDone);
        QCOMPARE(shown.findChildren<QLabel *>().size(), 2);
    }

    void theWorkOfAWindowGoneIsDropped()
    {
        bool done = false;
        lim::holdStartupWork();
        {
            QWidget gone;
            lim::afterFirstPaint(gone, [&] { done = true; });
        }
        lim::doStartupWork();
        QVERIFY(!done);
    }

    void finishingAWindowDoesOnlyItsWork()
    {
        QWidget a, b;
        QStringList done;
        lim::holdStartupWork();
        lim::afterFirstPaint(a, [&] { done << "a"; });
        lim::afterFirstPaint(b, [&] { done << "b"; });
        lim::finishStartupWork(a);
        QCOMPARE(done, QStringList{"a"});
        lim::doStartupWork();
        QCOMPARE(done, (QStringList{"a", "b"}));
    }
};

QTEST_MAIN(TestStartupWork)
#include "startup_work.moc"
