// The icons of HKRUMNSS.DLL.
#include "resources/common/IconArt.h"
#include "resources/common/ResourceLibrary.h"

namespace resources {
namespace {

// 9004: the large icon of the active sessions dialog, a workstation whose screen shows a user.
constexpr const char* kSessionsRows[] = {
    "................",
    "..############..",
    "..#bbbbbbbbbb#..",
    "..#bbbbwwbbbb#..",
    "..#bbbwwwwbbb#..",
    "..#bbbwwwwbbb#..",
    "..#bbbbwwbbbb#..",
    "..#bbwwwwwwbb#..",
    "..#bwwwwwwwwb#..",
    "..#bbbbbbbbbb#..",
    "..############..",
    "......####......",
    "......####......",
    "....########....",
    "....########....",
    "................",
};
constexpr PaletteColour kSessionsPalette[] = {
    {'#', 0xFF404040},  // frame and stand
    {'b', 0xFF3070C0},  // screen
    {'w', 0xFFFFFFFF},  // the user on the screen
};
constexpr auto kSessionsPixels = DrawIcon<16, 16>(kSessionsRows, kSessionsPalette);

constexpr SendrelIconEntry kIcons[] = {
    {9004, 16, 16, kSessionsPixels.data(), u"sessions"},
};

}  // namespace

std::span<const SendrelIconEntry> Icons() { return kIcons; }

}  // namespace resources
