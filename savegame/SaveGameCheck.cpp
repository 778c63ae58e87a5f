/*
 * Decides whether the lines of a saved game may be used, and words each refusal in English and
 * Russian. The load button's rule looks at the tag first and runs the tests only for a file of its
 * own layout, while the command-line rule goes straight to them. The tests work from the layout's
 * table of lines and stop at the first failure.
 */
#include "SaveGameCheck.h"

namespace lim::wsg {
namespace {

Verdict reject(int line, const QString &reason, const QString &reasonRussian)
{
    return {false, line, reason, reasonRussian};
}

bool holdsNumber(LineKind kind)
{
    return kind == LineKind::Number || kind == LineKind::Flag;
}

// The line as shown in a reason: quoted, cut short, and with control
// characters spelled out so a file cannot drive the checker's terminal.
QString quoted(const QString &text)
{
    constexpr int Shown = 40;
    QString out = QStringLiteral("\"");
    // The limit counts characters of the input, before escaping: a tab becomes the four characters
    // \x09, so the result can be longer than 40. A text of exactly 40 gets no dots.
    for (QChar c : QStringView(text).left(Shown)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += text.size() > Shown ? QStringLiteral("...\"") : QStringLiteral("\"");
    return out;
}

} // namespace

Verdict validate(Layout layout, const Lines &lines)
{
    const LayoutInfo &info = layoutInfo(layout);

    for (const LineInfo &l : info.lines) {
        // This asks whether a number could be read, not what it is, so a line holding 0 passes.
        if (!holdsNumber(l.kind) || lines.number(l.line)) continue;
        const QString label = QLatin1String(l.label);
        if (l.line >= lines.count())
            return reject(l.line, QStringLiteral("line %1 (%2) is missing").arg(l.line).arg(label),
                          QStringLiteral("нет строки %1 (%2)").arg(l.line).arg(label));
        const QString text = quoted(lines.text(l.line));
        // Label and text go in through one arg() call, so a "%3" inside the file's own text is not
        // taken for a placeholder.
        return reject(l.line, QStringLiteral("line %1 (%2): %3 is not a decimal integer").arg(l.line).arg(label, text),
                      QStringLiteral("строка %1 (%2): %3 — не десятичное целое число").arg(l.line).arg(label, text));
    }

    if (sceneNumber(layout, lines.text(0)) < 0) {
        const QString text = quoted(lines.text(0));
        return reject(0, QStringLiteral("line 0 (screen): %1 is not a %2 scene name").arg(text, layoutName(layout)),
                      QStringLiteral("строка 0 (screen): %1 — не название сцены %2").arg(text, layoutName(layout)));
    }

    for (const LineInfo &l : info.lines) {
        if (!holdsNumber(l.kind)) continue;
        // The dereference relies on the first loop having returned for any line without a number;
        // keep that loop ahead of this one. Both bounds are inclusive.
        const qint32 value = *lines.number(l.line);
        if (value < l.min || value > l.max) {
            const auto say = [&](const QString &form) {
                return form.arg(l.line).arg(QLatin1String(l.label)).arg(value).arg(l.min).arg(l.max);
            };
            return reject(l.line, say(QStringLiteral("line %1 (%2): %3 is outside %4..%5")),
                          say(QStringLiteral("строка %1 (%2): %3 вне пределов %4..%5")));
        }
    }
    return Verdict::accept();
}

LoadDecision loadButtonRule(Layout own, const Lines &lines)
{
    const auto tagged = layoutOfTag(lines.text(TagLine));
    if (!tagged) {
        const QString text = quoted(lines.text(TagLine));
        return {LoadAction::Reject,
                reject(TagLine, QStringLiteral("line 23 (file type): %1 is neither Type_1 nor Type_2").arg(text),
                       QStringLiteral("строка 23 (file type): %1 — ни Type_1, ни Type_2").arg(text))};
    }
    // The empty verdict has accepted false although nothing was refused, so a caller must go by
    // the action, not by the verdict.
    if (*tagged != own) return {LoadAction::HandOver, Verdict{}};
    const Verdict verdict = validate(own, lines);
    return {verdict.accepted ? LoadAction::Restore : LoadAction::Reject, verdict};
}

Verdict commandLineRule(Layout own, const Lines &lines)
{
    return validate(own, lines);
}

} // namespace lim::wsg
