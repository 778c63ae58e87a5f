#include "scene/Hints.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <QtGlobal>

namespace lim {

namespace {

using Mask = std::uint64_t;

// The fewest moves from each (scene, rows done) to every row done. It depends
// only on the table's shape (where each row is done, what it needs, the
// passages), not on the game, so it is worked out once per shape and kept:
// the explorers ask in every state they reach.
class Distances {
public:
    Distances(std::span<const HintRow> rows, std::span<const HintPassage> passages)
    {
        for (const HintRow &r : rows) {
            m_scenes.push_back(r.scene);
            Mask needs = 0;
            for (int n : r.needs) needs |= Mask(1) << n;
            m_needs.push_back(needs);
        }
        m_all = (Mask(1) << rows.size()) - 1;
        for (const HintPassage &p : passages) {
            for (int s : {p.from, p.to})
                if (std::find(m_places.begin(), m_places.end(), s) == m_places.end()) m_places.push_back(s);
        }
        for (int from : m_places)
            for (int to : m_places) m_steps[{from, to}] = stepsTo(passages, from, to);
    }

    Mask all() const { return m_all; }
    bool doable(std::size_t i, Mask m) const { return !(m >> i & 1) && (m_needs[i] & ~m) == 0; }

    // -1 when the rows left cannot all be done.
    int from(int scene, Mask m)
    {
        if (m == m_all) return 0;
        const Mask key = m << 8 | Mask(std::uint8_t(scene + 1));
        if (auto it = m_memo.find(key); it != m_memo.end()) return it->second;
        int best = -1;
        for (std::size_t i = 0; i < m_scenes.size(); ++i) {
            if (!doable(i, m)) continue;
            const int at = m_scenes[i] < 0 ? scene : m_scenes[i];
            const int walk = walkSteps(scene, at);
            if (walk < 0) continue;
            const int rest = from(at, m | Mask(1) << i);
            if (rest >= 0 && (best < 0 || walk + 1 + rest < best)) best = walk + 1 + rest;
        }
        m_memo.emplace(key, best);
        return best;
    }

private:
    int walkSteps(int from, int to) const
    {
        if (from == to) return 0;
        const auto it = m_steps.find({from, to});
        return it == m_steps.end() ? -1 : it->second;
    }

    std::vector<int> m_scenes;
    std::vector<Mask> m_needs;
    std::vector<int> m_places;
    std::map<std::pair<int, int>, int> m_steps;
    Mask m_all = 0;
    std::unordered_map<Mask, int> m_memo;
};

Distances &distancesFor(std::span<const HintRow> rows, std::span<const HintPassage> passages)
{
    // The shape: the passages (a table of their own) and each row's scene and needs.
    std::string shape = std::to_string(reinterpret_cast<std::uintptr_t>(passages.data())) + ':' + std::to_string(passages.size());
    for (const HintRow &r : rows) {
        shape += ';' + std::to_string(r.scene);
        for (int n : r.needs) shape += ',' + std::to_string(n);
    }
    static std::map<std::string, std::unique_ptr<Distances>> kept;
    std::unique_ptr<Distances> &d = kept[shape];
    if (!d) d = std::make_unique<Distances>(rows, passages);
    return *d;
}

} // namespace

std::optional<HintPlan> nextMove(std::span<const HintRow> rows, std::span<const HintPassage> passages, int scene)
{
    Q_ASSERT(rows.size() < 56);
    Distances &dist = distancesFor(rows, passages);
    Mask done = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].done()) done |= Mask(1) << i;
    if (done == dist.all()) return std::nullopt;
    // The first move of a shortest plan, rows before passages, each in the
    // table's order; the first move is played in the game as it stands.
    auto firstMove = [&](int at, Mask m, int left, bool now) -> std::optional<HintPlan> {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if ((rows[i].scene >= 0 && rows[i].scene != at) || !dist.doable(i, m)) continue;
            if (now && rows[i].open && !rows[i].open()) continue;
            const int rest = dist.from(at, m | Mask(1) << i);
            if (rest >= 0 && (left < 0 || 1 + rest == left)) return HintPlan{int(i), nullptr};
        }
        for (const HintPassage &p : passages) {
            if (p.from != at) continue;
            const int rest = dist.from(p.to, m);
            if (rest >= 0 && (left < 0 || 1 + rest == left)) return HintPlan{-1, &p};
        }
        return std::nullopt;
    };
    // The length of the shortest plan from here, as the game stands now.
    int best = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if ((rows[i].scene >= 0 && rows[i].scene != scene) || !dist.doable(i, done)) continue;
        if (rows[i].open && !rows[i].open()) continue;
        const int rest = dist.from(scene, done | Mask(1) << i);
        if (rest >= 0 && (best < 0 || 1 + rest < best)) best = 1 + rest;
    }
    for (const HintPassage &p : passages) {
        if (p.from != scene) continue;
        const int rest = dist.from(p.to, done);
        if (rest >= 0 && (best < 0 || 1 + rest < best)) best = 1 + rest;
    }
    if (best < 0) return std::nullopt;
    std::optional<HintPlan> first = firstMove(scene, done, best, true);
    if (first && first->way) {
        // On the way, the row is the first one the plan does after its walk.
        int at = first->way->to, left = best - 1;
        while (left > 0) {
            const std::optional<HintPlan> next = firstMove(at, done, left, false);
            if (!next) break;
            if (!next->way) {
                first->row = next->row;
                break;
            }
            at = next->way->to;
            --left;
        }
    }
    return first;
}

std::optional<int> nextRow(std::span<const HintRow> rows, std::span<const HintPassage> passages, int scene)
{
    const std::optional<HintPlan> plan = nextMove(rows, passages, scene);
    if (!plan) return std::nullopt;
    return plan->row;
}

int stepsTo(std::span<const HintPassage> passages, int from, int to)
{
    std::map<int, int> steps{{from, 0}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == to) return steps[at];
        for (const HintPassage &p : passages)
            if (p.from == at && !steps.count(p.to)) {
                steps[p.to] = steps[at] + 1;
                queue.push_back(p.to);
            }
    }
    return -1;
}

const HintPassage *wayTo(std::span<const HintPassage> passages, int from, int to)
{
    if (from == to) return nullptr;
    // Breadth first from `from`, remembering the first passage of each way.
    std::map<int, const HintPassage *> firstStep{{from, nullptr}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (const HintPassage &p : passages) {
            if (p.from != at || firstStep.count(p.to)) continue;
            firstStep[p.to] = at == from ? &p : firstStep[at];
            if (p.to == to) return firstStep[p.to];
            queue.push_back(p.to);
        }
    }
    return nullptr;
}

const char *const LostGameText = "В этой игре потерялось то, без чего дело не раскрыть. "
                                 "Загрузи другую сохранённую игру или начни новую";

int lostRow(std::span<const HintRow> rows, int firstItem, const std::function<bool(int)> &holds,
            const std::function<int(const QString &)> &codeOf)
{
    std::vector<char> done(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) done[i] = rows[i].done() ? 1 : 0;
    // Only the rows still needed count: the last steps, which no row waits
    // for, and what a row still needed waits for. A file may have a later
    // step done and an earlier one not, which then is needed no more.
    std::vector<char> waitedFor(rows.size()), needed(rows.size());
    for (const HintRow &r : rows)
        for (int n : r.needs) waitedFor[std::size_t(n)] = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) needed[i] = !done[i] && !waitedFor[i];
    // A row waited for only for what it gives is not needed once a file has
    // put all of that in the case (the boat key, with the sick worm in bed).
    auto given = [&](std::size_t g) {
        const std::vector<int> &gifts = rows[g].gives;
        return !gifts.empty() && std::all_of(gifts.begin(), gifts.end(), holds);
    };
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (needed[i])
                for (int n : rows[i].needs) {
                    const std::size_t k = std::size_t(n);
                    if (!done[k] && !needed[k] && !given(k)) needed[k] = 1, more = true;
                }
    }
    // What each row still to do wants of the case. It cannot be done when
    // one of those is neither in the case nor given by a row that can be
    // done, or when a row it waits for cannot; such rows are found until no
    // more turn up.
    std::vector<std::vector<int>> wanted(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (done[i]) continue;
        const HintStep step = rows[i].action();
        if (step.kind == HintStep::Click && step.mode >= firstItem) wanted[i] = {step.mode};
        if (step.kind == HintStep::Combine) wanted[i] = {codeOf(step.target), codeOf(step.other)};
    }
    std::vector<char> impossible(rows.size());
    auto givenLater = [&](int code) {
        for (std::size_t g = 0; g < rows.size(); ++g)
            if (!done[g] && !impossible[g] && std::find(rows[g].gives.begin(), rows[g].gives.end(), code) != rows[g].gives.end())
                return true;
        return false;
    };
    for (bool more = true; more;) {
        more = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (done[i] || impossible[i]) continue;
            const bool lacks = std::any_of(wanted[i].begin(), wanted[i].end(), [&](int code) { return !holds(code) && !givenLater(code); });
            const bool waits = std::any_of(rows[i].needs.begin(), rows[i].needs.end(), [&](int n) {
                const std::size_t k = std::size_t(n);
                return impossible[k] && !given(k);
            });
            if (lacks || waits) impossible[i] = 1, more = true;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (needed[i] && impossible[i]) return int(i);
    return -1;
}

Hint hintAt(std::span<const HintRow> rows, std::span<const HintPassage> passages, int scene, int level)
{
    Hint h;
    const std::optional<HintPlan> plan = nextMove(rows, passages, scene);
    if (!plan || plan->row < 0) return h;
    const HintRow &r = rows[plan->row];
    h.row = plan->row;
    h.level = std::clamp(level, 0, 2);
    h.scene = r.scene;
    if (h.level == 0) h.text = QString::fromUtf8(r.where);
    if (h.level == 1) h.text = QString::fromUtf8(r.what);
    if (h.level < 2) return h;
    if (const HintPassage *way = plan->way) {
        h.text = QString::fromUtf8(way->text);
        h.step = {HintStep::Click, 4, QString::fromLatin1(way->target)};
        h.scene = scene;
    } else {
        h.text = QString::fromUtf8(r.exact);
        h.step = r.action();
    }
    return h;
}

int HintLevels::next(int row, int scene)
{
    const std::pair<int, int> now{row, scene};
    if (m_state == now) m_level = std::min(m_level + 1, 2);
    else m_level = 0;
    m_state = now;
    return m_level;
}

} // namespace lim
