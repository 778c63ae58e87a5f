/*
 * Turns a moment of the chase into one command-line argument and back. Writing joins key=value
 * fields with commas. Reading splits them into a table and takes each field through a reader that
 * checks it against the range and grid the chase uses; a failed check is mostly just recorded, and
 * the result is given out only if none was recorded and no field was left over. The two directions
 * must change together, along with the version.
 */
#include "ChaseMoment.h"

#include <QHash>
#include <QPoint>
#include <QStringList>

namespace ep3 {

namespace {

const QString Prefix = QStringLiteral("--chase=");
// Bumped whenever the fields change, so an argument of another build is refused.
const QString Version = QStringLiteral("1");

QString bit(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Gives x:y:shown:picture, for example 0:81:1:yboat1. A picture name must hold no colon or comma,
// since those separate parts and fields.
QString sprite(const ChaseMoment::Sprite &s)
{
    return QStringLiteral("%1:%2:%3:%4").arg(s.x).arg(s.y).arg(bit(s.shown), s.picture);
}

// Reads the fields back, each within the values the chase can give it.
class Reader {
public:
    explicit Reader(QHash<QString, QString> fields) : m_fields(std::move(fields)) {}
    // Also compares the number of fields taken with the number given, so an unknown extra field is
    // refused. Each field must therefore be taken exactly once.
    bool ok() const { return m_ok && m_used == m_fields.size(); }

    // Accepts values from low to high that lie a whole number of steps away from `from`.
    int number(const QString &key, int low, int high, int step = 1, int from = 0)
    {
        return checked(take(key), low, high, step, from);
    }
    bool flag(const QString &key) { return number(key, 0, 1) == 1; }
    QString text(const QString &key) { return take(key); }
    ChaseMoment::Sprite sprite(const QString &key, QPoint lowest, QPoint highest, int xStep, int xFrom,
                               int yStep, int yFrom)
    {
        const QStringList parts = take(key).split(QLatin1Char(':'));
        if (parts.size() != 4) {
            m_ok = false;
            return {};
        }
        ChaseMoment::Sprite s;
        s.x = checked(parts[0], lowest.x(), highest.x(), xStep, xFrom);
        s.y = checked(parts[1], lowest.y(), highest.y(), yStep, yFrom);
        s.shown = checked(parts[2], 0, 1, 1, 0) == 1;
        s.picture = parts[3];
        return s;
    }
    void fail() { m_ok = false; }

private:
    QString take(const QString &key)
    {
        auto it = m_fields.constFind(key);
        if (it == m_fields.cend()) {
            m_ok = false;
            return {};
        }
        ++m_used;
        return *it;
    }
    int checked(const QString &value, int low, int high, int step, int from)
    {
        bool isNumber = false;
        const int v = value.toInt(&isNumber);
        // A failure is remembered but the value is still returned, so callers must ask ok() before
        // relying on it. A remainder of zero works for negative distances too: a mine at -27 is
        // -432 from 405, exactly 16 steps of 27.
        if (!isNumber || v < low || v > high || (v - from) % step != 0) m_ok = false;
        return v;
    }

    QHash<QString, QString> m_fields;
    bool m_ok = true;
    qsizetype m_used = 0;
};

} // namespace

QString ChaseMoment::toArgument() const
{
    QStringList f;
    f << QStringLiteral("v=") + Version;
    f << QStringLiteral("boat=") + sprite(boat) << QStringLiteral("bandits=") + sprite(bandits)
      << QStringLiteral("bullet=") + sprite(bullet);
    // The keys count from 1 and the array from 0: mines[0] is written as mine1.
    for (int k = 0; k < 7; ++k) f << QStringLiteral("mine%1=").arg(k + 1) + sprite(mines[k]);
    f << QStringLiteral("phases=%1:%2").arg(MentPhase).arg(BanditPhase)
      << QStringLiteral("toggles=%1:%2").arg(MentToggle).arg(BanditToggle)
      << QStringLiteral("knock=%1").arg(KnockFrame)
      << QStringLiteral("mine=%1:%2").arg(MineIndex).arg(MineStep)
      << QStringLiteral("speed=%1").arg(BanditSpeed)
      << QStringLiteral("gauges=%1:%2").arg(damage).arg(strength)
      << QStringLiteral("hit=") + bit(BoatHit) << QStringLiteral("sunk=") + bit(BanditsSunk)
      << QStringLiteral("wreck=") + bit(BoatSunk)
      << QStringLiteral("scroll=%1").arg(scrollInterval);
    QString timers;
    for (bool r : running) timers += bit(r);
    f << QStringLiteral("timers=") + timers;
    f << QStringLiteral("cheat=") + bit(cheatLeft) + bit(cheatShown)
      << QStringLiteral("sound=") + bit(SoundOn) + bit(MusicOn);
    QString scenery;
    // Row by row, one character for each cell, which works because the values stay within a single
    // digit.
    for (const auto &row : Scenery)
        for (std::uint8_t v : row) scenery += QChar(u'0' + v);
    f << QStringLiteral("scenery=") + scenery;
    return Prefix + f.join(QLatin1Char(','));
}

std::optional<ChaseMoment> ChaseMoment::fromArgument(const QString &argument,
                                                     const std::function<bool(const QString &)> &isPicture)
{
    if (!argument.startsWith(Prefix)) return std::nullopt;
    QHash<QString, QString> fields;
    for (const QString &field : argument.mid(Prefix.size()).split(QLatin1Char(','))) {
        const qsizetype eq = field.indexOf(QLatin1Char('='));
        // Refuses a field with no key or no equals sign, and a repeated key, which would otherwise
        // silently replace the first value.
        if (eq <= 0 || fields.contains(field.left(eq))) return std::nullopt;
        fields.insert(field.left(eq), field.mid(eq + 1));
    }
    Reader r(fields);
    if (r.text(QStringLiteral("v")) != Version) return std::nullopt;

    // The river's lanes run from y 81 to 243; the boats and the bullet stay
    // on its grid (the player's boat in steps of 9, the bandits' of 3).
    ChaseMoment m;
    m.boat = r.sprite(QStringLiteral("boat"), {-54, 81}, {54, 243}, 9, 0, 9, 81);
    m.bandits = r.sprite(QStringLiteral("bandits"), {0, 81}, {540, 243}, 9, 0, 3, 81);
    // The bullet waits at (0, 0) until the first shot.
    m.bullet = r.sprite(QStringLiteral("bullet"), {-54, 0}, {540, 243}, 9, 0, 9, 81);
    for (int k = 0; k < 7; ++k) {
        // Each mine has its own lane, from 81 for the first to 243 for the seventh; giving the
        // same y as lowest and highest pins it there.
        const int lane = 81 + 27 * k;
        m.mines[k] = r.sprite(QStringLiteral("mine%1").arg(k + 1), {-27, lane}, {405, lane}, 27, 405, 1, 0);
    }
    // The boats must name a known picture, while the bullet and mines must carry an empty name.
    for (const Sprite *s : {&m.boat, &m.bandits})
        if (!isPicture(s->picture)) r.fail();
    for (const Sprite *s : {&m.bullet, &m.mines[0], &m.mines[1], &m.mines[2], &m.mines[3], &m.mines[4], &m.mines[5], &m.mines[6]})
        if (!s->picture.isEmpty()) r.fail();

    // Reads two numbers through a small reader of their own to reuse its checks; its failure has
    // to be passed on to `r` by hand.
    auto pair = [&](const QString &key, int &a, int &b, int low, int high) {
        const QStringList parts = r.text(key).split(QLatin1Char(':'));
        if (parts.size() != 2) return r.fail();
        Reader p({{QStringLiteral("a"), parts[0]}, {QStringLiteral("b"), parts[1]}});
        a = p.number(QStringLiteral("a"), low, high);
        b = p.number(QStringLiteral("b"), low, high);
        if (!p.ok()) r.fail();
    };
    pair(QStringLiteral("phases"), m.MentPhase, m.BanditPhase, 0, 2);
    pair(QStringLiteral("toggles"), m.MentToggle, m.BanditToggle, 0, 1);
    pair(QStringLiteral("gauges"), m.damage, m.strength, 0, 90);
    // One range serves both numbers here, wide enough for an index up to 7 and a step of -1; the
    // next check narrows it to index 1 to 7 and step 1 or -1.
    pair(QStringLiteral("mine"), m.MineIndex, m.MineStep, -1, 7);
    // Laying runs one lane at a time; the gauges move by a mine's 15 and a bullet's 3.
    if (m.MineIndex < 1 || (m.MineStep != 1 && m.MineStep != -1)) r.fail();
    if (m.damage % 15 != 0 || m.strength % 3 != 0) r.fail();
    m.KnockFrame = r.number(QStringLiteral("knock"), 1, 4);
    // A step of 6 from -3 leaves just -3 and 3, so a standing boat is refused.
    m.BanditSpeed = r.number(QStringLiteral("speed"), -3, 3, 6, -3);
    m.BoatHit = r.flag(QStringLiteral("hit"));
    m.BanditsSunk = r.flag(QStringLiteral("sunk"));
    m.BoatSunk = r.flag(QStringLiteral("wreck"));
    m.scrollInterval = r.number(QStringLiteral("scroll"), 130, 5000, 5, 130);

    // The length is compared first, so v.at() stays in range. The order of the targets must match
    // the order in which toArgument writes the digits.
    auto bits = [&](const QString &key, std::initializer_list<bool *> out) {
        const QString v = r.text(key);
        if (v.size() != qsizetype(out.size())) return r.fail();
        int i = 0;
        for (bool *b : out) {
            const QChar c = v.at(i++);
            if (c != u'0' && c != u'1') r.fail();
            *b = c == u'1';
        }
    };
    auto &t = m.running;
    bits(QStringLiteral("timers"), {&t[0], &t[1], &t[2], &t[3], &t[4]});
    bits(QStringLiteral("cheat"), {&m.cheatLeft, &m.cheatShown});
    bits(QStringLiteral("sound"), {&m.SoundOn, &m.MusicOn});

    const QString scenery = r.text(QStringLiteral("scenery"));
    // Returns at once instead of recording the failure, because a longer string would make the
    // loop write past the sixth row. Character 20, for instance, lands in row 1, column 1.
    if (scenery.size() != 6 * 19) return std::nullopt;
    for (int i = 0; i < scenery.size(); ++i) {
        const int v = scenery.at(i).unicode() - u'0';
        if (v < 1 || v > 8) return std::nullopt;
        m.Scenery[i / 19][i % 19] = std::uint8_t(v);
    }
    // Must come after the last field is taken: it gathers every failure recorded above and also
    // finds fields that were not asked for.
    if (!r.ok()) return std::nullopt;
    return m;
}

} // namespace ep3
