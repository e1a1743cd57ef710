// The desired-magnitude point table: per band an optional list of
// frequency/magnitude points that replaces the band's constant desired value.
#pragma once

#include <array>

namespace velkor {

inline constexpr int kMaxBands = 7;
inline constexpr int kMaxPointsPerBand = 200;

// Index 0 of every array carries no value. Band b's points F(b, 1..n(b))
// ascend from the band's lower edge to its upper edge; magnitudes are linear.
struct DesiredPointTable {
    std::array<float, kMaxBands + 1> count{};  // n(b), a whole number; 0 = constant band
    std::array<std::array<float, kMaxPointsPerBand + 1>, kMaxBands + 1> freq{};
    std::array<std::array<float, kMaxPointsPerBand + 1>, kMaxBands + 1> mag{};
};

}  // namespace velkor
