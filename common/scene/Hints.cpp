#include "scene/Hints.h"

#include <algorithm>
#include <deque>
#include <map>

namespace lim {

std::optional<int> nextRow(std::span<const HintRow> rows, int scene)
{
    std::optional<int> first;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HintRow &r = rows[i];
        if (r.done() || (r.open && !r.open())) continue;
        if (r.scene == scene || r.scene < 0) return int(i);
        if (!first) first = int(i);
    }
    return first;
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
    const std::optional<int> row = nextRow(rows, scene);
    if (!row) return h;
    const HintRow &r = rows[*row];
    h.row = *row;
    h.level = std::clamp(level, 0, 2);
    h.scene = r.scene;
    if (h.level == 0) h.text = QString::fromUtf8(r.where);
    if (h.level == 1) h.text = QString::fromUtf8(r.what);
    if (h.level < 2) return h;
    const HintPassage *way = r.scene < 0 ? nullptr : wayTo(passages, scene, r.scene);
    if (way) {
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
