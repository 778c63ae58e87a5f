#include "speech/SpokenText.h"

#include <QRegularExpression>
#include <QStringList>

namespace lim {

namespace {

// Words the Russian voice of espeak-ng says wrong, what it is given instead,
// and how it is meant to be heard. Keys are whole words (or a few words),
// matched without regard to case; a capital first letter carries over.
//
// The game speaks only through espeak-ng, so a stress the voice gets wrong is
// given in its own phoneme input, [[...]] (Kirshenbaum letters, ' before the
// stressed vowel, ; after a soft consonant). "heard" says in letters what
// that sounds like, the stressed vowel marked with an acute accent:
// tools/speech/heard.py checks every row against the voice itself.
struct SpokenForm {
    const char *shown;
    const char *spoken;
    const char *heard;
};

// clang-format off
const SpokenForm Table[] = {
    // "е" written for "ё": the voice says "нашэл", "ещЕ", "своЕ".
    {"еще",          "ещё",          "ещё"},
    {"ее",           "её",           "её"},
    {"свое",         "своё",         "своё"},
    {"нашел",        "нашёл",        "нашёл"},
    {"пришел",       "пришёл",       "пришёл"},
    {"желтый",       "жёлтый",       "жёлтый"},
    {"тяжелый",      "тяжёлый",      "тяжёлый"},
    {"нелегкой",     "нелёгкой",     "нелёгкой"},
    {"отвертка",     "отвёртка",     "отвёртка"},
    {"счет",         "счёт",         "счёт"},
    {"трех",         "трёх",         "трёх"},
    {"четырех",      "четырёх",      "четырёх"},
    {"понесешь",     "понесёшь",     "понесёшь"},
    {"пройдешь",     "пройдёшь",     "пройдёшь"},
    {"попадешь",     "попадёшь",     "попадёшь"},
    {"создаешь",     "создаёшь",     "создаёшь"},
    {"сойдет",       "сойдёт",       "сойдёт"},
    {"орешь",        "орёшь",        "орёшь"},
    {"тещей",        "тёщей",        "тёщей"},
    // Stresses the voice puts on the wrong vowel.
    {"на берегу",    "на [[b;Ir;Ig'u]]", "на берегу́"},
    {"к берегу",     "[[g b;'er;Igu]]",  "к бе́регу"},
    {"дерева",       "[[d;'er;Iv@]]",    "де́рева"},
    {"катеру",       "[[k'At;Iru]]",     "ка́теру"},
    {"катера",       "[[k'At;Ir@]]",     "ка́тера"},
    {"озера",        "[['oz;Ir@]]",      "о́зера"},
    {"ордера",       "[['ord;Ir@]]",     "о́рдера"},
    {"перед",        "[[p;'er;It]]",     "пе́ред"},
    {"нарезать",     "[[nVr;'ez@t;]]",   "наре́зать"},
    {"схавает",      "[[sx'av@jIt]]",    "сха́вает"},
    {"к тому",       "[[k tVm'u]]",      "к тому́"},
    // Every "замок" of the game is a lock (the voice says a castle's "зАмке").
    {"замка",        "[[zVmk'a]]",       "замка́"},
    {"замки",        "[[zVmk;'i]]",      "замки́"},
    {"замке",        "[[zVmk;'e]]",      "замке́"},
    {"замку",        "[[zVmk'u]]",       "замку́"},
    // Compounds it stresses in the wrong half; a hyphen gives each half its own.
    {"теплоотводный",   "тепло-отводный",   "тепло-отво́дный"},
    {"теплоотводного",  "тепло-отводного",  "тепло-отво́дного"},
    {"теплоотводном",   "тепло-отводном",   "тепло-отво́дном"},
    {"бихромата",       "би-хромата",       "би-хрома́та"},
    // Latin letters, numbers and shortenings it reads as letters or in English.
    {"часть I",      "часть первая",     "часть пе́рвая"},
    {"часть II",     "часть вторая",     "часть втора́я"},
    {"часть III",    "часть третья",     "часть тре́тья"},
    {"часть IV",     "часть четвёртая",  "часть четвёртая"},
    {"Ar",           "А эр",             "а эр"},
    {"Fe",           "феррум",           "фе́ррум"},
    {"1119-е",       "тысяча сто девятнадцатое", "ты́сяча сто девятна́дцатое"},
    {"0.51824765",   "ноль целых пять один восемь два четыре семь шесть пять",
                     "ноль це́лых пять оди́н во́семь два четы́ре семь шесть пять"},
    {"16.02.2004",   "шестнадцатого февраля две тысячи четвёртого года",
                     "шестна́дцатого февраля́ две ты́сячи четвёртого го́да"},
    {"18.05.2003",   "восемнадцатое мая две тысячи третьего года",
                     "восемна́дцатое ма́я две ты́сячи тре́тьего го́да"},
    {"т.к.",         "так как",          "так как"},
    {"и т. п",       "и [[tVm'u]] подобное", "и тому́ подо́бное"},
    {"т. е.",        "[[tV j'es;t;]]",  "то е́сть"},
    {"англ.",        "английского",      "англи́йского"},
    {"х#я",          "[[f;Ig'a]]",       "фига́"},
    // A face drawn with marks, not a word.
    {";->",          "",                 ""},
};
// clang-format on

const QString Letters = QStringLiteral("A-Za-zА-Яа-яЁё0-9");
const QString Vowels = QStringLiteral("аеёиоуыэюяАЕЁИОУЫЭЮЯ");

bool hasVowel(QStringView word)
{
    for (QChar c : word)
        if (Vowels.contains(c)) return true;
    return false;
}

bool isCyrillicLetter(QChar c)
{
    return (c >= u'А' && c <= u'я') || c == u'ё' || c == u'Ё';
}

// A word written with a capital (it begins a sentence) is said with one.
QString withCaseOf(const QString &shown, const QString &key, const QString &spoken)
{
    if (spoken.isEmpty() || key.at(0).isUpper() || !shown.at(0).isUpper()) return spoken;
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

// The consonants as espeak-ng's phonemes, for a consonant said on its own:
// a stutter, a growl, a preposition the voice would call by its letter name.
struct Consonant {
    char16_t letter;
    const char *phoneme;
    const char *voiceless; // at the end of a phrase
};

// clang-format off
const Consonant Consonants[] = {
    {u'б', "b", "p"}, {u'в', "v", "f"}, {u'г', "g", "k"}, {u'д', "d", "t"}, {u'ж', "Z", "S"},
    {u'з', "z", "s"}, {u'й', "j", "j"}, {u'к', "k", "k"}, {u'л', "l", "l"}, {u'м', "m", "m"},
    {u'н', "n", "n"}, {u'п', "p", "p"}, {u'р', "r", "r"}, {u'с', "s", "s"}, {u'т', "t", "t"},
    {u'ф', "f", "f"}, {u'х', "x", "x"}, {u'ц', "ts", "ts"}, {u'ч', "tS;", "tS;"}, {u'ш', "S", "S"},
    {u'щ', "S;", "S;"},
};
// clang-format on

const Consonant *consonant(QChar c)
{
    const QChar lower = c.toLower();
    for (const Consonant &k : Consonants)
        if (k.letter == lower.unicode()) return &k;
    return nullptr;
}

bool isVoicedObstruent(QChar c)
{
    return QStringView(u"бгджзБГДЖЗ").contains(c);
}

// "п-п-поднимешь", "вру-ч-ч-ную": the lone consonants of a stutter are said as
// sounds, each on its own; what has a vowel stays a word.
QString stutters(const QString &text)
{
    static const QRegularExpression hyphenated(QStringLiteral("(?<![%1])[А-Яа-яЁё]+(?:-[А-Яа-яЁё]+)+(?![%1])").arg(Letters));
    QString out;
    qsizetype done = 0;
    for (auto it = hyphenated.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringList parts = m.captured().split(u'-');
        bool stutter = false;
        for (const QString &p : parts) stutter = stutter || (p.size() == 1 && consonant(p.at(0)));
        if (!stutter) continue;
        QStringList words;
        QStringList sounds;
        for (const QString &p : parts) {
            if (p.size() == 1 && consonant(p.at(0))) {
                sounds << QString::fromLatin1(consonant(p.at(0))->phoneme);
                continue;
            }
            if (!sounds.isEmpty()) words << QStringLiteral("[[%1]]").arg(sounds.join(u' '));
            sounds.clear();
            words << p;
        }
        if (!sounds.isEmpty()) words << QStringLiteral("[[%1]]").arg(sounds.join(u' '));
        out += text.mid(done, m.capturedStart() - done) + words.join(u' ');
        done = m.capturedEnd();
    }
    return out + text.mid(done);
}

// A word without a vowel that is not a shortening in capitals: the voice
// would call its letters by name ("ка двери", "эр-эр-эр"). A lone "к", "ж"
// is said as its sound, joined to the next word as a person says it; "Рррр"
// growls. "в" and "с" the voice knows, unless a phrase breaks off after them
// ("как глист в...").
QString loneConsonants(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("(?<![%1\\[-])[А-Яа-яЁё]+(?![%1\\]-])").arg(Letters));
    QString out;
    qsizetype done = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString w = m.captured();
        if (hasVowel(w)) continue;
        if (w.size() > 1 && w == w.toUpper()) continue; // КПД: spelled, as meant
        bool sounds = true;
        for (QChar c : w) sounds = sounds && consonant(c);
        if (!sounds) continue;
        // "т." with one full stop is a shortening: the table says it in words.
        const qsizetype end = m.capturedEnd();
        if (w.size() == 1 && text.mid(end, 1) == u"." && text.mid(end + 1, 1) != u".") continue;
        // What follows: a voiced consonant voices "к" ("к двери" is "гдвери"),
        // a pause takes the voice off the end ("что ж" is "чтош").
        qsizetype next = m.capturedEnd();
        while (next < text.size() && text.at(next).isSpace()) ++next;
        const bool pause = next >= text.size() || !(text.at(next).isLetter() || text.at(next) == u'['); // [[...]]: a word
        if (!pause && w.size() == 1 && QStringView(u"вВсС").contains(w.at(0))) continue;
        QString phonemes;
        for (qsizetype i = 0; i < w.size(); ++i) {
            const Consonant &k = *consonant(w.at(i));
            const bool last = i + 1 == w.size();
            if (last && w.size() == 1 && k.letter == u'к' && !pause && isVoicedObstruent(text.at(next)))
                phonemes += u'g';
            else phonemes += QString::fromLatin1(last && pause ? k.voiceless : k.phoneme);
        }
        out += text.mid(done, m.capturedStart() - done) + QStringLiteral("[[%1]]").arg(phonemes);
        done = m.capturedEnd();
    }
    return out + text.mid(done);
}

// Words in Latin capitals are labels and signs ("FUEL", "DOG FOOD"): the
// voice would spell a short one letter by letter. Lower, they are read as
// English words. Roman numerals and single letters (the keys S and M) stay.
QString lowerLatinCapitals(QString text)
{
    static const QRegularExpression word(QStringLiteral("(?<![%1])[A-Z]{2,}(?![%1])").arg(Letters));
    static const QRegularExpression roman(QStringLiteral("^[IVX]+$"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (roman.match(m.captured()).hasMatch()) continue;
        text.replace(m.capturedStart(), m.capturedLength(), m.captured().toLower());
    }
    return text;
}

QString mendWords(QString text)
{
    text = lowerLatinCapitals(text);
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
    text.replace(animals, QStringLiteral("\\1-"));
    // "включение/отключение": the voice would say "слэш".
    static const QRegularExpression slash(QStringLiteral("(?<=[А-Яа-яЁё])/(?=[А-Яа-яЁё])"));
    text.replace(slash, QStringLiteral(" или "));
    return loneConsonants(stutters(text));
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
        if (p < 0 || isSentenceEnd(text.at(p))) lower[0] = lower.at(0).toUpper();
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

bool endsWithMark(QStringView line)
{
    while (!line.isEmpty() && QStringView(u"\"»)'").contains(line.back())) line.chop(1);
    return !line.isEmpty() && QStringView(u".,!?…:;").contains(line.back());
}

// Short words that never end a phrase: a line ending with one goes on.
bool leadsOn(const QString &word)
{
    static const QStringList words = QStringLiteral("и а но или в во на с со к ко о об обо от до по за из у для без под "
                                                    "над при про через что чтобы как если когда не ни")
                                         .split(u' ');
    return words.contains(word.toLower());
}

enum class LineEnd {
    Mark,    // it has one, or it plainly goes on into the next line
    Comma,   // a short pause
    Sentence // a line of its own
};

// How a line the game broke by hand ends when read: a line end is a pause
// unless the line plainly continues, as after a word such as "в", into a
// line that begins in small letters, or into a phrase shouted in capitals.
LineEnd lineEnd(const QString &line, const QString &next, bool paragraph, bool wrapped)
{
    static const QRegularExpression trailingDash(QStringLiteral("\\s[-–—]+$"));
    static const QRegularExpression lastWord(QStringLiteral("[A-Za-zА-Яа-яЁё]+$"));
    const QString cur = line.trimmed();
    const QString nxt = next.trimmed();
    if (endsWithMark(cur)) return LineEnd::Mark;
    if (trailingDash.match(cur).hasMatch()) return LineEnd::Comma;
    if (paragraph || QStringView(u"-–—").contains(nxt.front())) return LineEnd::Sentence;
    const QString last = lastWord.match(cur).captured();
    if (leadsOn(last)) return LineEnd::Mark;
    if (nxt.front().isLower()) return LineEnd::Mark;
    const bool shouted = nxt.front().isLetter() && nxt == nxt.toUpper();
    if (shouted && !last.isEmpty() && isCyrillicLetter(last.front()) && last == last.toLower()) return LineEnd::Mark;
    // A line in capitals is a heading or a caption, a line of its own. In a
    // text the game broke into lines by hand (it breaks words with hyphens
    // too) a sentence may go on into a line with a capital ("Вас зовут" /
    // "Эммануил Меркуриевич"): a pause, but not its end. Elsewhere a line
    // break ends a sentence.
    return wrapped && cur != cur.toUpper() ? LineEnd::Comma : LineEnd::Sentence;
}

bool isRule(const QString &line)
{
    static const QRegularExpression rule(QStringLiteral("^\\s*[-–—]{3,}\\s*$"));
    return rule.match(line).hasMatch();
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

    QStringList raw = text.split(u'\n');
    for (QString &line : raw)
        if (isRule(line)) line.clear();
    // A word the game broke over two lines with a hyphen ("ра-" / "ботником") is one word.
    static const QRegularExpression broken(QStringLiteral("(?<=[А-Яа-яЁё])-\\s*$"));
    bool wrapped = false;
    for (qsizetype i = 0; i + 1 < raw.size(); ++i) {
        const QString next = raw[i + 1].trimmed();
        if (broken.match(raw[i]).hasMatch() && !next.isEmpty() && next.front().isLower()) {
            raw[i] = raw[i].trimmed().chopped(1) + next;
            raw.removeAt(i + 1);
            wrapped = true;
            --i;
        }
    }
    // Line ends decided on the lines as written, where capitals still tell.
    QList<LineEnd> ends(raw.size(), LineEnd::Mark);
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i].trimmed().isEmpty()) continue;
        qsizetype j = i + 1;
        while (j < raw.size() && raw[j].trimmed().isEmpty()) ++j;
        if (j == raw.size()) break;
        ends[i] = lineEnd(raw[i], raw[j], j > i + 1, wrapped);
        // A full stop now, so that the next line begins a sentence with its capital.
        if (ends[i] == LineEnd::Sentence) raw[i] = raw[i].trimmed() + u'.';
    }
    text = mendWords(lowerCapitals(raw.join(u'\n')));

    static const QRegularExpression dash(QStringLiteral("^\\s*[-–—]+\\s*"));
    QStringList lines;
    const QStringList mended = text.split(u'\n');
    for (qsizetype i = 0; i < mended.size(); ++i) {
        QString line = mended[i];
        // A line of speech: its dash is not a word, and the line is a sentence
        // of its own.
        const bool speech = dash.match(line).hasMatch();
        if (speech) line.remove(dash);
        // A comma at the end of a line says the sentence goes on into the next.
        const bool goesOn = line.trimmed().endsWith(u',');
        line = shapeLine(line);
        if (line.isEmpty()) continue;
        if (goesOn || (i < ends.size() && ends[i] == LineEnd::Comma)) {
            if (!endsWithMark(line)) line += u',';
        } else if (speech && !isSentenceEnd(line.back())) {
            line += u'.';
        }
        lines.append(line);
    }
    return lines.join(u'\n');
}

QList<SpokenRow> spokenTable()
{
    QList<SpokenRow> rows;
    for (const SpokenForm &form : Table)
        rows.append({QString::fromUtf8(form.shown), QString::fromUtf8(form.spoken), QString::fromUtf8(form.heard)});
    return rows;
}

} // namespace lim
