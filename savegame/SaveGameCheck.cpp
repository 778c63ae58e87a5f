/*
 * Decides whether the lines of a saved game can be loaded, and words the reason when they cannot.
 * The load button rule reads the type tag first: an unknown tag is rejected, another layout is
 * handed over unvalidated, and only the caller's own goes on to validate. The command line rule
 * calls validate directly, and validate stops at the first failure.
 */
#include "SaveGameCheck.h"

namespace lim::wsg {
namespace {

Verdict reject(int line, const QString &reason)
{
    return {false, line, reason};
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
    // The limit counts source characters, so escapes can make the result longer: 0x1B alone comes
    // out as the four characters \x1b.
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
        if (!holdsNumber(l.kind) || lines.number(l.line)) continue;
        // A failed parse covers both cases, so the count tells a line past the end from a
        // malformed one.
        if (l.line >= lines.count())
            return reject(l.line, QStringLiteral("line %1 (%2) is missing").arg(l.line).arg(QLatin1String(l.label)));
        // Label and quoted text share one arg call, so a %3 inside the file's text is not taken
        // for a placeholder.
        return reject(l.line, QStringLiteral("line %1 (%2): %3 is not a decimal integer")
                                  .arg(l.line)
                                  .arg(QLatin1String(l.label), quoted(lines.text(l.line))));
    }

    if (sceneNumber(layout, lines.text(0)) < 0)
        return reject(0, QStringLiteral("line 0 (screen): %1 is not a %2 scene name")
                             .arg(quoted(lines.text(0)), layoutName(layout)));

    for (const LineInfo &l : info.lines) {
        if (!holdsNumber(l.kind)) continue;
        // The first loop has already returned if one of these numbers failed to parse, so the
        // dereference needs no check.
        const qint32 value = *lines.number(l.line);
        if (value < l.min || value > l.max)
            return reject(l.line, QStringLiteral("line %1 (%2): %3 is outside %4..%5")
                                      .arg(l.line)
                                      .arg(QLatin1String(l.label))
                                      .arg(value)
                                      .arg(l.min)
                                      .arg(l.max));
    }
    return Verdict::accept();
}

LoadDecision loadButtonRule(Layout own, const Lines &lines)
{
    const auto tagged = layoutOfTag(lines.text(TagLine));
    if (!tagged)
        return {LoadAction::Reject,
                reject(TagLine, QStringLiteral("line 23 (file type): %1 is neither Type_1 nor Type_2")
                                    .arg(quoted(lines.text(TagLine))))};
    if (*tagged != own) return {LoadAction::HandOver, Verdict{}};
    const Verdict verdict = validate(own, lines);
    return {verdict.accepted ? LoadAction::Restore : LoadAction::Reject, verdict};
}

Verdict commandLineRule(Layout own, const Lines &lines)
{
    return validate(own, lines);
}

} // namespace lim::wsg
