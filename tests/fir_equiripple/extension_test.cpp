// Sizes of the equiripple arrays and their crossing of a chain.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fir_equiripple/equiripple_sizes.h"
#include "suite/handover.h"

namespace velkor {
namespace {

// The room is tightest when N/2 + 3 rounds down: N = 7 gives M = 4 and S = 6, so E(M+2) is the
// very last element.
TEST(EquirippleSizes, CosineTermsAndArraySizeFollowTheLength) {
    struct Case {
        int n, m, s;
    };
    // S = N/2 + 3 rounded half to even: 5.5 -> 6, 6.5 -> 6, 7.5 -> 8.
    const Case cases[] = {{4, 2, 5}, {5, 3, 6},    {6, 3, 6},          {7, 4, 6},
                          {9, 5, 8}, {31, 16, 18}, {1999, 1000, 1002}, {2000, 1000, 1003}};
    for (const Case& c : cases) {
        EXPECT_EQ(CosineTermCount(c.n), c.m) << c.n;
        EXPECT_EQ(ArraySizeParameter(c.n), c.s) << c.n;
    }
    // The exchange's work slot E(M+2) and its arrays 0 .. S exist for every length.
    for (int n = 4; n <= 2000; ++n) EXPECT_LE(CosineTermCount(n) + 2, ArraySizeParameter(n)) << n;
}

TEST(EquirippleSizes, ArraysAreSizedAnewFromTheLength) {
    EquirippleExtension e;
    // Leftover bounds and a leftover 5 in element 1: sizing has to replace both, or the zero check
    // below fails at N = 4.
    e.GridDesired.Redim(0, 3);
    e.GridDesired(1) = 5.0f;
    struct Case {
        int n, s;
    };
    // Both lengths use the same extension, so the second pass resizes arrays that already hold the
    // first pass's size.
    for (const Case& c : {Case{4, 5}, Case{2000, 1003}}) {
        SizeEquirippleArrays(e, c.n);
        EXPECT_EQ(e.HalfImpulseResponse.lower, 0);
        EXPECT_EQ(e.HalfImpulseResponse.upper, c.s);
        EXPECT_EQ(e.ExtremalIndex.upper, c.s);
        for (const auto* a : {&e.GridDesired, &e.GridFrequency, &e.GridWeight}) {
            EXPECT_EQ(a->lower, 0);
            EXPECT_EQ(a->upper, 16 * c.s);  // 80 for N = 4, 16048 for N = 2000
            for (float v : a->items) EXPECT_EQ(v, 0.0f);
        }
    }
}

TEST(EquirippleExtension, CrossesAChainBitExact) {
    HandOver in;
    // N = 31 gives S = 18, so the grid arrays end at 16 * 18 = 288 and ExtremalIndex at 18; the
    // values set at those indices test the last elements.
    SizeEquirippleArrays(in.equi, 31);
    // One step of a double above 0.01, which text with too few digits would round away.
    in.equi.Deviation = std::nextafter(0.01, 1.0);
    in.equi.HalfImpulseResponse(1) = -0.0f;
    in.equi.HalfImpulseResponse(16) = 0.1f;
    in.equi.GridFrequency(288) = std::numeric_limits<float>::denorm_min();
    in.equi.GridDesired(2) = 1.0f / 3.0f;
    in.equi.GridWeight(3) = 1e30f;
    in.equi.ExtremalIndex(17) = 288;
    in.equi.ExtremalIndex(18) = -1;
    HandOver out;
    ASSERT_TRUE(DecodeHandOver(EncodeHandOver(in), out));
    EXPECT_EQ(out.equi, in.equi);
    // Floating-point equality takes -0 and 0 as the same, so a lost sign would show only here.
    EXPECT_TRUE(std::signbit(out.equi.HalfImpulseResponse(1)));
    EXPECT_EQ(out.equi.GridFrequency.upper, 16 * 18);
    const std::string dump = DumpHandOver(in);
    for (const char* name : {"Deviation", "HalfImpulseResponse", "GridDesired", "GridFrequency",
                             "GridWeight", "ExtremalIndex"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace velkor
