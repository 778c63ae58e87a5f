// The saved-game library: the integer rule, splitting, both layouts' checks,
// the load-button and command-line rules, reading and writing files.

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace lim::wsg;
// Checks the saved-game library with Qt Test, largely by table: a _data slot fills rows, and the
// slot of the same name runs once for each row. Many inputs are made from two fixture games, one
// per layout, by helpers that change, cut or rejoin their lines. Line numbers count from 0, and -1
// stands for an accepted file. Later slots write real files into temporary folders, where some
// saves and loads are made to fail. The metatype declarations let Layout and LoadAction travel as
// table columns; Qt wants them outside any namespace.
Q_DECLARE_METATYPE(lim::wsg::Layout)
Q_DECLARE_METATYPE(lim::wsg::LoadAction)

namespace {

// Returns the bytes as they lie on disk: the file is opened without the Text flag, so CR LF is not
// turned into LF on any platform.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(LIMBASTO_SAVEGAME_FIXTURES "/") + QLatin1String(name));
    // QVERIFY would not compile here, because it returns without a value. A missing fixture
    // therefore ends the whole run instead of one test.
    if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", name);
    return file.readAll();
}

QByteArray type2() { return fixture("type2_lab.wsg"); }
QByteArray type1() { return fixture("type1_dog.wsg"); }

// Splits without the library's decodeLines, so that the inputs do not depend on the code under
// test. It expects each line to end with CR LF.
QList<QByteArray> splitCrLf(const QByteArray &file)
{
    // "a\r\nb\r\n" splits at LF into "a\r", "b\r" and an empty piece. The empty piece is dropped
    // next, and then the CR is cut from the end of each remaining line.
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast(); // the fixtures end with CR LF
    for (QByteArray &l : lines) l.chop(1);
    return lines;
}

// Puts CR LF after the last line too, so splitting a fixture and joining it again gives back the
// same bytes.
QByteArray joinCrLf(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines) out += l + "\r\n";
    return out;
}

// The file with some lines replaced (lines past the end are added).
QByteArray edited(const QByteArray &file, std::initializer_list<std::pair<int, QByteArray>> changes)
{
    // The changes go in by line number, so their order in the list does not matter, unless one
    // line is named twice: then the later text stands.
    QList<QByteArray> lines = splitCrLf(file);
    for (const auto &[line, text] : changes) {
        while (lines.size() <= line) lines.append(QByteArray());
        lines[line] = text;
    }
    return joinCrLf(lines);
}

QByteArray firstLines(const QByteArray &file, int count)
{
    return joinCrLf(splitCrLf(file).mid(0, count));
}

QByteArray withBreak(const QByteArray &file, const QByteArray &lineBreak)
{
    // The replacement works in place on a copy. Each CR LF pair is swapped as a whole, so no stray
    // CR or LF is left beside the new break.
    QByteArray out = file;
    return out.replace("\r\n", lineBreak);
}

} // namespace

// The class has no fields, so no slot leaves state behind in it for the next. Qt finds a table by
// its name: a _data slot must keep the name of its test, or the test runs without rows and QFETCH
// finds nothing.
class TestSaveGame : public QObject {
    Q_OBJECT

private slots:
    void decimalInteger_data();
    void decimalInteger();
    void splitting_data();
    void splitting();
    void flagsAndMissingLines();
    void validation_data();
    void validation();
    void loadButton_data();
    void loadButton();
    void commandLine_data();
    void commandLine();
    void writtenFileIsByteExact();
    void roundTrip_data();
    void roundTrip();
    void episode1WithoutVisibleSceneKeepsDashes();
    void readingBadFiles();
    void failedSaveKeepsOldFile();
    void failureReasons_data();
    void failureReasons();
    void saveReplacesWholeFile();
};

// The value column counts for valid rows alone; the 0 in the others is a filler that the test does
// not compare.
void TestSaveGame::decimalInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    // clang-format off
    QTest::newRow("zero") << "0" << true << 0;
    // Leading zeros do not count towards the range: 22 digits that come to 945 are valid, while
    // ten digits can already be too many.
    QTest::newRow("leading zero") << "01" << true << 1;
    QTest::newRow("many leading zeros") << "0000000000000000000945" << true << 945;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("int max") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the minus sign is applied to a wider type. The cast
    // brings the value back to int, the type the column was declared with.
    QTest::newRow("int min") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("int max + 1") << "2147483648" << false << 0;
    QTest::newRow("int min - 1") << "-2147483649" << false << 0;
    // 4294967297 is 2^32 + 1. A parser that kept just the low 32 bits would read 1 and take the
    // text for a set flag, so overflow has to be noticed, not cut off.
    QTest::newRow("wraps to 1 in 32 bits") << "4294967297" << false << 0;
    QTest::newRow("huge") << "99999999999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("two signs") << "--1" << false << 0;
    QTest::newRow("leading space") << " 1" << false << 0;
    QTest::newRow("trailing space") << "1 " << false << 0;
    QTest::newRow("decimal point") << "1.0" << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("exponent") << "1e2" << false << 0;
    QTest::newRow("trailing letter") << "187abc" << false << 0;
    // Unicode calls both of these characters digits, and each has the value 1. A parser built on
    // QChar::isDigit would let them through; the rule takes ASCII digits.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0661)) << false << 0;
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF11)) << false << 0;
    // The literal is split so that "\0" and "2" do not merge into the octal escape \02. The length
    // 3 is given because a conversion without it would stop at the NUL.
    QTest::newRow("nul inside") << QString::fromLatin1("1\0" "2", 3) << false << 0;
    // clang-format on
}

void TestSaveGame::decimalInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const auto parsed = parseDecimalInteger(text);
    // has_value is compared first: reading the value of an empty optional would be undefined.
    QCOMPARE(parsed.has_value(), valid);
    if (valid) QCOMPARE(*parsed, value);
}

// The rule behind the rows: CR LF, a lone LF and a lone CR each end one line, and a break at the
// end of the file does not open another. An empty file thus has no lines, while a file of one
// break has one empty line.
void TestSaveGame::splitting_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("final break ends the line") << QByteArray("a\r\n") << QStringList{"a"};
    QTest::newRow("empty last line") << QByteArray("a\r\n\r\n") << QStringList{"a", ""};
    QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("lone LF and lone CR") << QByteArray("a\nb\rc\r\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // Read from the left, the first CR is followed by another CR and so stands alone; the second
    // forms a pair with the LF. That makes two breaks with an empty line between them.
    QTest::newRow("CR CR LF is two breaks") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("trailing CR") << QByteArray("a\r") << QStringList{"a"};
    // Windows-1251 has one byte per character: EB E0 EA E5 are four Cyrillic letters, and A8 is Ё,
    // which lies outside the main run of the alphabet.
    QTest::newRow("windows-1251 text") << QByteArray("\xEB\xE0\xEA\xE5\r\n\xA8") << QStringList{QStringLiteral("лаке"), QStringLiteral("Ё")};
}

void TestSaveGame::splitting()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(decodeLines(bytes).all(), lines);
}

void TestSaveGame::flagsAndMissingLines()
{
    const Lines lines(QStringList{"1", "01", "+1", " 1", "1 ", "", "true", "0"});
    QVERIFY(lines.flag(0));
    for (int i = 1; i < lines.count(); ++i) QVERIFY2(!lines.flag(i), qPrintable(lines.text(i)));

    QCOMPARE(lines.number(1), std::optional<qint32>(1)); // passes the checks, reads as false
    QCOMPARE(lines.text(8), QString());
    QCOMPARE(lines.text(-1), QString());
    QVERIFY(!lines.flag(100));
    QVERIFY(!lines.number(100));
}

// Each range is tried at both ends, with the last good value and the first bad one. For Type_2 the
// X line takes 10 to 348, so 9 and 349 must fail. The number in the last column names the line
// that the verdict must blame, which also pins the order of the checks.
void TestSaveGame::validation_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("failingLine"); // -1: accepted

    const auto T2 = Layout::Type2;
    const auto T1 = Layout::Type1;

    QTest::newRow("2: saved file") << T2 << type2() << -1;
    // The keys come from the library's own list, so a screen added there gets its row here without
    // a change to this table.
    for (const char *key : ScreenKeys)
        QTest::addRow("2: screen %s", key) << T2 << edited(type2(), {{0, key}}) << -1;
    QTest::newRow("2: X 9") << T2 << edited(type2(), {{1, "9"}}) << 1;
    QTest::newRow("2: X 10") << T2 << edited(type2(), {{1, "10"}}) << -1;
    QTest::newRow("2: X 348") << T2 << edited(type2(), {{1, "348"}}) << -1;
    QTest::newRow("2: X 349") << T2 << edited(type2(), {{1, "349"}}) << 1;
    QTest::newRow("2: Y 186") << T2 << edited(type2(), {{2, "186"}}) << 2;
    QTest::newRow("2: Y 187") << T2 << edited(type2(), {{2, "187"}}) << -1;
    QTest::newRow("2: Y 231") << T2 << edited(type2(), {{2, "231"}}) << -1;
    QTest::newRow("2: Y 232") << T2 << edited(type2(), {{2, "232"}}) << 2;
    QTest::newRow("2: speed 0") << T2 << edited(type2(), {{3, "0"}}) << -1;
    QTest::newRow("2: speed 100") << T2 << edited(type2(), {{3, "100"}}) << -1;
    QTest::newRow("2: speed 945") << T2 << edited(type2(), {{3, "945"}}) << -1;
    QTest::newRow("2: speed 946") << T2 << edited(type2(), {{3, "946"}}) << 3;
    QTest::newRow("2: speed -1") << T2 << edited(type2(), {{3, "-1"}}) << 3;
    QTest::newRow("2: cooler 0") << T2 << edited(type2(), {{36, "0"}}) << 36;
    QTest::newRow("2: cooler 10") << T2 << edited(type2(), {{36, "10"}}) << 36;
    for (const char *cooler : {"1", "3", "5", "6", "7", "9"})
        QTest::addRow("2: cooler %s", cooler) << T2 << edited(type2(), {{36, cooler}}) << -1;
    // A flag line is checked as an integer from 0 to 1, not as text. "01" and "+1" pass here,
    // although flag() reads both as false.
    QTest::newRow("2: flag 01") << T2 << edited(type2(), {{4, "01"}}) << -1;
    QTest::newRow("2: flag +1") << T2 << edited(type2(), {{52, "+1"}}) << -1;
    QTest::newRow("2: flag 2") << T2 << edited(type2(), {{52, "2"}}) << 52;
    QTest::newRow("2: flag -1") << T2 << edited(type2(), {{24, "-1"}}) << 24;
    // Cut to 32 bits, 4294967297 would be 1 and pass as a flag; it has to fail as a number
    // instead.
    QTest::newRow("2: flag wraps in 32 bits") << T2 << edited(type2(), {{5, "4294967297"}}) << 5;
    QTest::newRow("2: flag dash") << T2 << edited(type2(), {{40, "-"}}) << 40;
    QTest::newRow("2: flag empty") << T2 << edited(type2(), {{6, ""}}) << 6;
    QTest::newRow("2: line 44 unlike 43") << T2 << edited(type2(), {{43, "0"}, {44, "1"}}) << -1;
    QTest::newRow("2: line 44 out of range") << T2 << edited(type2(), {{44, "3"}}) << 44;
    // The tag has no part in this check. Choosing by the tag is the work of the load-button rule.
    QTest::newRow("2: tag not examined") << T2 << edited(type2(), {{23, "garbage"}}) << -1;
    QTest::newRow("2: lower-case screen") << T2 << edited(type2(), {{0, "ek_lab"}}) << 0;
    QTest::newRow("2: screen with space") << T2 << edited(type2(), {{0, "ek_Lab "}}) << 0;
    QTest::newRow("2: screen of episode 1") << T2 << edited(type2(), {{0, "lake"}}) << 0;
    // The tests run in order: integers first, then the name, then ranges.
    // clang-format off
    QTest::newRow("2: integer test before name test") << T2 << edited(type2(), {{0, "x"}, {30, "x"}}) << 30;
    QTest::newRow("2: name test before range test") << T2 << edited(type2(), {{0, "x"}, {2, "500"}}) << 0;
    QTest::newRow("2: first range failure named") << T2 << edited(type2(), {{36, "0"}, {52, "7"}, {2, "1"}}) << 2;
    QTest::newRow("2: last line missing") << T2 << firstLines(type2(), 52) << 52;
    QTest::newRow("2: trailing lines ignored") << T2 << type2() + "garbage\r\n\xff\xfe\r\n" << -1;
    QTest::newRow("2: LF only") << T2 << withBreak(type2(), "\n") << -1;
    QTest::newRow("2: CR only") << T2 << withBreak(type2(), "\r") << -1;
    // Cuts the last CR LF. The final line still counts without its break, so the file stays
    // complete.
    QTest::newRow("2: no final break") << T2 << type2().chopped(2) << -1;
    QTest::newRow("2: mixed breaks")
        << T2 << QByteArray(type2()).replace("0\r\n1\r\n", "0\n1\r") << -1;
    QByteArray lfCr = type2();
    lfCr.replace(lfCr.indexOf("\r\n"), 2, "\n\r");
    QTest::newRow("2: LF CR adds a line") << T2 << lfCr << 1;
    QTest::newRow("2: empty file") << T2 << QByteArray() << 1;
    QTest::newRow("2: Type_1 file") << T2 << type1() << 24;

    QTest::newRow("1: saved file") << T1 << type1() << -1;
    for (const char *scene : Episode1Scenes)
        QTest::addRow("1: screen %s", scene) << T1 << edited(type1(), {{0, scene}}) << -1;
    QTest::newRow("1: X 39") << T1 << edited(type1(), {{1, "39"}}) << 1;
    QTest::newRow("1: X 40") << T1 << edited(type1(), {{1, "40"}}) << -1;
    QTest::newRow("1: X 408") << T1 << edited(type1(), {{1, "408"}}) << -1;
    QTest::newRow("1: X 409") << T1 << edited(type1(), {{1, "409"}}) << 1;
    QTest::newRow("1: Y 151") << T1 << edited(type1(), {{2, "151"}}) << 2;
    QTest::newRow("1: Y 152") << T1 << edited(type1(), {{2, "152"}}) << -1;
    QTest::newRow("1: Y 224") << T1 << edited(type1(), {{2, "224"}}) << -1;
    QTest::newRow("1: Y 225") << T1 << edited(type1(), {{2, "225"}}) << 2;
    QTest::newRow("1: speed 100") << T1 << edited(type1(), {{3, "100"}}) << -1;
    QTest::newRow("1: speed 946") << T1 << edited(type1(), {{3, "946"}}) << 3;
    QTest::newRow("1: flag 2") << T1 << edited(type1(), {{22, "2"}}) << 22;
    QTest::newRow("1: capitalised scene") << T1 << edited(type1(), {{0, "Lake"}}) << 0;
    QTest::newRow("1: Episode 2 screen") << T1 << edited(type1(), {{0, "ek_Sea"}}) << 0;
    QTest::newRow("1: saved without a scene") << T1 << edited(type1(), {{1, "-"}, {2, "-"}}) << 1;
    QTest::newRow("1: trailing lines ignored") << T1 << type1() + "x\r\n" << -1;
    QTest::newRow("1: last flag missing") << T1 << firstLines(type1(), 22) << 22;
    QTest::newRow("1: empty file") << T1 << QByteArray() << 1;
    QTest::newRow("1: Type_2 file") << T1 << type2() << 0;
    // clang-format on
}

void TestSaveGame::validation()
{
    QFETCH(Layout, layout);
    QFETCH(QByteArray, file);
    QFETCH(int, failingLine);

    const Verdict verdict = validate(layout, decodeLines(file));
    // Acceptance is checked before the line number, so that a failure prints the library's own
    // reason.
    QVERIFY2(verdict.accepted == (failingLine < 0), qPrintable(verdict.reason));
    QCOMPARE(verdict.line, failingLine);
    QCOMPARE(verdict.reason.isEmpty(), verdict.accepted);
    // The checker's Russian says the same of the same line.
    QCOMPARE(verdict.reasonIn(lim::Language::Russian).isEmpty(), verdict.accepted);
    if (!verdict.accepted) {
        const QString line = QString::number(failingLine);
        QVERIFY2(verdict.reasonIn(lim::Language::English).startsWith(QStringLiteral("line ") + line + QLatin1Char(' ')),
                 qPrintable(verdict.reason));
        const QString russian = verdict.reasonIn(lim::Language::Russian);
        // Russian has two openings, one for a line with a bad value and one for a line that is not
        // there at all; the table does not say which is due, so either will do.
        QVERIFY2(russian.startsWith(QStringLiteral("строка ") + line + QLatin1Char(' '))
                     || russian.startsWith(QStringLiteral("нет строки ") + line + QLatin1Char(' ')),
                 qPrintable(russian));
    }
}

void TestSaveGame::loadButton_data()
{
    QTest::addColumn<Layout>("own");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<LoadAction>("action");

    const auto T2 = Layout::Type2;
    const auto T1 = Layout::Type1;
    // Damaged in two places, yet the tag is whole. The same bytes are rejected by Episode 1 and
    // handed over by Episode 2.
    const QByteArray damaged1 = edited(type1(), {{2, "9999"}, {0, "nowhere"}});
    const QByteArray damaged2 = edited(type2(), {{36, "0"}});

    QTest::newRow("2: own file") << T2 << type2() << LoadAction::Restore;
    QTest::newRow("2: own file damaged") << T2 << damaged2 << LoadAction::Reject;
    QTest::newRow("2: Type_1 file") << T2 << type1() << LoadAction::HandOver;
    QTest::newRow("2: damaged Type_1 file is passed on") << T2 << damaged1 << LoadAction::HandOver;
    // All the rest of this file is a good Type_2 game, which shows that the tag outweighs the
    // body.
    QTest::newRow("2: Type_1 tag on a Type_2 body") << T2 << edited(type2(), {{23, "Type_1"}}) << LoadAction::HandOver;
    QTest::newRow("2: lower-case tag") << T2 << edited(type2(), {{23, "type_2"}}) << LoadAction::Reject;
    QTest::newRow("2: tag with space") << T2 << edited(type2(), {{23, "Type_2 "}}) << LoadAction::Reject;
    QTest::newRow("2: other tag") << T2 << edited(type2(), {{23, "Type_3"}}) << LoadAction::Reject;
    QTest::newRow("2: empty file") << T2 << QByteArray() << LoadAction::Reject;

    QTest::newRow("1: own file") << T1 << type1() << LoadAction::Restore;
    QTest::newRow("1: own file damaged") << T1 << damaged1 << LoadAction::Reject;
    QTest::newRow("1: Type_2 file") << T1 << type2() << LoadAction::HandOver;
    QTest::newRow("1: damaged Type_2 file is passed on") << T1 << damaged2 << LoadAction::HandOver;
    QTest::newRow("1: missing tag") << T1 << firstLines(type1(), 23) << LoadAction::Reject;
    QTest::newRow("1: empty file") << T1 << QByteArray() << LoadAction::Reject;
}

void TestSaveGame::loadButton()
{
    QFETCH(Layout, own);
    QFETCH(QByteArray, file);
    QFETCH(LoadAction, action);

    const LoadDecision decision = loadButtonRule(own, decodeLines(file));
    QCOMPARE(decision.action, action);
    // A rejected file must come with a reason, also when the tag was at fault and not a value.
    if (action == LoadAction::Reject) QVERIFY(!decision.verdict.reason.isEmpty());
}

// Here the tag is not consulted, so nothing is handed over: a file is measured against the
// program's own layout and passes or fails. The other episode's file fails at the same line as in
// the validation table.
void TestSaveGame::commandLine_data()
{
    QTest::addColumn<Layout>("own");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("failingLine");

    QTest::newRow("2: own file") << Layout::Type2 << type2() << -1;
    QTest::newRow("2: own file, tag not looked at") << Layout::Type2 << edited(type2(), {{23, "Type_1"}}) << -1;
    QTest::newRow("2: Type_1 file fails at line 24") << Layout::Type2 << type1() << 24;
    QTest::newRow("1: own file") << Layout::Type1 << type1() << -1;
    QTest::newRow("1: own file, tag not looked at") << Layout::Type1 << edited(type1(), {{23, "-"}}) << -1;
    QTest::newRow("1: Type_2 file fails the name test") << Layout::Type1 << type2() << 0;
}

void TestSaveGame::commandLine()
{
    QFETCH(Layout, own);
    QFETCH(QByteArray, file);
    QFETCH(int, failingLine);

    const Verdict verdict = commandLineRule(own, decodeLines(file));
    QCOMPARE(verdict.accepted, failingLine < 0);
    QCOMPARE(verdict.line, failingLine);
}

// A buffer filled from a saved file's values writes that file back byte for byte.
void TestSaveGame::writtenFileIsByteExact()
{
    for (const auto &[layout, file] : {std::pair{Layout::Type2, type2()}, std::pair{Layout::Type1, type1()}}) {
        const Lines read = decodeLines(file);
        // The blank buffer already has its full number of lines and its tag; the loop fills in the
        // rest.
        Lines buffer = Lines::blank(layout);
        for (const LineInfo &l : layoutInfo(layout).lines) {
            switch (l.kind) {
            case LineKind::SceneName: buffer.setText(l.line, read.text(l.line)); break;
            // The dereference relies on the fixture holding an integer on each Number line. With a
            // broken fixture it would be undefined.
            case LineKind::Number: buffer.setNumber(l.line, *read.number(l.line)); break;
            case LineKind::Flag: buffer.setFlag(l.line, read.flag(l.line)); break;
            case LineKind::Tag: break; // the blank buffer carries it
            }
        }
        const QByteArray written = encodeLines(buffer);
        QCOMPARE(written, file);
        const int lineCount = layoutInfo(layout).lineCount;
        // If pairs, CRs and LFs all come to the same count, each CR has its LF and no lone break
        // is hidden in the file.
        QCOMPARE(written.count("\r\n"), lineCount);
        QCOMPARE(written.count('\r'), lineCount);
        QCOMPARE(written.count('\n'), lineCount);
        QVERIFY(written.endsWith("\r\n"));
    }
}

void TestSaveGame::roundTrip_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::newRow("Type_2") << Layout::Type2;
    QTest::newRow("Type_1") << Layout::Type1;
}

// Every value a program can put into a buffer comes back from disk unchanged.
void TestSaveGame::roundTrip()
{
    QFETCH(Layout, layout);
    const LayoutInfo &info = layoutInfo(layout);
    Lines buffer = Lines::blank(layout);
    buffer.setText(0, QString::fromLatin1(info.sceneNames.back()));
    for (const LineInfo &l : info.lines) {
        // The largest allowed value also takes the most digits, and it must pass validate after
        // the trip through the disk.
        if (l.kind == LineKind::Number) buffer.setNumber(l.line, l.max);
        // Sets every third line, such as 6 and 9, and clears those between, so a flag that slipped
        // to the next line would show.
        if (l.kind == LineKind::Flag) buffer.setFlag(l.line, l.line % 3 == 0);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.wsg"));
    QString error;
    QVERIFY2(writeFile(path, buffer, &error), qPrintable(error));

    const ReadResult read = readFile(path);
    QCOMPARE(read.status, ReadStatus::Read);
    QCOMPARE(read.lines, buffer);
    QCOMPARE(read.lines.count(), info.lineCount);
    QVERIFY(validate(layout, read.lines).accepted);
    QCOMPARE(loadButtonRule(layout, read.lines).action, LoadAction::Restore);
    for (const LineInfo &l : info.lines)
        if (l.kind == LineKind::Flag) QCOMPARE(read.lines.flag(l.line), l.line % 3 == 0);
    // The size on disk must be that of the encoded text, so nothing was added or translated on the
    // way.
    QCOMPARE(QFileInfo(path).size(), encodeLines(buffer).size());
}

// With no scene window shown Episode 1 leaves the hero's position as written by
// the blank buffer; such a file cannot be loaded again.
void TestSaveGame::episode1WithoutVisibleSceneKeepsDashes()
{
    Lines buffer = Lines::blank(Layout::Type1);
    buffer.setText(0, QStringLiteral("lake"));
    buffer.setNumber(3, 600);
    for (int line = 4; line <= 22; ++line) buffer.setFlag(line, false);

    const QByteArray bytes = encodeLines(buffer);
    QVERIFY(bytes.startsWith("lake\r\n-\r\n-\r\n600\r\n0\r\n"));
    QVERIFY(bytes.endsWith("0\r\nType_1\r\n"));
    QCOMPARE(validate(Layout::Type1, decodeLines(bytes)).line, 1);
}

void TestSaveGame::readingBadFiles()
{
    QTemporaryDir dir;

    const ReadResult missing = readFile(dir.filePath(QStringLiteral("nothing.wsg")));
    QCOMPARE(missing.status, ReadStatus::CannotOpen);
    QVERIFY(!missing.error.isEmpty());

    // The folder exists, so this differs from the missing file above, yet it has to end in the
    // same status.
    const ReadResult folder = readFile(dir.path());
    QCOMPARE(folder.status, ReadStatus::CannotOpen);

    // A valid game with a tail that makes the file one byte too large.
    QByteArray big = type2();
    // Pads with LF up to exactly MaxFileSize. The padding becomes empty lines after the last
    // checked one, which the check ignores, so the game stays valid at the limit.
    big += QByteArray(MaxFileSize - big.size(), '\n');
    QFile file(dir.filePath(QStringLiteral("big.wsg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(big);
    // The file stays open for one more byte later. Without the flush part of the data could still
    // sit in QFile's buffer, and readFile would see a shorter file.
    file.flush();
    const ReadResult atLimit = readFile(file.fileName());
    QCOMPARE(atLimit.status, ReadStatus::Read);
    QVERIFY(validate(Layout::Type2, atLimit.lines).accepted);
    file.write("\n");
    file.close();
    const ReadResult tooLarge = readFile(file.fileName());
    QCOMPARE(tooLarge.status, ReadStatus::TooLarge);
    // A refused file must hand back no lines, not the part that was read before the limit.
    QCOMPARE(tooLarge.lines.count(), 0);

#ifdef Q_OS_LINUX
    // An endless device reports size 0; the read must stop anyway.
    QCOMPARE(readFile(QStringLiteral("/dev/zero")).status, ReadStatus::TooLarge);
#endif
}

void TestSaveGame::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const Lines game = decodeLines(type2());

    QString error;
    // The player is told why in words, not in the system's English.
    QVERIFY(!writeFile(dir.filePath(QStringLiteral("no/such/folder/game.wsg")), game, &error));
    QCOMPARE(error, QStringLiteral("такой папки нет"));
    // A folder with the name of the save makes it impossible to put a file there, whoever runs the
    // test.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.wsg")));
    QVERIFY(!writeFile(dir.filePath(QStringLiteral("taken.wsg")), game, &error));
    QCOMPARE(error, QStringLiteral("под этим именем уже есть папка"));

#ifdef Q_OS_UNIX
    // A disk that fills up in the middle of a save, also for root: the file
    // size limit makes the write fail after a few bytes.
    const QString path = dir.filePath(QStringLiteral("game.wsg"));
    const QByteArray old = type1();
    {
        // The inner block closes the file before the save is tried, so the old game is on disk in
        // full and the size limit does not touch it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write call fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers the soft limit and leaves the hard one, since a process without privileges may not
    // raise a hard limit again.
    small.rlim_cur = 32;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    error.clear();
    // The result is kept and checked later. A failing QVERIFY returns at once, and would leave the
    // limit in force for the rest of the run.
    const bool written = writeFile(path, game, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QCOMPARE(error, QStringLiteral("на диске не хватает места"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // Besides the old contents, the folder itself must be clean: a half-written temporary file
    // would show up here, even a hidden one. The folder taken.wsg is not listed, as the filter
    // asks for files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.wsg"});
#endif
}

// The common reasons a save or a load fails, told in Russian rather than in
// the system's English.
void TestSaveGame::failureReasons_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("english"); // what the checker says of a load under another locale
    // clang-format off
    QTest::newRow("load: missing file") << false << "missing" << "такого файла нет" << "no such file";
    QTest::newRow("load: missing folder") << false << "missing folder" << "такой папки нет" << "no such folder";
    QTest::newRow("load: a folder") << false << "folder" << "это папка, а не файл" << "it is a folder, not a file";
#ifdef Q_OS_UNIX
    QTest::newRow("load: name too long") << false << "long name" << "слишком длинное имя файла" << "the file name is too long";
    QTest::newRow("load: invalid name") << false << "invalid name" << "в имени файла есть недопустимые знаки"
                                        << "the file name holds characters that are not allowed";
    QTest::newRow("load: not ours to read") << false << "unreadable" << "этот файл нельзя читать" << "this file may not be read";
    QTest::newRow("save: name too long") << true << "long name" << "слишком длинное имя файла" << "";
    QTest::newRow("save: invalid name") << true << "invalid name" << "в имени файла есть недопустимые знаки" << "";
    QTest::newRow("save: folder not ours to write") << true << "read-only folder" << "в эту папку нельзя записывать" << "";
    // clang-format on
#endif
}

void TestSaveGame::failureReasons()
{
    QFETCH(bool, save);
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    QFETCH(QString, english);
    QTemporaryDir dir;
    // Root's own group stays with the process that acts as nobody.
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                        | QFileDevice::ReadOther | QFileDevice::ExeOther;
    // QTemporaryDir gives its folder to the owner alone. Without this, another user would be
    // stopped at the folder and not at the file or subfolder that the row is about.
    QVERIFY(QFile::setPermissions(dir.path(), open));
    QString path = dir.filePath(QStringLiteral("game.wsg"));
    bool otherUser = false;
    // "missing" has no branch: the path then names a file in an existing folder that nobody has
    // made.
    if (setup == "missing folder") {
        path = dir.filePath(QStringLiteral("no/such/game.wsg"));
    } else if (setup == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("game.wsg")));
    } else if (setup == "long name") {
        // With the ending the name has 304 characters, more than the 255 bytes that common Unix
        // file systems allow for one name.
        path = dir.filePath(QString(300, QLatin1Char('a')) + QStringLiteral(".wsg"));
    } else if (setup == "invalid name") {
        // Unix takes a path as text ended by NUL, so a name with a NUL inside cannot be passed on
        // whole.
        path = dir.filePath(QStringLiteral("game") + QChar(0) + QStringLiteral(".wsg"));
    } else if (setup == "unreadable") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(type2());
        file.close();
        // No one is left with the right to read, the owner included, so an ordinary account meets
        // the refusal without a change of user. It comes after the write and the close.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        otherUser = true;
    } else if (setup == "read-only folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        // The folder can still be entered and listed; what is missing is the right to create a
        // file in it.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), open & ~QFileDevice::WriteOwner));
        path = dir.filePath(QStringLiteral("locked/game.wsg"));
        otherUser = true;
    }

    // Read while still ourselves: the checkout may lie where nobody cannot look.
    const auto game = decodeLines(type2());
    QString error;
    QString errorEnglish;
    {
#ifdef Q_OS_UNIX
        // Root reads and writes anything: the call runs as nobody, as a
        // player's own account meets what is not theirs.
        const bool asNobody = otherUser && geteuid() == 0;
        // seteuid changes the effective user and leaves the real one as root, which is what allows
        // the way back.
        if (asNobody && seteuid(65534) != 0) QSKIP("cannot act as another user");
        // Runs at the end of the block, also when a QVERIFY inside returns early, and so before
        // the temporary folder is removed. If root cannot be regained the run ends, as later tests
        // would go on as the wrong user.
        const auto back = qScopeGuard([asNobody] { if (asNobody && seteuid(0) != 0) qFatal("cannot become root again"); });
#else
        Q_UNUSED(otherUser);
#endif
        if (save) {
            QVERIFY(!writeFile(path, game, &error));
        } else {
            const ReadResult read = readFile(path);
            QCOMPARE(read.status, ReadStatus::CannotOpen);
            // Both languages are asked of the same result, so a single failed read has to be
            // enough for either text.
            error = read.errorIn(lim::Language::Russian);
            errorEnglish = read.errorIn(lim::Language::English);
        }
    }
    QCOMPARE(error, reason);
    // For a save errorEnglish was never filled and equals the empty text in the table.
    QCOMPARE(errorEnglish, english);
}

void TestSaveGame::saveReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.wsg"));
    QVERIFY(writeFile(path, decodeLines(type2())));
    // The second game is the shorter one, 24 lines against at least 53. Writing over the old bytes
    // without cutting the file would leave a tail, and the comparison below would find it.
    QVERIFY(writeFile(path, decodeLines(type1())));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), type1());
}

// Makes a main() with a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSaveGame)
#include "savegame.moc"
