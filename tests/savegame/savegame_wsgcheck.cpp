// The wsgcheck tool: what it prints per file and its exit status.

#include <QProcess>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Runs the built wsgcheck program as a separate process and compares its exit status and printed
// lines with a table. Sample files are written once into a shared temporary folder before the
// first row, and the table refers to them by path. Each run's exit code and two output streams
// come back together in one value; its status stays -1 if the program did not end normally, which
// no row expects.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run wsgcheck(const QStringList &files)
{
    QProcess p;
    p.start(QStringLiteral(WSGCHECK_PATH), files);
    // Ten seconds without an end, a failed start and a crash all give the default result, so the
    // row fails on its status.
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit) return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

QString fixture(const char *name)
{
    return QStringLiteral(LIMBASTO_SAVEGAME_FIXTURES "/") + QLatin1String(name);
}

} // namespace

class TestWsgcheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();

private:
    // Belongs to the whole class, since the files made in initTestCase must still be there when
    // the rows run.
    QTemporaryDir m_dir;
    QString write(const char *name, const QByteArray &bytes);
};

QString TestWsgcheck::write(const char *name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QLatin1String(name));
    QFile file(path);
    // A short write counts as a failure too: a cut sample could be rejected for the wrong reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", name);
    return path;
}

void TestWsgcheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile good(fixture("type2_lab.wsg"));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray type2 = good.readAll();
    // The line break in the pattern ties the match to the end of a line. 186 is one below the
    // lowest Y, 187.
    const QByteArray y186 = QByteArray(type2).replace("207\r\n", "186\r\n");
    write("y186.wsg", y186);
    // Out of range as well: the tag is judged first.
    write("tag.wsg", QByteArray(y186).replace("Type_2", "Type_9"));
    // ESC [2J clears a terminal when printed raw, so the tool must not echo it as it stands.
    write("escape.wsg", QByteArray(type2).replace("ek_Lab", "\x1b[2Jek_Lab"));
    // 65537 bytes, one more than 64 KiB.
    write("big.wsg", QByteArray(64 * 1024 + 1, '1'));
}

void TestWsgcheck::verdicts_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected"); // one fragment of the output per file, in order

    const QString type2 = fixture("type2_lab.wsg");
    const QString type1 = fixture("type1_dog.wsg");
    const QString y186 = m_dir.filePath(QStringLiteral("y186.wsg"));
    const QString tag = m_dir.filePath(QStringLiteral("tag.wsg"));
    const QString big = m_dir.filePath(QStringLiteral("big.wsg"));
    // This file is not written anywhere.
    const QString missing = m_dir.filePath(QStringLiteral("missing.wsg"));

    QTest::newRow("both layouts accepted")
        << QStringList{type2, type1} << 0
        << QStringList{type2 + ": Type_2 accepted", type1 + ": Type_1 accepted"};
    QTest::newRow("one out of range")
        << QStringList{type1, y186} << 1
        << QStringList{type1 + ": Type_1 accepted", y186 + ": Type_2 rejected: line 2 (Y): 186 is outside 187..231"};
    QTest::newRow("unknown tag") << QStringList{tag} << 1 << QStringList{tag + ": rejected: line 23"};
    const QString escape = m_dir.filePath(QStringLiteral("escape.wsg"));
    QTest::newRow("control characters spelled out")
        << QStringList{escape} << 1 << QStringList{escape + ": Type_2 rejected: line 0 (screen): \"\\x1b[2Jek_Lab\" is not"};
    QTest::newRow("too large") << QStringList{big} << 1 << QStringList{big + ": rejected: larger than"};
    // The statuses are 0 for all accepted, 1 for a rejection and 2 for an unreadable file. Here
    // all three cases meet and 2 wins, and the file after the missing one is still judged.
    QTest::newRow("unreadable wins") << QStringList{y186, missing, type2} << 2
                                     << QStringList{y186 + ": Type_2 rejected", missing + ": cannot open", type2 + ": Type_2 accepted"};
    QTest::newRow("no files") << QStringList{} << 2 << QStringList{"usage: wsgcheck FILE..."};
}

void TestWsgcheck::verdicts()
{
    QFETCH(QStringList, files);
    QFETCH(int, status);
    QFETCH(QStringList, expected);

    const Run run = wsgcheck(files);
    QCOMPARE(run.status, status);
    // Verdicts go to stdout, unreadable files and usage to stderr: one line per file.
    const QStringList lines = (run.out + run.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An equal count rules out extra lines, which the search below would not notice.
    QCOMPARE(lines.size(), expected.size());
    QVERIFY(!run.out.contains(QChar(0x1b)));
    for (const QString &fragment : expected) {
        // Joining the streams puts stderr last, so a line may stand at another place than its
        // file; it is searched for, not taken by index.
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&](const QString &l) { return l.startsWith(fragment); });
        QVERIFY2(found, qPrintable(fragment + QStringLiteral(" not in:\n") + lines.join(QLatin1Char('\n'))));
    }
}

QTEST_GUILESS_MAIN(TestWsgcheck)
#include "savegame_wsgcheck.moc"
