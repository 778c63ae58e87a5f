#include "speech/SpokenText.h"

#include <QRegularExpression>
#include <QStringList>

namespace lim {

namespace {

// Words the Russian voice of espeak-ng says wrong, and what it is given
// instead. Keys are whole words, matched without regard to case; a capital
// first letter carries over. Mended with plain text, not engine markup, so a
// better voice a family installs reads them right as well.
struct SpokenForm {
    const char *shown;
    const char *spoken;
};

const SpokenForm Table[] = {
    // "е" written for "ё": the voice says "нашэл", "ещЕ", "своЕ".
    {"еще", "ещё"},
    {"ее", "её"},
    {"свое", "своё"},
    {"нашел", "нашёл"},
    {"пришел", "пришёл"},
    {"желтый", "жёлтый"},
    {"тяжелый", "тяжёлый"},
    {"нелегкой", "нелёгкой"},
    {"отвертка", "отвёртка"},
    {"счет", "счёт"},
    {"трех", "трёх"},
    {"четырех", "четырёх"},
    {"понесешь", "понесёшь"},
    {"пройдешь", "пройдёшь"},
    {"попадешь", "попадёшь"},
    {"создаешь", "создаёшь"},
    {"сойдет", "сойдёт"},
    // Compounds it stresses in the wrong half; a hyphen gives each half its own.
    {"теплоотводный", "тепло-отводный"},
    {"теплоотводного", "тепло-отводного"},
    {"теплоотводном", "тепло-отводном"},
    {"бихромата", "би-хромата"},
    // Latin letters, numbers and shortenings it reads as letters or in English.
    {"часть I", "часть первая"},
    {"часть II", "часть вторая"},
    {"часть III", "часть третья"},
    {"часть IV", "часть четвёртая"},
    {"DOG FOOD", "дог фуд"},
    {"Ar", "А эр"},
    {"Fe", "феррум"},
    {"1119-е", "тысяча сто девятнадцатое"},
    {"0.51824765", "ноль целых пять один восемь два четыре семь шесть пять"},
    {"т.к.", "так как"},
    {"англ.", "английского"},
    {"х#я", "фига"},
};

const QString Letters = QStringLiteral("A-Za-zА-Яа-яЁё0-9");

// A word written with a capital (it begins a sentence) is said with one.
QString withCaseOf(const QString &shown, const QString &key, const QString &spoken)
{
    if (key.at(0).isUpper() || !shown.at(0).isUpper()) return spoken;
    return spoken.at(0).toUpper() + spoken.mid(1);
}

struct Mend {
    QRegularExpression word;
    QString key, spoken;
};

// Built once: the table as whole-word patterns.
const QList<Mend> &mends()
{
    static const QList<Mend> list = [] {
        QList<Mend> l;
        for (const SpokenForm &form : Table) {
            const QString key = QString::fromUtf8(form.shown);
            l.append({QRegularExpression(QStringLiteral("(?<![%1])%2(?![%1])").arg(Letters, QRegularExpression::escape(key)),
                                         QRegularExpression::CaseInsensitiveOption),
                      key, QString::fromUtf8(form.spoken)});
        }
        return l;
    }();
    return list;
}

QString mendWords(QString text)
{
    for (const Mend &mend : mends()) {
        for (qsizetype at = 0;;) {
            const QRegularExpressionMatch m = mend.word.match(text, at);
            if (!m.hasMatch()) break;
            const QString replacement = withCaseOf(m.captured(), mend.key, mend.spoken);
            text.replace(m.capturedStart(), m.capturedLength(), replacement);
            at = m.capturedStart() + replacement.size();
        }
    }
    // The game's animal names made with "черве-": the voice would stress
    // "черве" alone (червЕбелка); split, the animal keeps its own stress.
    static const QRegularExpression animals(QStringLiteral("(черве)(?=(бел|дед|крыс|мыш|пс|пёс|птиц))"),
                                            QRegularExpression::CaseInsensitiveOption);
    return text.replace(animals, QStringLiteral("\\1-"));
}

bool isSentenceEnd(QChar c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == u'…';
}

// Words written in capitals are shouted, not shortened: read as words. A
// word without a vowel (КПД) is a shortening that is spelled, and stays.
// Lone capital letters inside a capitals run ("ТАК В ПОГОНЮ") go with it.
QString lowerCapitals(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[А-ЯЁа-яё]+"));
    static const QRegularExpression vowel(QStringLiteral("[АЕЁИОУЫЭЮЯ]"));
    struct Word {
        qsizetype start, length;
        bool capitals;
    };
    QList<Word> words;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured();
        words.append({m.capturedStart(), m.capturedLength(), w == w.toUpper()});
    }
    QString out = text;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const Word &w = words[i];
        if (!w.capitals) continue;
        if (w.length > 1 && !text.mid(w.start, w.length).contains(vowel)) continue;
        if (w.length == 1) {
            const bool before = i > 0 && words[i - 1].capitals && words[i - 1].length > 1;
            const bool after = i + 1 < words.size() && words[i + 1].capitals && words[i + 1].length > 1;
            if (!before && !after) continue;
        }
        QString lower = text.mid(w.start, w.length).toLower();
        // Keep the capital where a sentence begins.
        qsizetype p = w.start - 1;
        while (p >= 0 && (text.at(p).isSpace() || QStringView(u"(\"«-–—").contains(text.at(p)))) --p;
        if (p < 0 || isSentenceEnd(text.at(p)) || text.at(p) == u'\n') lower[0] = lower.at(0).toUpper();
        out.replace(w.start, w.length, lower);
    }
    return out;
}

// One line as it is read: stage words in brackets as an aside set off by
// pauses, ellipses as pauses, a dash between words as a pause, repeated
// marks as one.
QString shapeLine(QString line)
{
    static const QRegularExpression bracket(QStringLiteral("\\(([^()]*)\\)"));
    static const QRegularExpression spacedDash(QStringLiteral("\\s+[-–—]+(\\s+|$)"));
    static const QRegularExpression ellipsisMid(QStringLiteral("(\\.{2,}|…)(?=\\s*[а-яёa-z0-9])"));
    static const QRegularExpression ellipsisEnd(QStringLiteral("([!?]?)(\\.{2,}|…)"));
    static const QRegularExpression question(QStringLiteral("[!?]*\\?[!?]*"));
    static const QRegularExpression marks(QStringLiteral("!!+"));
    static const QRegularExpression spaceBefore(QStringLiteral("\\s+(?=[,.!?:;])"));
    static const QRegularExpression doubled(QStringLiteral("([,.!?:;])(\\s*,)+"));
    static const QRegularExpression spaces(QStringLiteral("\\s{2,}"));

    line.replace(bracket, QStringLiteral(", \\1,"));
    line.replace(spacedDash, QStringLiteral(", "));
    line.replace(ellipsisMid, QStringLiteral(","));
    line.replace(ellipsisEnd, QStringLiteral("\\1."));
    line.replace(QStringLiteral("!."), QStringLiteral("!"));
    line.replace(QStringLiteral("?."), QStringLiteral("?"));
    // "?!" and "!?" ask; "!!!" exclaims once.
    line.replace(question, QStringLiteral("?"));
    line.replace(marks, QStringLiteral("!"));
    line.replace(spaceBefore, QString());
    line.replace(doubled, QStringLiteral("\\1"));
    line.replace(spaces, QStringLiteral(" "));
    line = line.trimmed();
    while (line.startsWith(u',')) line = line.mid(1).trimmed();
    while (line.endsWith(u',')) line.chop(1);
    return line;
}

} // namespace

QString spokenText(const QString &shown)
{
    QString text = shown;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Capitals spaced out for show ("Т Ы  Н А Ш Ё Л"): one space between the
    // letters, two between the words. Read as the words, not letter by letter.
    static const QRegularExpression spacedOut(QStringLiteral("(?<!\\S)[А-ЯЁA-Z](?:  ?[А-ЯЁA-Z]){3,}(?!\\S)"));
    for (auto m = spacedOut.match(text); m.hasMatch(); m = spacedOut.match(text, m.capturedStart() + 1)) {
        QStringList words = m.captured().split(QStringLiteral("  "));
        for (QString &word : words) word.remove(u' ');
        text.replace(m.capturedStart(), m.capturedLength(), words.join(u' '));
    }
    text = mendWords(lowerCapitals(text));

    static const QRegularExpression dash(QStringLiteral("^\\s*[-–—]+\\s*"));
    QStringList lines;
    for (const QString &raw : text.split(u'\n')) {
        QString line = raw;
        // A line of speech: its dash is not a word, and the line is a sentence
        // of its own.
        const bool speech = dash.match(line).hasMatch();
        if (speech) line.remove(dash);
        line = shapeLine(line);
        if (line.isEmpty()) continue;
        if (speech && !isSentenceEnd(line.back())) line += u'.';
        lines.append(line);
    }
    return lines.join(u'\n');
}

} // namespace lim
