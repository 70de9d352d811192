#pragma once

#include <cstdint>

namespace drevanto {

// A colour laid out 0x00BBGGRR, as the settings file stores it.
using Color = std::uint32_t;

inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kSilver = 0xC0C0C0;
inline constexpr Color kBlack = 0x000000;

constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// The six bead colours; the defaults are those used when no setting says otherwise.
struct RoadPalette {
    Color Banker = 0x0000FF;      // red
    Color BankerWin = 0x0000BF;   // dark red
    Color BankerLose = 0x4040FF;  // light red
    Color Player = 0xFF0000;      // blue
    Color PlayerWin = 0xBF0000;   // dark blue
    Color PlayerLose = 0xFF4040;  // light blue

    bool operator==(const RoadPalette&) const = default;
};

}  // namespace drevanto
