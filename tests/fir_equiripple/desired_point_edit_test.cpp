// Changes to the desired-magnitude point table: sorting, re-valuing,
// inserting and deleting, and the limits of typed dB values.
#include <gtest/gtest.h>

#include "fir_equiripple/desired_point_edit.h"

namespace velkor {
namespace {

DesiredPointTable Band1(std::initializer_list<float> freqs) {
    DesiredPointTable t;
    for (const float f : freqs) AppendPoint(t, 1, f, f * 10);
    return t;
}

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
    EXPECT_EQ(FindPoint(t, 1, 0.2f), 3);
    EXPECT_EQ(FindPoint(t, 1, 0.25f), 0);
}

TEST(DesiredPointEdit, InsertAndDeleteKeepTheBandEdges) {
    DesiredPointTable t = Band1({0, 0.1f, 0.3f});
    EXPECT_EQ(InsertPoint(t, 1, 0.1f, 5), PointChange::Duplicate);
    EXPECT_EQ(InsertPoint(t, 1, 0.2f, 5), PointChange::Done);
    EXPECT_FLOAT_EQ(t.freq[1][3], 0.2f);
    EXPECT_EQ(PointCount(t, 1), 4);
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
    SetDefaultPoints(t, 2, 0.1f, 0.2f, 0);
    EXPECT_EQ(PointCount(t, 2), 2);
    EXPECT_FLOAT_EQ(t.mag[2][2], 0);
}

}  // namespace
}  // namespace velkor
