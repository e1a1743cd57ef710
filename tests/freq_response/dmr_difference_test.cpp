// Desired minus computed magnitude on the response grid: interpolation
// between desired points, uncovered points, the band that decides, floors.
#include "freq_response/dmr_difference.h"

#include <gtest/gtest.h>

#include <cmath>

#include "freq_response/log10_floor.h"

namespace velkor {
namespace {

// Band 1: 0, 100, 200 Hz at 1, 0.5, 0.25. Band 2: no points. Band 3: 300,
// 400 Hz at 0.1, 0.2. Band 4 overlaps band 3: 350, 450 Hz at 0.9. Point 0 of
// every band repeats point 1.
LoadedDesign DesiredDesign() {
    LoadedDesign d;
    d.Kind = "FIR";
    d.FirBandCount = 4;
    d.DmrPresent = kTrue;
    d.DmrCount = {0.0f, 3.0f, 0.0f, 2.0f, 2.0f};
    d.DmrFreq = {{}, {0, 0, 100, 200}, {0}, {300, 300, 400}, {350, 350, 450}};
    d.DmrMag = {{}, {1, 1, 0.5f, 0.25f}, {0}, {0.1f, 0.1f, 0.2f}, {0.9f, 0.9f, 0.9f}};
    return d;
}

ResponseSet GridResponse() {
    ResponseSet r;
    r.LowFreq = 0.0f;
    r.HighFreq = 500.0f;
    r.LastIndex = 10;  // 0, 50, ..., 500 Hz
    for (int i = 0; i <= 10; ++i) {
        r.Magnitude.push_back(0.1f * static_cast<float>(i));
        r.Db.push_back(-static_cast<float>(i));
    }
    return r;
}

TEST(ComputeDmrCurve, InterpolatesInTheFirstCoveringBand) {
    const LoadedDesign d = DesiredDesign();
    ResponseSet r = GridResponse();
    r.DiffLinear.assign(3, 9.0f);  // stale values from an earlier grid
    ASSERT_TRUE(ComputeDmrCurve(d, r).ok);
    // Desired magnitude per point; a negative entry marks a point no band covers.
    const float desired[] = {
        1.0f,   // 0 Hz: exactly the first point of band 1
        0.75f,  // 50 Hz: halfway between 1 and 0.5
        0.5f,  0.375f, 0.25f,
        -1.0f,  // 250 Hz: between band 1 and band 3, uncovered
        0.1f,   // 300 Hz: first point of band 3
        0.15f,  // 350 Hz: bands 3 and 4 both cover it, band 3 decides
        0.2f,
        0.9f,   // 450 Hz: only band 4
        -1.0f,  // 500 Hz: uncovered
    };
    ASSERT_EQ(r.DiffLinear.size(), 11u);
    ASSERT_EQ(r.DiffDb.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        if (desired[i] < 0) {
            EXPECT_EQ(r.DiffLinear[i], 0.0f) << "point " << i;
            EXPECT_EQ(r.DiffDb[i], 0.0f) << "point " << i;
            continue;
        }
        EXPECT_FLOAT_EQ(r.DiffLinear[i], desired[i] - r.Magnitude[i]) << "point " << i;
        EXPECT_NEAR(r.DiffDb[i], 20.0f * std::log10(desired[i]) + static_cast<float>(i), 1e-4f)
            << "point " << i;
    }
}

TEST(ComputeDmrCurve, DesiredFloorOfMinus600Db) {
    LoadedDesign d = DesiredDesign();
    d.DmrMag[1] = {1e-30f, 1e-30f, 1e-30f, 1e-30f};
    ResponseSet r = GridResponse();
    ASSERT_TRUE(ComputeDmrCurve(d, r).ok);
    EXPECT_NEAR(r.DiffDb[2], -600.0f - r.Db[2], 1e-3f);
    EXPECT_EQ(20.0f * Log10Floor(1e-30f) - r.Db[2], r.DiffDb[2]);
}

TEST(ComputeDmrCurve, HalfRatePointOfAnFftGridIsCompared) {
    LoadedDesign d = DesiredDesign();
    d.DmrFreq[4] = {350, 350, 500};
    ResponseSet r = GridResponse();
    ASSERT_TRUE(ComputeDmrCurve(d, r).ok);
    EXPECT_FLOAT_EQ(r.DiffLinear[10], 0.9f - 1.0f);
}

TEST(ComputeDmrCurve, RefusesGridsAndPointTablesItCannotRead) {
    struct Case {
        const char* name;
        void (*spoil)(LoadedDesign&, ResponseSet&);
    };
    const Case cases[] = {
        {"one-point grid", [](LoadedDesign&, ResponseSet& r) { r.LastIndex = 0; }},
        {"empty range", [](LoadedDesign&, ResponseSet& r) { r.HighFreq = r.LowFreq; }},
        {"response shorter than grid", [](LoadedDesign&, ResponseSet& r) { r.Db.pop_back(); }},
        {"count beyond the points", [](LoadedDesign& d, ResponseSet&) { d.DmrCount[3] = 3.0f; }},
        {"negative count", [](LoadedDesign& d, ResponseSet&) { d.DmrCount[1] = -1.0f; }},
        {"band missing", [](LoadedDesign& d, ResponseSet&) { d.DmrMag.pop_back(); }},
    };
    for (const Case& c : cases) {
        LoadedDesign d = DesiredDesign();
        ResponseSet r = GridResponse();
        c.spoil(d, r);
        r.DiffLinear.assign(2, 9.0f);
        EXPECT_EQ(ComputeDmrCurve(d, r).code, FreqCode::InvalidInput) << c.name;
        EXPECT_EQ(r.DiffLinear, std::vector<float>(2, 9.0f)) << c.name;
    }
}

}  // namespace
}  // namespace velkor
