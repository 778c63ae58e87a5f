#include "scene/Hints.h"

#include <algorithm>
#include <deque>
#include <map>

namespace lim {

std::optional<HintPlan> nextMove(std::span<const HintRow> rows, std::span<const HintPassage> passages, int scene)
{
    using Mask = std::uint64_t;
    Mask done = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].done()) done |= Mask(1) << i;
    const Mask all = rows.size() >= 64 ? ~Mask(0) : (Mask(1) << rows.size()) - 1;
    if (done == all) return std::nullopt;
    auto doable = [&](std::size_t i, Mask m, bool now) {
        if (m >> i & 1) return false;
        for (int n : rows[i].needs)
            if (!(m >> n & 1)) return false;
        // The first move is played in the game as it stands.
        return !now || !rows[i].open || rows[i].open();
    };
    // Breadth first over (scene, rows done), each remembering its first move.
    struct Node {
        int scene;
        Mask mask;
        HintPlan first;
    };
    std::map<std::pair<int, Mask>, bool> seen{{{scene, done}, true}};
    std::deque<Node> queue{{scene, done, {-1, nullptr}}};
    while (!queue.empty()) {
        const Node n = queue.front();
        queue.pop_front();
        const bool now = n.first.row < 0 && !n.first.way;
        auto visit = [&](int at, Mask m, HintPlan first) -> std::optional<HintPlan> {
            if (m == all) return first;
            if (seen.emplace(std::pair(at, m), true).second) queue.push_back({at, m, first});
            return std::nullopt;
        };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if ((rows[i].scene >= 0 && rows[i].scene != n.scene) || !doable(i, n.mask, now)) continue;
            HintPlan first = now ? HintPlan{int(i), nullptr} : n.first;
            if (first.row < 0) first.row = int(i); // the first row the plan does, after its walk
            if (auto found = visit(n.scene, n.mask | Mask(1) << i, first)) return found;
        }
        for (const HintPassage &p : passages) {
            if (p.from != n.scene) continue;
            HintPlan first = now ? HintPlan{-1, &p} : n.first;
            if (auto found = visit(p.to, n.mask, first)) return found;
        }
    }
    return std::nullopt;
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
