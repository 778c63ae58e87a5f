/*
 * Turns file bytes into a line buffer and back, and reads single lines as text, flag or integer.
 * Decoding and encoding share one character table, used forwards by index and backwards by search.
 * Line breaks are not remembered, so a file with lone LF comes back with CR LF. A line that is
 * absent reads as empty text, which flag() takes as false and number() as no value.
 */
#include "SaveGameLines.h"

#include <array>
#include <limits>

namespace lim::wsg {
namespace {

// Windows-1251, bytes 0x80..0xFF. The one unassigned byte (0x98) maps to
// U+0098 so that every byte survives a read and a write unchanged.
// clang-format off
constexpr std::array<char16_t, 128> Cp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

QString fromCp1251(const char *data, qsizetype size)
{
    QString text(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i) {
        // Plain char may be signed, and a negative value would pass the test below and miss the
        // table.
        const auto byte = static_cast<unsigned char>(data[i]);
        text[i] = QChar(byte < 0x80 ? char16_t(byte) : Cp1251High[byte - 0x80]);
    }
    return text;
}

// The reverse of fromCp1251: the position in the table gives the byte, so a match at index 64
// becomes 0xC0.
char toCp1251(QChar c)
{
    if (c.unicode() < 0x80) return char(c.unicode());
    for (std::size_t i = 0; i < Cp1251High.size(); ++i)
        if (Cp1251High[i] == c.unicode()) return char(0x80 + i);
    return '?';
}

} // namespace

std::optional<qint32> parseDecimalInteger(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Empty text and a lone sign end here, before any digit.
    if (i == text.size()) return std::nullopt;
    // Magnitude limit: 2^31 for negative numbers, 2^31 - 1 otherwise.
    const qint64 limit = qint64(std::numeric_limits<qint32>::max()) + (negative ? 1 : 0);
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        // Checked after each digit, so value stays far inside 64 bits however long the text is.
        // "2147483648" is refused here, while "-2147483648" just meets its limit.
        if (value > limit) return std::nullopt;
    }
    return qint32(negative ? -value : value);
}

// A "-" left in place is no decimal integer, so number() gives no value for it. Writing the tag
// needs more than 23 lines, which both layout tables have.
Lines Lines::blank(Layout layout)
{
    const LayoutInfo &info = layoutInfo(layout);
    QStringList lines(info.lineCount, QStringLiteral("-"));
    lines[TagLine] = QString::fromLatin1(info.tag);
    return Lines(std::move(lines));
}

QString Lines::text(int line) const
{
    return line >= 0 && line < m_lines.size() ? m_lines.at(line) : QString();
}

bool Lines::flag(int line) const
{
    return text(line) == u"1";
}

std::optional<qint32> Lines::number(int line) const
{
    return parseDecimalInteger(text(line));
}

void Lines::setText(int line, const QString &text)
{
    Q_ASSERT(line >= 0 && line < m_lines.size());
    // Q_ASSERT vanishes in release builds, so the test is repeated to keep a bad index out of the
    // list.
    if (line >= 0 && line < m_lines.size()) m_lines[line] = text;
}

Lines decodeLines(const QByteArray &bytes)
{
    QStringList lines;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != '\r' && data[i] != '\n') continue;
        lines.append(fromCp1251(data + start, i - start));
        // Steps over the LF of a CR LF pair, which would otherwise add an empty line. "a\r\n\nb"
        // gives "a", "" and "b".
        if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Keeps a last line that has no break; empty input gives no lines at all.
    if (start < size) lines.append(fromCp1251(data + start, size - start));
    return Lines(std::move(lines));
}

// Decoding the result gives back equal lines only if no line holds a CR or LF itself and no
// character had to become "?".
QByteArray encodeLines(const Lines &lines)
{
    QByteArray bytes;
    for (const QString &line : lines.all()) {
        for (QChar c : line) bytes.append(toCp1251(c));
        bytes.append("\r\n");
    }
    return bytes;
}

} // namespace lim::wsg
