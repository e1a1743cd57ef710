// The prototype extension crosses a chain bit-exact: bounds and contents of
// its arrays, and therefore the sections the realization makes from it.
#include <gtest/gtest.h>

#include "realize_test_support.h"
#include "suite/handover.h"

namespace velkor::test {
namespace {

TEST(PrototypeExtension, DesignCrossesAChainAndRealizesIdentically) {
    // An elliptic bandpass of odd prototype order: n pole pairs give 2n + 1
    // sections and the filter order 4n + 2.
    HandOver b;
    b.SpecBandType = 3;
    b.spec.SamplingFrequency = 8000;
    b.spec.FA1 = 800, b.spec.FP1 = 1000, b.spec.FP2 = 1500, b.spec.FA2 = 1800;
    b.spec.Amax = 0.5f, b.spec.Amin = 40;
    ASSERT_TRUE(pravok::DesignIntoHandOver(b, 4, 10).ok);
    ASSERT_EQ(b.proto.PolePairCount, 2);
    ASSERT_EQ(b.proto.OrderParity, "ODD");

    HandOver out;
    ASSERT_TRUE(DecodeHandOver(EncodeHandOver(b), out));
    EXPECT_EQ(out, b);
    EXPECT_EQ(out.proto.PoleRe.lower, 0);
    EXPECT_EQ(out.proto.ZeroIm.upper, 2);

    SectionCascade s1, s2;
    ASSERT_TRUE(PrototypeToSections(b.proto, b.DesignTypeCode, s1).ok);
    ASSERT_TRUE(PrototypeToSections(out.proto, out.DesignTypeCode, s2).ok);
    EXPECT_EQ(s1.BiquadCount, 5);
    EXPECT_FALSE(s1.HasFirstOrder);
    EXPECT_EQ(2 * s1.BiquadCount, b.FilterOrder);
    EXPECT_EQ(s1.A, s2.A);
    EXPECT_EQ(s1.B, s2.B);
    EXPECT_EQ(s1.C, s2.C);
    EXPECT_EQ(s1.D, s2.D);
    EXPECT_EQ(s1.E, s2.E);

    // The block the realization leaves for a modification (sorted, magnitudes)
    // crosses back just as exactly.
    ASSERT_TRUE(DecodeHandOver(EncodeHandOver(b), out));
    EXPECT_EQ(out.proto, b.proto);
    const std::string dump = DumpHandOver(b);
    for (const char* name :
         {"PrewarpK", "EllipticModulus", "PrewarpEdge1", "PrewarpEdge2", "PoleRe", "PoleIm",
          "ZeroIm", "RealPole", "GainFactor", "OrderParity", "SectionsPerPair", "IirBandType",
          "ApproximationIndex", "PolePairCount"})
        EXPECT_NE(dump.find(name), std::string::npos) << name;
    EXPECT_LT(dump.find("PrewarpK"), dump.find("PolePairCount"));
}

}  // namespace
}  // namespace velkor::test
