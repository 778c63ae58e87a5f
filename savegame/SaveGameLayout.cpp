/*
 * Answers lookups about the two layouts from fixed tables: which layout a tag names and what index
 * a scene name has. Each table lists its lines in file order, and static_asserts check that at
 * build time. Two constant LayoutInfo objects join a table to its tag and scene names; the lookups
 * reach them through layoutInfo(), so the same tag text recognises a layout and names it.
 */
#include "SaveGameLayout.h"

namespace lim::wsg {
namespace {

// The range is spelled out because LineInfo's max defaults to 0, which would leave 0 as the only
// value in range.
constexpr LineInfo flag(int line, const char *label) { return {line, label, LineKind::Flag, 0, 1}; }

// The speed slider is written as 455..945 but read from 0 up: the slider
// itself lifts anything below 455.
constexpr std::array<LineInfo, 53> Type2Lines = {{
    {0, "screen", LineKind::SceneName},
    {1, "X", LineKind::Number, 10, 348},
    {2, "Y", LineKind::Number, 187, 231},
    {3, "speed slider", LineKind::Number, 0, 945},
    flag(4, "MusicOn"),
    flag(5, "SoundOn"),
    flag(6, "boot"),
    flag(7, "rope"),
    flag(8, "magnet"),
    flag(9, "screw"),
    flag(10, "cellar key"),
    flag(11, "sack"),
    flag(12, "beer"),
    flag(13, "cork"),
    flag(14, "beaker"),
    flag(15, "leaves"),
    flag(16, "coconut"),
    flag(17, "screwdriver"),
    flag(18, "tubing"),
    flag(19, "anchor"),
    flag(20, "can"),
    flag(21, "boat key"),
    flag(22, "key_rusty"),
    {23, "file type", LineKind::Tag},
    flag(24, "bk_milk"),
    flag(25, "bk_leaves"),
    flag(26, "bk_powder"),
    flag(27, "boot_cut"),
    flag(28, "boot_taken"),
    flag(29, "podval_closed"),
    flag(30, "get_irons"),
    flag(31, "drunkenworm_talked"),
    flag(32, "illworm_talked"),
    flag(33, "boot_thrown"),
    flag(34, "leaves_taken"),
    flag(35, "tubing_taken"),
    {36, "cooler_x", LineKind::Number, 1, 9},
    flag(37, "have_petrol"),
    flag(38, "ded_talked"),
    flag(39, "onboard"),
    flag(40, "petrol_loaded"),
    flag(41, "palm coconut"),
    flag(42, "wormlets"),
    flag(43, "bottle"),
    flag(44, "(reserved)"), // a copy of line 43; range-checked, otherwise unused
    flag(45, "drunken worm"),
    flag(46, "barf"),
    flag(47, "empty bed"),
    flag(48, "lab cork"),
    flag(49, "lab tubing"),
    flag(50, "sea magnet"),
    flag(51, "boat untied"),
    flag(52, "hero on shore"),
}};

constexpr std::array<LineInfo, 24> Type1Lines = {{
    {0, "screen", LineKind::SceneName},
    {1, "X", LineKind::Number, 40, 408},
    {2, "Y", LineKind::Number, 152, 224},
    {3, "speed slider", LineKind::Number, 0, 945},
    flag(4, "MusicOn"),
    flag(5, "SoundOn"),
    flag(6, "lake map piece"),
    flag(7, "boulderup"),
    flag(8, "access"),
    flag(9, "loadopendoor"),
    flag(10, "dog block"),
    flag(11, "dog asleep"),
    flag(12, "pole"),
    flag(13, "shovel"),
    flag(14, "GetdogFood"),
    flag(15, "tablets"),
    flag(16, "surprize"),
    flag(17, "case shovel"),
    flag(18, "dog food"),
    flag(19, "case pole"),
    flag(20, "upper map piece"),
    flag(21, "middle map piece"),
    flag(22, "lower map piece"),
    {23, "file type", LineKind::Tag},
}};

template <std::size_t N>
constexpr bool numberedInOrder(const std::array<LineInfo, N> &lines)
{
    for (std::size_t i = 0; i < N; ++i)
        if (lines[i].line != int(i)) return false;
    // Needs at least 24 entries; a shorter table is a compile error, since a constant expression
    // cannot read past an array.
    return lines[0].kind == LineKind::SceneName && lines[TagLine].kind == LineKind::Tag;
}
static_assert(numberedInOrder(Type2Lines));
static_assert(numberedInOrder(Type1Lines));

// The line count comes from the table, so the two cannot disagree. The spans only point at the
// arrays, which live as long as the program.
const LayoutInfo Type2Info{Layout::Type2, "Type_2", int(Type2Lines.size()), Type2Lines, ScreenKeys};
const LayoutInfo Type1Info{Layout::Type1, "Type_1", int(Type1Lines.size()), Type1Lines, Episode1Scenes};

} // namespace

const LayoutInfo &layoutInfo(Layout layout)
{
    return layout == Layout::Type2 ? Type2Info : Type1Info;
}

// Empty text, which Lines::text() gives for an absent line, matches neither tag.
std::optional<Layout> layoutOfTag(QStringView tag)
{
    for (Layout l : {Layout::Type1, Layout::Type2})
        if (tag == QLatin1String(layoutInfo(l).tag)) return l;
    return std::nullopt;
}

// The index depends on the layout: "ek_Trash" is 3 in Type2 and -1 in Type1.
int sceneNumber(Layout layout, QStringView name)
{
    const auto names = layoutInfo(layout).sceneNames;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == QLatin1String(names[i])) return int(i);
    return -1;
}

QString layoutName(Layout layout)
{
    return QString::fromLatin1(layoutInfo(layout).tag);
}

} // namespace lim::wsg
