// Designs of every band type, odd and even lengths from 3 to 2000, checked
// two ways: against reference designs computed outside this code (stored in
// data/remez_reference.txt), and by the weighted error measured between the
// points of the design grid, which must match the returned deviation.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "design_support.h"

namespace velkor::test {
namespace {

struct Reference {
    std::string name;
    BandSpec spec;
    std::vector<double> taps;
};

void PrintTo(const Reference& r, std::ostream* os) { *os << r.name; }

// The weighted error between grid points may exceed the deviation on the grid
// by 1% (3% above 255 taps). Next to the band edges of designs whose ripples
// there span only a few grid steps, the grid density itself leaves a larger
// excess, which the independent reference design shows as well: there the
// bound is the reference's own excess plus half a percent.
double OffGridTolerance(const Reference& r, double deviation) {
    const double base = r.spec.length > 255 ? 0.03 : 0.01;
    const double referenceExcess = FineGridMaxError(r.spec, r.taps) / deviation - 1.0;
    return std::max(base, referenceExcess + 0.005);
}

std::vector<Reference> LoadReferences() {
    return LoadReferenceDesigns<Reference>(
        std::string(VELKOR_TEST_DATA) + "/remez_reference.txt", [](const std::string& key, std::istringstream& in, Reference& r) {
            if (key == "taps") r.taps = ReadNumbers(in);
        });
}

class ReferenceDesign : public ::testing::TestWithParam<Reference> {};

TEST_P(ReferenceDesign, ConvergesToTheReferenceAndIsEquiripple) {
    const Reference& ref = GetParam();
    const Design d = RunDesign(ref.spec);
    ASSERT_EQ(d.grid.status, GridStatus::Ok) << d.grid.message;
    ASSERT_EQ(d.exchange.outcome, ExchangeOutcome::Converged) << d.exchange.message;
    EXPECT_GT(d.exchange.iterations, 0);
    EXPECT_GT(d.exchange.errorEvaluations, 0);
    EXPECT_FALSE(d.handedOn.brokeDown) << "taps' error " << d.handedOn.measuredError;
    ASSERT_EQ(d.taps.size(), ref.taps.size());

    double largest = 0.0, worst = 0.0;
    for (std::size_t i = 0; i < ref.taps.size(); ++i) {
        largest = std::max(largest, std::fabs(ref.taps[i]));
        worst = std::max(worst, std::fabs(d.taps[i] - ref.taps[i]));
    }
    const double tapTolerance = ref.spec.length > 511 ? 1e-3 : 1e-4;  // of the largest tap
    EXPECT_LE(worst, tapTolerance * largest) << "largest tap difference";

    const double dev = d.ext.Deviation;
    ASSERT_GT(dev, 0.0);
    const double fine = FineGridMaxError(ref.spec, d.taps);
    EXPECT_GE(fine / dev, 1.0 - 1e-3) << "the fine grid contains the extremals";
    EXPECT_LE(fine / dev, 1.0 + OffGridTolerance(ref, dev))
        << "fine-grid error " << fine << ", deviation " << dev;
}

INSTANTIATE_TEST_SUITE_P(Designs, ReferenceDesign, ::testing::ValuesIn(LoadReferences()),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
}  // namespace velkor::test
