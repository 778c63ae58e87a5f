#pragma once
// The two saved-game layouts as data. Episode 2 writes Type_2 (53 lines),
// Episode 1 writes Type_1 (24 lines); line 23 of both carries the tag that
// tells them apart. Everything that checks, reads or writes a file is driven by
// these tables, so a line's meaning lives in one place.

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

namespace lim::wsg {

enum class Layout {
    Type1,
    Type2
};

enum class LineKind {
    SceneName, // line 0: one of the layout's scene names
    Number,    // decimal integer within [min, max]
    Flag,      // decimal integer 0 or 1; reads as true only when the text is "1"
    Tag,       // line 23: "Type_1" / "Type_2"
};

struct LineInfo {
    int line;
    const char *label; // a game variable's name where the value has one
    LineKind kind;
    int min = 0;
    int max = 0;
};

inline constexpr int TagLine = 23;

// Episode 2 screen numbers are indexes into this table; the order is fixed.
// clang-format off
inline constexpr std::array<const char *, 12> ScreenKeys = {
    "ek_Sea", "ek_Palm", "ek_IllWormHouse", "ek_Trash", "ek_DedHouse", "ek_Lily",
    "ek_Grass", "ek_IllWorm", "ek_Ded", "ek_Podval", "ek_LabTree", "ek_Lab",
};
// clang-format on

// Episode 1 scene numbers 0..4: lake, stone building, inside, dog yard, wooden building.
// clang-format off
inline constexpr std::array<const char *, 5> Episode1Scenes = {
    "lake", "building", "inside", "dog", "kipaut",
};
// clang-format on

struct LayoutInfo {
    Layout layout;
    const char *tag;                         // the text of line 23
    int lineCount;                           // lines a written file holds
    std::span<const LineInfo> lines;         // one entry per line, in line order
    std::span<const char *const> sceneNames; // texts allowed on line 0
};

const LayoutInfo &layoutInfo(Layout layout);

// The layout whose tag is exactly `tag`, if any.
std::optional<Layout> layoutOfTag(QStringView tag);

// Index of `name` among the layout's scene names (exact, case-sensitive), or -1.
int sceneNumber(Layout layout, QStringView name);

// "Type_1" / "Type_2".
QString layoutName(Layout layout);

} // namespace lim::wsg
