// Every design of the fixture table, from specification to sections: the
// cascade meets the tolerance scheme over its bands, every section is stable,
// and the section count agrees with the filter order.
#include <gtest/gtest.h>

#include <algorithm>

#include "iir_spec/order_estimate.h"
#include "realize_test_support.h"

namespace velkor::test {
namespace {

constexpr double kPassTolDb = 0.01;  // passband: within Amax (+0.01 dB)
constexpr double kPeakTolDb =
    0.02;  // never above 0 dB; 32-bit coefficients of a narrow band move it by about 0.01 dB
constexpr double kStopTolDb = 0.05;  // stopband: at or below -Amin (+0.05 dB)
constexpr int kBandPoints = 1500;    // points per band of the dense check, edges included

const char* kApprox[] = {"", "Butterworth", "Chebyshev1", "Chebyshev2", "elliptic"};

struct Band {
    double lo, hi;
    bool pass;
};

std::vector<Band> Bands(const DesignRow& r) {
    const double e0 = r.edges[0], e1 = r.edges[1], e2 = r.edges[2], e3 = r.edges[3],
                 nyq = r.fs / 2.0;
    switch (r.bandType) {
        case 1:
            return {{0, e0, true}, {e1, nyq, false}};
        case 2:
            return {{0, e0, false}, {e1, nyq, true}};
        case 3:
            return {{0, e0, false}, {e1, e2, true}, {e3, nyq, false}};
        default:
            return {{0, e0, true}, {e1, e2, false}, {e3, nyq, true}};
    }
}

void CheckDesign(const DesignRow& row, int approx, int order) {
    SCOPED_TRACE(row.name + " " + kApprox[approx] + " order " + std::to_string(order));
    const Realized r = Realize(SpecOf(row), row.bandType, approx, order);
    ASSERT_TRUE(r.pravok.ok) << r.pravok.message;
    ASSERT_TRUE(r.realize.ok) << r.realize.message;
    const SectionCascade& s = r.cascade;

    // Section count and order.
    EXPECT_EQ(r.design.filterOrder, order);
    EXPECT_EQ(2 * s.BiquadCount + (s.HasFirstOrder ? 1 : 0), order);
    EXPECT_EQ(s.HasFirstOrder, row.bandType <= 2 && order % 2 == 1);
    EXPECT_EQ(s.TotalSections, s.BiquadCount + (s.HasFirstOrder ? 1 : 0));
    EXPECT_EQ(s.SectionAtPosition[static_cast<std::size_t>(s.BiquadCount + 1)],
              s.BiquadCount + 1);  // first-order last

    // Stability, and the default order by descending pole radius.
    for (int i = 1; i <= s.BiquadCount; ++i) {
        const double b = s.B[static_cast<std::size_t>(i)], c = s.C[static_cast<std::size_t>(i)];
        EXPECT_LT(std::fabs(c), 1.0) << "section " << i;
        EXPECT_LT(std::fabs(b), 1.0 + c) << "section " << i;
        if (i > 1) {
            EXPECT_GE(s.C[static_cast<std::size_t>(i - 1)], c);
        }
    }
    if (s.HasFirstOrder) {
        EXPECT_LT(std::fabs(s.C[static_cast<std::size_t>(s.TotalSections)]), 1.0);
    }

    // The tolerance scheme, at the edges and across every band.
    double worstPass = 0, worstStop = -1000, peak = -1000;
    for (const Band& b : Bands(row)) {
        for (int i = 0; i <= kBandPoints; ++i) {
            const double f = b.lo + (b.hi - b.lo) * i / kBandPoints;
            const double db = CascadeDb(s, f, row.fs);
            if (b.pass) {
                worstPass = std::min(worstPass, db);
                peak = std::max(peak, db);
            } else {
                worstStop = std::max(worstStop, db);
            }
        }
    }
    EXPECT_GE(worstPass, -row.amax - kPassTolDb);
    EXPECT_LE(peak, kPeakTolDb);
    EXPECT_LE(worstStop, -row.amin + kStopTolDb);
}

TEST(DesignTable, EveryDesignMeetsItsToleranceScheme) {
    const std::vector<DesignRow> table = DesignTable();
    ASSERT_FALSE(table.empty());
    for (const DesignRow& row : table)
        for (int approx = 1; approx <= 4; ++approx)
            if (row.orders[approx - 1] > 0) CheckDesign(row, approx, row.orders[approx - 1]);
}

TEST(DesignTable, AHigherOrderThanNeededStillMeetsTheScheme) {
    for (const DesignRow& row : DesignTable())
        for (int approx = 1; approx <= 4; ++approx) {
            const int higher = row.orders[approx - 1] + (row.bandType >= 3 ? 2 : 1);
            if (row.orders[approx - 1] > 0 && higher <= 99) CheckDesign(row, approx, higher);
        }
}

// The normalisation puts the designed edge exactly on its attenuation:
// Amax at the (governing) passband edge for Butterworth, Chebyshev 1 and
// elliptic designs, Amin at the governing stopband edge for Chebyshev 2.
TEST(DesignTable, TheGoverningEdgeLandsOnItsSpecifiedAttenuation) {
    for (const DesignRow& row : DesignTable())
        for (int approx = 1; approx <= 4; ++approx) {
            if (row.orders[approx - 1] == 0) continue;
            SCOPED_TRACE(row.name + " " + kApprox[approx]);
            const Realized r = Realize(SpecOf(row), row.bandType, approx, row.orders[approx - 1]);
            ASSERT_TRUE(r.pravok.ok && r.realize.ok);
            std::vector<double> pass, stop;
            const int n = row.bandType <= 2 ? 2 : 4;
            for (int i = 0; i < n; ++i) {
                const double att = -CascadeDb(r.cascade, row.edges[i], row.fs);
                for (const Band& b : Bands(row))
                    if (row.edges[i] == b.lo || row.edges[i] == b.hi)
                        (b.pass ? pass : stop).push_back(att);
            }
            if (approx == 3)
                EXPECT_NEAR(*std::min_element(stop.begin(), stop.end()), row.amin, kStopTolDb);
            else
                EXPECT_NEAR(*std::max_element(pass.begin(), pass.end()), row.amax, kPassTolDb);
        }
}

// The whole road: the order the specification program estimates is the
// order the table holds, and the design of that order meets the scheme.
TEST(DesignTable, TheEstimatedOrderIsTheTablesAndMeetsTheScheme) {
    const char* const kCodes[] = {"", "BUTTR", "CHEBY", "CHEBY", "ELLIP"};
    for (const DesignRow& row : DesignTable()) {
        for (int approx = 1; approx <= 4; ++approx) {
            if (row.orders[approx - 1] == 0) continue;
            SCOPED_TRACE(row.name + " " + kApprox[approx]);
            OrderEstimate est;
            OrderEvaluation eval;
            const EstimateResult res =
                EstimateIirOrder(SpecOf(row), static_cast<int16_t>(row.bandType), kCodes[approx], est, eval);
            ASSERT_TRUE(res.ok) << res.message;
            EXPECT_EQ(est.Maximum, row.orders[approx - 1]);
            CheckDesign(row, approx, est.Maximum);
        }
    }
}

}  // namespace
}  // namespace velkor::test
