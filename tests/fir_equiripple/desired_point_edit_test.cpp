// Changes to the desired-magnitude point table: sorting, re-valuing,
// inserting and deleting, and the limits of typed dB values.
#include <gtest/gtest.h>

#include "fir_equiripple/desired_point_edit.h"

namespace velkor {
namespace {

// Each magnitude is ten times its frequency, so a value can be traced to its point after a sort or
// move: 0.3 carries 3. Points go in as listed, which lets a test start out of order.
DesiredPointTable Band1(std::initializer_list<float> freqs) {
    DesiredPointTable t;
    for (const float f : freqs) AppendPoint(t, 1, f, f * 10);
    return t;
}

// The magnitude is 10^(dB/20), so -20 dB gives 0.1. Input is held at 600 dB on either side, which
// keeps the result within a 32-bit float: 1000 dB gives 1E30.
TEST(DesiredPointEdit, MagnitudesOfTypedDecibels) {
    EXPECT_FLOAT_EQ(MagnitudeFromDb(0), 1);
    EXPECT_FLOAT_EQ(MagnitudeFromDb(-20), 0.1f);
    EXPECT_FLOAT_EQ(MagnitudeFromDb(-1000), 1E-30f);  // kept at -600 dB
    EXPECT_FLOAT_EQ(MagnitudeFromDb(1000), 1E30f);
}

TEST(DesiredPointEdit, DescendingPointsAreSortedWithTheirValues) {
    DesiredPointTable t = Band1({0.3f, 0.1f, 0.2f, 0});
    SortBand(t, 1);
    EXPECT_EQ(PointCount(t, 1), 4);
    EXPECT_FLOAT_EQ(t.freq[1][1], 0);
    EXPECT_FLOAT_EQ(t.freq[1][2], 0.1f);
    EXPECT_FLOAT_EQ(t.mag[1][2], 1);
    EXPECT_FLOAT_EQ(t.freq[1][4], 0.3f);
    EXPECT_FLOAT_EQ(t.mag[1][4], 3);
    // Positions count from 1, which leaves 0 free to mean that no point has this frequency.
    EXPECT_EQ(FindPoint(t, 1, 0.2f), 3);
    EXPECT_EQ(FindPoint(t, 1, 0.25f), 0);
}

TEST(DesiredPointEdit, InsertAndDeleteKeepTheBandEdges) {
    DesiredPointTable t = Band1({0, 0.1f, 0.3f});
    // The refused duplicate adds nothing: the count below is 4 after the one successful insert.
    EXPECT_EQ(InsertPoint(t, 1, 0.1f, 5), PointChange::Duplicate);
    EXPECT_EQ(InsertPoint(t, 1, 0.2f, 5), PointChange::Done);
    EXPECT_FLOAT_EQ(t.freq[1][3], 0.2f);
    EXPECT_EQ(PointCount(t, 1), 4);
    // The band now holds 0, 0.1, 0.2, 0.3, so positions 1 and 4 are its edges and 5 lies past the
    // end. Deleting position 2 moves the later points down by one.
    EXPECT_EQ(DeletePoint(t, 1, 1), PointChange::BandEdge);
    EXPECT_EQ(DeletePoint(t, 1, 4), PointChange::BandEdge);
    EXPECT_EQ(DeletePoint(t, 1, 5), PointChange::NoPoint);
    EXPECT_EQ(DeletePoint(t, 1, 2), PointChange::Done);
    EXPECT_EQ(PointCount(t, 1), 3);
    EXPECT_FLOAT_EQ(t.freq[1][2], 0.2f);
    EXPECT_FLOAT_EQ(t.freq[1][3], 0.3f);
    EXPECT_EQ(TotalPoints(t, 2), 3);
}

TEST(DesiredPointEdit, A201stPointIsRefused) {
    DesiredPointTable t;
    for (int k = 0; k < kMaxPointsPerBand; ++k)
        ASSERT_EQ(AppendPoint(t, 2, static_cast<float>(k), 1), PointChange::Done);
    EXPECT_EQ(AppendPoint(t, 2, 500, 1), PointChange::Full);
    EXPECT_EQ(InsertPoint(t, 2, 500, 1), PointChange::Full);
    EXPECT_EQ(PointCount(t, 2), kMaxPointsPerBand);
    // Defaults replace a full band instead of adding to it, leaving two points that carry the
    // given magnitude.
    SetDefaultPoints(t, 2, 0.1f, 0.2f, 0);
    EXPECT_EQ(PointCount(t, 2), 2);
    EXPECT_FLOAT_EQ(t.mag[2][2], 0);
}

TEST(DesiredPointEdit, AnInteriorPointMovesOnlyBetweenItsNeighbours) {
    DesiredPointTable t = Band1({0, 0.1f, 0.2f, 0.3f});
    EXPECT_EQ(MovePoint(t, 1, 1, 0.01f), PointChange::BandEdge);
    EXPECT_EQ(MovePoint(t, 1, 4, 0.29f), PointChange::BandEdge);
    EXPECT_EQ(MovePoint(t, 1, 5, 0.29f), PointChange::NoPoint);
    // Point 2 lies between 0 and 0.2. Landing on a neighbour is refused just like passing it, and
    // a refusal leaves the point at 0.1.
    for (const float f : {0.0f, 0.2f, 0.25f, -1.0f})
        EXPECT_EQ(MovePoint(t, 1, 2, f), PointChange::OutOfOrder) << f;
    EXPECT_FLOAT_EQ(t.freq[1][2], 0.1f);
    EXPECT_EQ(MovePoint(t, 1, 2, 0.15f), PointChange::Done);
    EXPECT_FLOAT_EQ(t.freq[1][2], 0.15f);
    EXPECT_FLOAT_EQ(t.mag[1][2], 1);  // its magnitude goes with it
    EXPECT_TRUE(BandAscending(t, 1));
    // Written straight into the table, since MovePoint would refuse it. Two equal frequencies
    // already break the ascending order.
    t.freq[1][3] = 0.15f;
    EXPECT_FALSE(BandAscending(t, 1));
    ClearPoints(t);
    EXPECT_EQ(TotalPoints(t, kMaxBands), 0);
}

TEST(DesiredPointEdit, EndPointsAreSetOntoTheBandEdgesTheyAgreeWith) {
    SpecExtension spec;
    spec.BandCount = 2;
    // Entry 0 is a filler, as edges count from 1: band 1 runs from 0 to 0.125, band 2 from 0.1875
    // to 0.5. These values are exact in binary, so the checks below can compare with EXPECT_EQ.
    spec.BandEdges = {0, 0, 0.125f, 0.1875f, 0.5f};
    struct Case {
        const char* what;
        float first1, last1, first2;
        bool agree;
    };
    // The tolerance is relative at a nonzero edge: 2E-6 of 0.1875 is a shift of only about
    // 3.75E-7, yet it is refused. At edge 0 a relative tolerance would admit nothing but 0 itself,
    // so there the absolute distance counts.
    const Case cases[] = {
        {"exact", 0, 0.125f, 0.1875f, true},
        {"relative 1E-7", 0, 0.125f, 0.1875f * (1 + 1E-7f), true},
        {"relative 2E-6", 0, 0.125f, 0.1875f * (1 + 2E-6f), false},
        {"relative -2E-6 at an upper edge", 0, 0.125f * (1 - 2E-6f), 0.1875f, false},
        {"absolute 1E-7 at 0", 1E-7f, 0.125f, 0.1875f, true},
        {"absolute 2E-6 at 0", 2E-6f, 0.125f, 0.1875f, false},
    };
    for (const Case& c : cases) {
        DesiredPointTable t;
        AppendPoint(t, 1, c.first1, 1);
        AppendPoint(t, 1, c.last1, 1);
        AppendPoint(t, 2, c.first2, 0);
        AppendPoint(t, 2, 0.5f, 0);
        // Kept to show that a refusal leaves every frequency as it was entered.
        const DesiredPointTable before = t;
        EXPECT_EQ(SnapToBandEdges(t, spec), c.agree) << c.what;
        if (!c.agree) {
            EXPECT_EQ(t.freq, before.freq) << c.what;
            continue;
        }
        // Compared exactly, because agreeing points must land on the edge itself: a first point of
        // 1E-7 becomes 0.
        EXPECT_EQ(t.freq[1][1], 0) << c.what;
        EXPECT_EQ(t.freq[1][2], 0.125f) << c.what;
        EXPECT_EQ(t.freq[2][1], 0.1875f) << c.what;
    }
    // A band without points keeps its constant value and is not compared.
    DesiredPointTable t;
    AppendPoint(t, 2, 0.1875f, 0);
    AppendPoint(t, 2, 0.5f, 0);
    EXPECT_TRUE(SnapToBandEdges(t, spec));
}

}  // namespace
}  // namespace velkor
