/*
 * A test program with one empty slot, which passes once it starts.
 */
#include "Ep3Harness.h"
class T : public QObject { Q_OBJECT private slots: void none() {} };
QTEST_MAIN(T)
#include "tst_ep3_window.moc"
