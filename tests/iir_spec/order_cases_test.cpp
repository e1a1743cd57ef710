// Order and length estimates of a table of specifications (all band types,
// several sampling frequencies, narrow and wide bands, low and high
// attenuation) against the values of data/make_order_cases.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "iir_spec/order_table.h"
#include "spec_builder.h"

namespace velkor {
namespace {

using Row = std::map<std::string, std::string>;

// The first line that is neither empty nor a # comment names the columns, and later lines become
// maps keyed by those names, so the column order in the file does not matter. A file that cannot
// be opened gives an empty table, not an error.
std::vector<Row> LoadCases() {
    std::ifstream in(std::string(VELKOR_IIR_SPEC_DATA) + "/order_cases.csv");
    std::vector<Row> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ',')) cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        Row r;
        // A missing cell becomes an empty string. This is needed because getline yields no cell
        // after a trailing comma, so a row ending in an empty value is one cell short. Cells
        // beyond the header are ignored.
        for (size_t i = 0; i < header.size(); ++i) r[header[i]] = i < cells.size() ? cells[i] : "";
        rows.push_back(r);
    }
    return rows;
}

// The file is read on the first call and kept until the program ends, so the tests share one table
// and may hold references into it.
const std::vector<Row>& Cases() {
    static const std::vector<Row> cases = LoadCases();
    return cases;
}

// Values are stored with 9 significant digits, so strtof gives back the very float.
float F(const Row& r, const std::string& key) { return std::strtof(r.at(key).c_str(), nullptr); }
// A column name that is not in the header makes at() throw, so a misspelled key fails loudly. An
// empty cell, however, reads as 0.
int I(const Row& r, const std::string& key) { return std::atoi(r.at(key).c_str()); }

int16_t Band(const Row& r) { return BandTypeCode(r.at("band")); }

SpecExtension SpecOf(const Row& r) {
    return testing::MakeSpec(Band(r), F(r, "fs"), {F(r, "e1"), F(r, "e2"), F(r, "e3"), F(r, "e4")},
                             F(r, "amax"), F(r, "amin"));
}

// Bandpass and bandstop have two transitions. Their IIR orders are even and have a separate upper
// limit, and their transition ratios and widths are checked as well.
bool Doubled(const Row& r) { return Band(r) == kBandBandpass || Band(r) == kBandBandstop; }

// The estimator and the script take the same 32-bit steps with correctly
// rounded elementary functions; allow a few units in the last place.
constexpr float kRelTol = 1e-6f;

// There is no code for the second Chebyshev type, because both types need the same order and share
// the CHEBY estimate.
const char* const kCodes[] = {"BUTTR", "CHEBY", "ELLIP"};

// Most tests here just loop over the rows and would pass on an empty table, so a missing file or
// band type has to be caught here.
TEST(OrderCases, TableIsComplete) {
    ASSERT_FALSE(Cases().empty()) << "fixture missing";
    std::map<std::string, int> perBand;
    // A band type that is absent from the file gets a count of 0 when it is looked up below, and
    // so fails the comparison.
    for (const Row& r : Cases()) perBand[r.at("band")]++;
    for (const char* band : {"LP", "HP", "BP", "BS"}) EXPECT_GT(perBand[band], 0) << band;
}

TEST(OrderCases, IirOrdersMatchReference) {
    for (const Row& r : Cases()) {
        for (const char* code : kCodes) {
            SCOPED_TRACE(r.at("name") + " " + code);
            const std::string p = code;
            // The outputs start at -1, so an estimator that reports success without writing them
            // does not match the reference.
            OrderEstimate out{-1, -1, -1};
            OrderEvaluation eval;
            const EstimateResult res = EstimateIirOrder(SpecOf(r), Band(r), code, out, eval);
            ASSERT_TRUE(res.ok) << res.message;
            EXPECT_EQ(eval.OrderErrorFlag, 0);
            const float nominal = F(r, p + "_nom");
            // The tolerance grows with the value: a nominal order of 10 may differ by 0.00001.
            EXPECT_NEAR(out.Nominal, nominal, kRelTol * nominal);
            EXPECT_EQ(out.Minimum, I(r, p + "_min"));
            EXPECT_EQ(out.Maximum, I(r, p + "_max"));
            const float limit = Doubled(r) ? kMaxEvenIirOrder : kMaxIirOrder;
            // This works in both directions: a value at the limit must be reported as Limited, and
            // a value below it must not. The exact comparison holds because the limit is stored as
            // a plain number.
            EXPECT_EQ(res.code == EstimateStatus::Limited, nominal == limit);
            EXPECT_LE(out.Maximum, kMaxIirOrder);
            if (Doubled(r)) {
                // A bandpass or bandstop order is twice that of its lowpass prototype, so both
                // rounded values must be even and not merely whole.
                EXPECT_EQ(out.Minimum % 2, 0);
                EXPECT_EQ(out.Maximum % 2, 0);
            }
        }
    }
}

// scipy's digital order functions compute the same minimum order where their
// definitions agree with ours (the script leaves -1 elsewhere).
TEST(OrderCases, MaximumOrderMatchesScipy) {
    // The count guards against a column filled with -1, where the loop would skip the rows and the
    // test would pass without comparing anything.
    int compared = 0;
    for (const Row& r : Cases()) {
        for (const char* code : kCodes) {
            const int expected = I(r, std::string(code) + "_scipy");
            if (expected < 0) continue;
            SCOPED_TRACE(r.at("name") + " " + code);
            OrderEstimate out;
            OrderEvaluation eval;
            ASSERT_TRUE(EstimateIirOrder(SpecOf(r), Band(r), code, out, eval).ok);
            // scipy returns the smallest whole order that meets the specification. That is the
            // nominal order rounded up, so it is compared with Maximum and not with Minimum.
            EXPECT_EQ(out.Maximum, expected);
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

TEST(OrderCases, TransitionRatiosOfBandpassAndBandstop) {
    for (const Row& r : Cases()) {
        if (!Doubled(r)) continue;
        SCOPED_TRACE(r.at("name"));
        OrderEstimate out;
        OrderEvaluation eval;
        // The ratios are a by-product of the order estimate, so one approximation has to run
        // before they can be read from eval.
        ASSERT_TRUE(EstimateIirOrder(SpecOf(r), Band(r), "BUTTR", out, eval).ok);
        // The tolerance is absolute here, not scaled by the value as it is for the orders.
        EXPECT_NEAR(eval.LowerTransitionRatio, F(r, "lower_ratio"), kRelTol);
        EXPECT_NEAR(eval.UpperTransitionRatio, F(r, "upper_ratio"), kRelTol);
    }
}

TEST(OrderCases, FirLengthMatchesReference) {
    for (const Row& r : Cases()) {
        SCOPED_TRACE(r.at("name"));
        OrderEstimate out{-1, -1, -1};
        OrderEvaluation eval;
        eval.EqualTransitionWidths = 7;  // must be reset by the estimate
        const EstimateResult res = EstimateFirLength(SpecOf(r), Band(r), out, eval);
        ASSERT_TRUE(res.ok) << res.message;
        const float nominal = F(r, "fir_nom");
        EXPECT_NEAR(out.Nominal, nominal, kRelTol * nominal);
        EXPECT_EQ(out.Minimum, I(r, "fir_min"));
        EXPECT_EQ(out.Maximum, I(r, "fir_max"));
        // Limited and the largest length must occur together, as with the IIR orders.
        EXPECT_EQ(res.code == EstimateStatus::Limited, nominal == kMaxFirLength);
        EXPECT_EQ(eval.EqualTransitionWidths, I(r, "fir_equal"));
        if (Doubled(r)) {
            // The widths are compared exactly, with no tolerance, unlike the length computed for
            // the same row.
            EXPECT_EQ(eval.LowerTransitionWidth, F(r, "lower_width"));
            EXPECT_EQ(eval.UpperTransitionWidth, F(r, "upper_width"));
        }
    }
}

TEST(OrderCases, TableRowsInCallingOrder) {
    for (const Row& r : Cases()) {
        SCOPED_TRACE(r.at("name"));
        const SpecExtension spec = SpecOf(r);
        OrderEstimates rows{};
        OrderEvaluation eval;
        ASSERT_TRUE(EvaluateOrderEstimates(spec, Band(r), rows, eval).ok);
        // The index is the row number, so the empty first entry fills the unused row 0. CHEBY
        // stands twice because both Chebyshev rows come from the same estimate.
        const char* const codes[] = {"", "BUTTR", "CHEBY", "CHEBY", "ELLIP"};
        for (int i = kRowButterworth; i <= kRowElliptic; ++i) {
            OrderEstimate single;
            // A fresh evaluation is used for each single estimate, since an error flag left by an
            // earlier one would stop the next from computing.
            OrderEvaluation e;
            ASSERT_TRUE(EstimateIirOrder(spec, Band(r), codes[i], single, e).ok);
            // The table must hold exactly what the single call gives, so no tolerance is allowed
            // between the two ways of calling.
            EXPECT_EQ(rows[i], single) << "row " << i;
        }
        EXPECT_EQ(rows[kRowChebyshev1], rows[kRowChebyshev2]);
        OrderEstimate fir;
        OrderEvaluation e;
        ASSERT_TRUE(EstimateFirLength(spec, Band(r), fir, e).ok);
        EXPECT_EQ(rows[kRowFir], fir);
        EXPECT_EQ(rows[0], OrderEstimate{});  // row 0 is not used
    }
}

}  // namespace
}  // namespace velkor
