// The dense grid, worked out by hand for small lengths: grid step
// 0.5 / (16 M), bands stepped from their lower edge until a step reaches the
// upper edge, the last point moved onto the edge, the initial extremals spread
// as round((i - 1)(G - 1)/M + 1).
#include "fir_equiripple/dense_grid.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design_support.h"

namespace velkor::test {
namespace {

struct GridCase {
    const char* what;
    BandSpec spec;
    int g;
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> extremals;  // E(1) .. E(M+1)
};

const GridCase kGridCases[] = {
    // N = 13: M = 7, step 1/224. Band 1: 0.1 / step = 22.4, so the 23rd step
    // passes 0.1 and point 23 moves onto it; band 2 from 0.2 takes 68 steps.
    // Spread t = 90/7: 1, 13.9, 26.7, 39.6, 52.4, 65.3, 78.1.
    {"odd length",
     {13, {0, 0.1, 0.2, 0.5}, {1, 0}, {1, 1}},
     91,
     {{1, 23}, {24, 91}},
     {1, 14, 27, 40, 52, 65, 78, 91}},
    // N = 12: M = 6, step 1/192; 78 points, of which the last (at 0.5) is
    // dropped. Spread t = 76/6: 1, 13.7, 26.3, 39, 51.7, 64.3.
    {"even length drops the point at 0.5",
     {12, {0, 0.1, 0.2, 0.5}, {1, 0}, {1, 1}},
     77,
     {{1, 20}, {21, 77}},
     {1, 14, 26, 39, 52, 64, 77}},
    // A band narrower than one step keeps its two edges as its only points,
    // and gets no extremal from the spread (13.1 * 2 + 1 = 27.3 lies beyond
    // it), so it takes one at its last point; the rest shift by one.
    {"two-point band and forced extremal",
     {13, {0, 0.1, 0.15, 0.152, 0.2, 0.5}, {1, 0, 0}, {1, 2, 1}},
     93,
     {{1, 23}, {24, 25}, {26, 93}},
     {1, 14, 25, 40, 54, 67, 80, 93}},
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.what; }

class GridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTable, PointCountBandRangesAndInitialExtremals) {
    const GridCase& c = GetParam();
    const SpecExtension spec = MakeSpec(c.spec);
    EquirippleExtension ext;
    SizeEquirippleArrays(ext, c.spec.length);
    GridBandRange ranges;
    const GridResult r = BuildDenseGrid(spec, DesiredPointTable{}, ext, ranges);
    ASSERT_EQ(r.status, GridStatus::Ok) << r.message;
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.gridPoints, c.g);
    for (std::size_t b = 0; b < c.ranges.size(); ++b) {
        EXPECT_EQ(ranges.first[b + 1], c.ranges[b].first) << "band " << b + 1;
        EXPECT_EQ(ranges.last[b + 1], c.ranges[b].second) << "band " << b + 1;
    }
    for (std::size_t j = 0; j < c.extremals.size(); ++j)
        EXPECT_EQ(ext.ExtremalIndex(static_cast<int>(j) + 1), c.extremals[j])
            << "E(" << j + 1 << ")";

    // Every band starts on its lower edge and ends on its upper edge (the
    // even length's dropped point apart), and the step is 0.5 / (16 M).
    const bool even = c.spec.length % 2 == 0;
    const float step = 0.5f / static_cast<float>(16 * CosineTermCount(c.spec.length));
    for (std::size_t b = 0; b < c.ranges.size(); ++b) {
        EXPECT_EQ(ext.GridFrequency(c.ranges[b].first), static_cast<float>(c.spec.edges[2 * b]));
        if (!(even && b + 1 == c.ranges.size())) {
            EXPECT_EQ(ext.GridFrequency(c.ranges[b].second),
                      static_cast<float>(c.spec.edges[2 * b + 1]));
        }
        if (c.ranges[b].second - c.ranges[b].first > 2) {
            EXPECT_EQ(ext.GridFrequency(c.ranges[b].first + 1),
                      ext.GridFrequency(c.ranges[b].first) + step);
        }
    }
    for (int i = 1; i <= c.g; ++i) {
        const int band = [&] {
            for (std::size_t b = 0; b < c.ranges.size(); ++b)
                if (i <= c.ranges[b].second) return static_cast<int>(b);
            return -1;
        }();
        ASSERT_GE(band, 0);
        const double f = ext.GridFrequency(i);
        // Even lengths carry desired / cos(pi f) and weight * cos(pi f).
        const double cosine = even ? std::cos(M_PI * f) : 1.0;
        EXPECT_NEAR(ext.GridDesired(i), c.spec.desired[band] / cosine, 1e-6) << "D(" << i << ")";
        EXPECT_NEAR(ext.GridWeight(i), c.spec.weights[band] * cosine, 1e-6) << "W(" << i << ")";
        if (i > 1) {
            EXPECT_GT(ext.GridFrequency(i), ext.GridFrequency(i - 1));
        }
    }
    if (even) {
        EXPECT_LT(ext.GridFrequency(c.g), 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(SmallLengths, GridTable, ::testing::ValuesIn(kGridCases));

TEST(DenseGrid, RefusesUnfitBandTablesAndArrays) {
    struct Bad {
        const char* what;
        BandSpec spec;
        bool sized;
    };
    const Bad cases[] = {
        {"bands overlap", {21, {0, 0.2, 0.2, 0.5}, {1, 0}, {1, 1}}, true},
        {"zero-width band", {21, {0, 0.1, 0.2, 0.2}, {1, 0}, {1, 1}}, true},
        {"edge above 0.5", {21, {0, 0.1, 0.2, 0.6}, {1, 0}, {1, 1}}, true},
        {"negative edge", {21, {-0.1, 0.1, 0.2, 0.5}, {1, 0}, {1, 1}}, true},
        {"zero weight", {21, {0, 0.1, 0.2, 0.5}, {1, 0}, {1, 0}}, true},
        {"length too short", {2, {0, 0.1, 0.2, 0.5}, {1, 0}, {1, 1}}, true},
        {"length too long", {2001, {0, 0.1, 0.2, 0.5}, {1, 0}, {1, 1}}, true},
        {"arrays not sized", {21, {0, 0.1, 0.2, 0.5}, {1, 0}, {1, 1}}, false},
    };
    for (const Bad& c : cases) {
        EquirippleExtension ext;
        if (c.sized) SizeEquirippleArrays(ext, c.spec.length);
        GridBandRange ranges;
        const GridResult r = BuildDenseGrid(MakeSpec(c.spec), DesiredPointTable{}, ext, ranges);
        EXPECT_EQ(r.status, GridStatus::BadInput) << c.what;
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
    }
}

TEST(DenseGrid, TooFewPointsForTheExtremalSetIsAFailedDesign) {
    // Two bands 0.001 wide for 101 taps: about eight grid points for 52 extremals.
    const BandSpec b{101, {0, 0.001, 0.499, 0.5}, {1, 0}, {1, 1}};
    const Design d = RunDesign(b);
    EXPECT_EQ(d.grid.status, GridStatus::TooFewPoints);
    EXPECT_FALSE(d.grid.ok);
    EXPECT_FALSE(d.exchange.ok);
    EXPECT_LT(d.grid.gridPoints, CosineTermCount(101) + 1);
    EXPECT_EQ(d.exchange.outcome, ExchangeOutcome::Failed);
    EXPECT_NE(d.exchange.message.find("fewer points"), std::string::npos) << d.exchange.message;
}

TEST(DenseGrid, LongestFiltersStayInsideTheirArrays) {
    for (int n : {1999, 2000}) {
        // Seven bands covering nearly all of 0 to 0.5.
        const BandSpec b{n,
                         {0, 0.07, 0.0701, 0.14, 0.1401, 0.21, 0.2101, 0.28, 0.2801, 0.35, 0.3501,
                          0.42, 0.4201, 0.5},
                         {1, 0, 1, 0, 1, 0, 1},
                         {1, 1, 1, 1, 1, 1, 1}};
        EquirippleExtension ext;
        SizeEquirippleArrays(ext, n);
        GridBandRange ranges;
        const GridResult r = BuildDenseGrid(MakeSpec(b), DesiredPointTable{}, ext, ranges);
        ASSERT_EQ(r.status, GridStatus::Ok) << r.message;
        EXPECT_LE(r.gridPoints, ext.GridFrequency.upper);
        EXPECT_EQ(ext.ExtremalIndex(CosineTermCount(n) + 1), r.gridPoints);
    }
}

TEST(DesiredValue, InterpolatesThePointsAndNeverReadsPastTheLast) {
    BandSpec b{21, {0, 0.2, 0.3, 0.5}, {1, 0}, {1, 1}};
    const SpecExtension spec = MakeSpec(b);
    DesiredPointTable p;
    p.count[1] = 3;
    p.freq[1] = {0, 0.0f, 0.1f, 0.2f};
    p.mag[1] = {0, 1.0f, 2.0f, 0.5f};
    p.freq[1][4] = 0.3f;  // beyond the band's point count: must never be used
    p.mag[1][4] = 99.0f;
    struct Case {
        int band;
        float phi;
        float want;
    };
    const Case cases[] = {
        {1, 0.0f, 1.0f},    // lower edge: first point
        {1, 0.2f, 0.5f},    // upper edge: last point
        {1, 0.05f, 1.5f},   // interpolated
        {1, 0.15f, 1.25f},  // interpolated
        {1, 0.1f, 2.0f},    // on a point
        {1, 0.21f, 0.5f},   // a grid step past the upper edge: the last point held
        {2, 0.4f, 0.0f},    // a band without points: its constant value
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DesiredValueAt(spec, p, c.band, c.phi), c.want) << c.phi;

    // The grid follows the points: the band ends exactly on the last one.
    EquirippleExtension ext;
    SizeEquirippleArrays(ext, b.length);
    GridBandRange ranges;
    ASSERT_EQ(BuildDenseGrid(spec, p, ext, ranges).status, GridStatus::Ok);
    const int last = static_cast<int>(ranges.last[1]);
    EXPECT_FLOAT_EQ(ext.GridDesired(1), 1.0f);
    EXPECT_FLOAT_EQ(ext.GridDesired(last), 0.5f);
    for (int i = 1; i <= last; ++i) EXPECT_LE(ext.GridDesired(i), 2.0f);
}

TEST(ZeroOrderHold, DividesByTheSincDroopExceptAtTheFirstPoint) {
    for (const BandSpec& b : {BandSpec{21, {0, 0.2, 0.3, 0.5}, {1, 0.5}, {1, 1}},
                              BandSpec{20, {0.05, 0.2, 0.3, 0.45}, {1, 0.5}, {1, 1}}}) {
        EquirippleExtension plain, comp;
        SizeEquirippleArrays(plain, b.length);
        SizeEquirippleArrays(comp, b.length);
        GridBandRange ranges;
        const GridResult r = BuildDenseGrid(MakeSpec(b), DesiredPointTable{}, plain, ranges);
        ASSERT_EQ(r.status, GridStatus::Ok);
        BuildDenseGrid(MakeSpec(b), DesiredPointTable{}, comp, ranges);
        CompensateZeroOrderHold(comp, r.gridPoints);
        EXPECT_EQ(comp.GridDesired(1), plain.GridDesired(1)) << "first point unchanged";
        for (int i = 2; i <= r.gridPoints; ++i) {
            const double x = M_PI * comp.GridFrequency(i);
            EXPECT_NEAR(comp.GridDesired(i), plain.GridDesired(i) * x / std::sin(x), 1e-5) << i;
            EXPECT_EQ(comp.GridWeight(i), plain.GridWeight(i));
        }
    }
}

}  // namespace
}  // namespace velkor::test
