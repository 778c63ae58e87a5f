#pragma once
// The line buffer of a saved game (`savefile`), its reading rules, and the
// conversion between a buffer and the bytes of a file.

#include "SaveGameLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace lim::wsg {

// The one definition of a "decimal integer" used by every check and every read:
// an optional single '+' or '-' followed by one or more ASCII digits 0-9 and
// nothing else (no spaces, no hex, no decimal point), whose value lies within
// the 32-bit range -2147483648..2147483647. Leading zeros are allowed ("01" is
// 1, "-0" is 0), so a flag line "01" passes every check yet reads as false.
std::optional<qint32> parseDecimalInteger(QStringView text);

class Lines {
public:
    Lines() = default;
    explicit Lines(QStringList lines) : m_lines(std::move(lines)) {}

    // A buffer for writing: the layout's line count of "-", with the tag already
    // on line 23. The writer replaces the lines it has values for.
    static Lines blank(Layout layout);

    int count() const { return int(m_lines.size()); }
    const QStringList &all() const { return m_lines; }

    // A line past the end (or before the start) reads as empty text.
    QString text(int line) const;
    // True exactly when the line is the text "1"; "01", "+1", " 1" are false.
    bool flag(int line) const;
    // The line as a decimal integer (see parseDecimalInteger).
    std::optional<qint32> number(int line) const;

    // Replace one line of the buffer; lines outside it are left alone.
    void setText(int line, const QString &text);
    void setFlag(int line, bool on) { setText(line, on ? QStringLiteral("1") : QStringLiteral("0")); }
    void setNumber(int line, int value) { setText(line, QString::number(value)); }

    friend bool operator==(const Lines &, const Lines &) = default;

private:
    QStringList m_lines;
};

// Splits a file's bytes at CR LF, lone CR and lone LF; a break at the very end
// does not start another line. Text is taken as Windows-1251, the code page the
// game's files use (the game itself writes only ASCII).
Lines decodeLines(const QByteArray &bytes);

// Every line, the last included, followed by CR LF, in Windows-1251. A
// character that code page cannot hold is written as "?".
QByteArray encodeLines(const Lines &lines);

} // namespace lim::wsg
