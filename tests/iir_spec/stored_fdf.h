// Stored filter data files for the specification program's tests, written by
// the data-file writers so that they follow the grammar.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/datafiles.h"

namespace velkor::test {

// An order-6 Butterworth design file; a lowpass or highpass keeps its two
// edges in the first positions.
inline std::string IirFile(const char* type, float fs, float p1, float p2, float a1, float a2, float amax,
                           float amin) {
    FilterDataFile f;
    f.kind = FilterKind::Iir;
    f.iirSpec = {"BUTTERWORTH", type, 6, fs, p1, p2, a1, a2, amax, amin};
    f.design.sections.resize(3);
    std::string text;
    EXPECT_TRUE(FormatFilterDataFile(f, text).ok);
    return text;
}

// A length-21 equiripple design file of 8000 Hz with the given bands.
inline std::string FirFile(const char* type, std::vector<FirBand> bands) {
    FilterDataFile f;
    f.kind = FilterKind::Fir;
    f.firSpec = {"Equiripple Linear Phase", type, 21, 8000, std::move(bands)};
    f.design.taps.resize(11);
    std::string text;
    EXPECT_TRUE(FormatFilterDataFile(f, text).ok);
    return text;
}

inline FirBand Band(int n, float lo, const char* kind, float hi, float loss, float weight = 1) {
    return {static_cast<int16_t>(n), lo, kind, hi, loss, 0.01f, weight};
}

}  // namespace velkor::test
