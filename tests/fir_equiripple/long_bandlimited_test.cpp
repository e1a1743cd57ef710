// Long designs whose bands leave out 0 or 0.5 go through the mapped
// coefficient step. Each is checked against scipy's remez by the largest
// weighted error on a fine grid (data/long_bandlimited_reference.txt): the
// series the step computes must meet scipy's figure, and so must the 32-bit
// taps wherever scipy's own taps survive the rounding to 32 bits. Where they
// do not (a response that dwarfs the bands in the gap at 0), the taps' error
// on the grid must show the miss, so that it is not handed on as met.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "design_support.h"
#include "fir_equiripple/weighted_error.h"

namespace velkor::test {
namespace {

struct LongReference {
    std::string name;
    BandSpec spec;
    double error64 = 0;  // scipy's taps in 64 bits
    double error32 = 0;  // scipy's taps rounded to 32 bits
};

void PrintTo(const LongReference& r, std::ostream* os) { *os << r.name; }

std::vector<LongReference> LoadLongReferences() {
    return LoadReferenceDesigns<LongReference>(
        std::string(VELKOR_TEST_DATA) + "/long_bandlimited_reference.txt", [](const std::string& key, std::istringstream& in, LongReference& r) {
            if (key == "error") in >> r.error64 >> r.error32;
        });
}

// The two designs converge to slightly different extremal sets on their
// grids; their fine-grid errors agree within 5 %.
constexpr double kAgreement = 1.05;

class LongBandLimitedDesign : public ::testing::TestWithParam<LongReference> {};

TEST_P(LongBandLimitedDesign, MeetsTheReferenceErrorOnAFineGrid) {
    const LongReference& ref = GetParam();
    ASSERT_FALSE(ref.spec.edges.front() == 0.0 && ref.spec.edges.back() == 0.5);
    const Design d = RunDesign(ref.spec);
    ASSERT_EQ(d.exchange.outcome, ExchangeOutcome::Converged) << d.exchange.message;
    EXPECT_FALSE(d.handedOn.brokeDown) << "taps' error " << d.handedOn.measuredError;
    const double dev = d.ext.Deviation;

    const double series = FineGridMaxError(ref.spec, d.seriesTaps, 8);
    EXPECT_GE(series, dev * (1 - 1e-3));
    EXPECT_LE(series, ref.error64 * kAgreement) << "series error against scipy's";

    const double taps = FineGridMaxError(ref.spec, d.taps, 8);
    const double measured = MeasureWeightedError(d.ext, ref.spec.length, d.grid.gridPoints);
    if (ref.error32 <= ref.error64 * kAgreement) {
        EXPECT_LE(taps, ref.error64 * kAgreement) << "32-bit taps' error against scipy's";
        EXPECT_LE(measured, dev * kAgreement);
    } else {
        // No 32-bit taps meet this design: the measured error says so.
        EXPECT_GT(measured, dev * 1.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, LongBandLimitedDesign, ::testing::ValuesIn(LoadLongReferences()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

TEST(LongBandLimitedReferences, AreAllRead) {
    const auto refs = LoadLongReferences();
    ASSERT_FALSE(refs.empty());
    for (const LongReference& r : refs) {
        EXPECT_GE(r.spec.length, 100) << r.name;
        EXPECT_EQ(r.spec.edges.size(), 2 * r.spec.desired.size()) << r.name;
        EXPECT_GT(r.error64, 0.0) << r.name;
    }
}

}  // namespace
}  // namespace velkor::test
