// libFuzzer target: any bytes through reading and both layouts' checks must
// neither crash nor break the reader's own promises.

#include "SaveGameCheck.h"

#include <cstdint>
#include <cstdlib>

using namespace lim::wsg;

namespace {

void require(bool ok)
{
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Lines lines = decodeLines(bytes);

    // Every byte survives a read and a write, apart from the line breaks.
    const Lines again = decodeLines(encodeLines(lines));
    require(again == lines);

    for (Layout layout : {Layout::Type1, Layout::Type2}) {
        const Verdict verdict = validate(layout, lines);
        require(verdict.accepted == (verdict.line < 0));
        require(verdict.accepted == commandLineRule(layout, lines).accepted);
        if (verdict.accepted) {
            // What the restore relies on after an accepted check.
            require(sceneNumber(layout, lines.text(0)) >= 0);
            for (const LineInfo &l : layoutInfo(layout).lines)
                if (l.kind == LineKind::Number || l.kind == LineKind::Flag)
                    require(lines.number(l.line).value_or(l.min - 1) >= l.min && *lines.number(l.line) <= l.max);
        }
        const LoadDecision decision = loadButtonRule(layout, lines);
        if (decision.action == LoadAction::Restore) require(verdict.accepted);
    }
    for (int line = -1; line <= lines.count(); ++line) {
        (void)lines.flag(line);
        (void)lines.number(line);
    }
    return 0;
}
