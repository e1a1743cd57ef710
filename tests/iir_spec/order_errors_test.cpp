// Specifications that give no order: the estimates answer with the error
// flag and leave their outputs, never a NaN or a wrapped integer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "iir_spec/order_table.h"
#include "spec_builder.h"

namespace velkor {
namespace {

using testing::MakeSpec;

const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();
// No valid estimate is negative, so any write to the output shows. NaN would not serve as a
// marker, because it does not compare equal to itself.
const OrderEstimate kSentinel{-7.5f, -7, -7};

// Edges are given in rising frequency order for a valid specification, and those left out become
// 0, as in the two-edge lowpass rows. Bandpass edges run stop, pass, pass, stop; bandstop edges
// run pass, stop, stop, pass.
struct BadSpec {
    const char* name;
    int16_t band;
    float fs;
    std::array<float, 4> edges;
    float amax, amin;
    bool firFails;  // false: only the IIR order formulas cannot cope
};

// The rows vary a valid specification such as 8000 Hz with edges 1000 and 1500, 0.5 dB and 60 dB,
// so that a failure points to one cause. Keep new rows to a single defect as well.
const BadSpec kBadSpecs[] = {
    {"lowpass edges reversed", kBandLowpass, 8000, {1500, 1000}, 0.5f, 60, true},
    {"lowpass edges equal", kBandLowpass, 8000, {1000, 1000}, 0.5f, 60, true},
    {"lowpass stopband at fs/2", kBandLowpass, 8000, {1000, 4000}, 0.5f, 60, true},
    {"lowpass stopband above fs/2", kBandLowpass, 8000, {1000, 5000}, 0.5f, 60, true},
    {"lowpass passband at 0", kBandLowpass, 8000, {0, 1500}, 0.5f, 60, true},
    {"lowpass negative edge", kBandLowpass, 8000, {-100, 1500}, 0.5f, 60, true},
    {"lowpass NaN edge", kBandLowpass, 8000, {kNan, 1500}, 0.5f, 60, true},
    {"highpass edges reversed", kBandHighpass, 8000, {1500, 1000}, 0.5f, 60, true},
    // Out of order, yet its selectivity would land inside (0, 1).
    {"bandpass stopband inside passband",
     kBandBandpass,
     8000,
     {1050, 1000, 2000, 2500},
     0.5f,
     60,
     true},
    {"bandpass passband edges reversed",
     kBandBandpass,
     8000,
     {500, 2000, 1000, 2500},
     0.5f,
     60,
     true},
    {"bandpass upper stopband above fs/2",
     kBandBandpass,
     8000,
     {500, 1000, 2000, 4500},
     0.5f,
     60,
     true},
    {"bandstop passband inside stopband",
     kBandBandstop,
     8000,
     {1050, 1000, 2000, 2500},
     0.5f,
     60,
     true},
    {"bandstop stopband edges reversed",
     kBandBandstop,
     8000,
     {500, 2000, 1000, 2500},
     0.5f,
     60,
     true},
    {"Amin equal to Amax", kBandLowpass, 8000, {1000, 1500}, 3, 3, true},
    {"Amin below Amax", kBandLowpass, 8000, {1000, 1500}, 3, 1, true},
    {"bandpass Amin equal to Amax", kBandBandpass, 8000, {500, 1000, 2000, 2500}, 20, 20, true},
    {"Amax zero", kBandLowpass, 8000, {1000, 1500}, 0, 60, true},
    {"Amax negative", kBandLowpass, 8000, {1000, 1500}, -0.5f, 60, true},
    {"Amax NaN", kBandLowpass, 8000, {1000, 1500}, kNan, 60, true},
    {"Amin infinite", kBandLowpass, 8000, {1000, 1500}, 0.5f, kInf, true},
    {"Amin NaN", kBandLowpass, 8000, {1000, 1500}, 0.5f, kNan, true},
    {"sampling frequency zero", kBandLowpass, 0, {1000, 1500}, 0.5f, 60, true},
    {"sampling frequency negative", kBandLowpass, -8000, {1000, 1500}, 0.5f, 60, true},
    {"sampling frequency NaN", kBandLowpass, kNan, {1000, 1500}, 0.5f, 60, true},
    {"sampling frequency infinite", kBandLowpass, kInf, {1000, 1500}, 0.5f, 60, true},
    {"band type 0", 0, 8000, {1000, 1500}, 0.5f, 60, true},
    {"band type 5", 5, 8000, {1000, 1500}, 0.5f, 60, true},
    // Two distinct edges whose prewarped values are one float: k rounds to 1.
    {"selectivity rounds to 1",
     kBandLowpass,
     8000,
     {std::nextafter(512.0f, 0.0f), 512},
     0.5f,
     60,
     false},
    {"bandpass selectivity rounds to 1",
     kBandBandpass,
     8000,
     {std::nextafter(512.0f, 0.0f), 512, 2000, 2500},
     0.5f,
     60,
     false},
    {"bandstop selectivity rounds to 1",
     kBandBandstop,
     8000,
     {std::nextafter(512.0f, 0.0f), 512, 2000, 2500},
     0.5f,
     60,
     false},
    // 10^(Amin/10) overflows float: the ripple factor is infinite.
    {"Amin beyond float range", kBandLowpass, 8000, {1000, 1500}, 0.5f, 400, false},
};

// The refusal has four parts that callers can rely on: the Failed code, a message that is not
// empty, the flag at -1 and an untouched output.
TEST(OrderErrors, EveryApproximationRefusesBadSpecification) {
    for (const BadSpec& b : kBadSpecs) {
        const SpecExtension s = MakeSpec(b.band, b.fs, b.edges, b.amax, b.amin);
        for (const char* code : {"BUTTR", "CHEBY", "ELLIP"}) {
            SCOPED_TRACE(std::string(b.name) + " " + code);
            OrderEstimate out = kSentinel;
            // The evaluation is new for each code, because the flag set by BUTTR would make CHEBY
            // answer NotComputed instead of Failed.
            OrderEvaluation eval;
            const EstimateResult r = EstimateIirOrder(s, b.band, code, out, eval);
            EXPECT_EQ(r.code, EstimateStatus::Failed);
            EXPECT_NE(std::string(r.message), "");
            EXPECT_EQ(eval.OrderErrorFlag, -1);
            EXPECT_EQ(out, kSentinel);
        }
    }
}

TEST(OrderErrors, FirLengthRefusesBadSpecification) {
    for (const BadSpec& b : kBadSpecs) {
        SCOPED_TRACE(b.name);
        const SpecExtension s = MakeSpec(b.band, b.fs, b.edges, b.amax, b.amin);
        OrderEstimate out = kSentinel;
        OrderEvaluation eval;
        const EstimateResult r = EstimateFirLength(s, b.band, out, eval);
        // The length formula does not use the selectivity or the ripple factor, so rows that break
        // just those still give a length. An example is the lowpass whose edges are neighbouring
        // floats at 512.
        if (b.firFails) {
            EXPECT_EQ(r.code, EstimateStatus::Failed);
            EXPECT_EQ(eval.OrderErrorFlag, -1);
            EXPECT_EQ(out, kSentinel);
        } else {
            ASSERT_TRUE(r.ok) << r.message;
            EXPECT_EQ(eval.OrderErrorFlag, 0);
            // Edges about 0.00003 Hz apart would ask for an enormous length, so the result has to
            // be held within the limits. A NaN would fail this check too, since comparisons with
            // it are false.
            EXPECT_TRUE(out.Nominal >= kMinFirLength && out.Nominal <= kMaxFirLength);
        }
    }
}

TEST(OrderErrors, EllipticAloneFailsWhenSelectivityVanishes) {
    // k about 1e-10: Butterworth and Chebyshev still give a (tiny) order, the
    // elliptic complementary modulus rounds to 1.
    const SpecExtension s = MakeSpec(kBandLowpass, 8000, {1e-6f, 3000}, 0.5f, 60);
    OrderEstimates rows;
    // Every row is marked beforehand, so the rows written before the failure can be told from
    // those that were not reached.
    rows.fill(kSentinel);
    OrderEvaluation eval;
    // The rows are computed in order and the first failure ends the run. Results written before it
    // stay, so a caller must look at the returned code before using the table.
    const EstimateResult r = EvaluateOrderEstimates(s, kBandLowpass, rows, eval);
    EXPECT_EQ(r.code, EstimateStatus::Failed);
    EXPECT_EQ(eval.OrderErrorFlag, -1);
    for (int i = kRowButterworth; i <= kRowChebyshev2; ++i) {
        SCOPED_TRACE(i);
        // A nominal order between 0 and 1 rounds down to 0 and up to 1, which is where the whole
        // numbers below come from.
        EXPECT_GT(rows[i].Nominal, 0.0f);
        EXPECT_LT(rows[i].Nominal, 1.0f);
        EXPECT_EQ(rows[i].Minimum, 0);
        EXPECT_EQ(rows[i].Maximum, 1);
    }
    // The failing row and the FIR row after it keep their old values.
    EXPECT_EQ(rows[kRowElliptic], kSentinel);
    EXPECT_EQ(rows[kRowFir], kSentinel);
}

// The flag is an input as well as an output: once it is -1, later estimates return at once until
// the caller clears it. The specification itself is valid, so nothing else can cause the refusal.
TEST(OrderErrors, SetFlagStopsLaterEstimates) {
    const SpecExtension s = MakeSpec(kBandBandpass, 8000, {500, 1000, 2000, 2500}, 1, 40);
    OrderEstimate out = kSentinel;
    OrderEvaluation eval;
    eval.OrderErrorFlag = -1;
    // The value 3 is a marker that shows whether the estimate touched the ratios before it looked
    // at the flag.
    eval.LowerTransitionRatio = 3;
    EXPECT_EQ(EstimateIirOrder(s, kBandBandpass, "BUTTR", out, eval).code,
              EstimateStatus::NotComputed);
    EXPECT_EQ(out, kSentinel);
    EXPECT_EQ(eval.OrderErrorFlag, -1);       // never cleared by the estimate
    EXPECT_EQ(eval.LowerTransitionRatio, 3);  // nothing computed

    OrderEstimates rows;
    rows.fill(kSentinel);
    // The flag stops the whole table too, and not one row may change, including the unused row 0.
    EXPECT_FALSE(EvaluateOrderEstimates(s, kBandBandpass, rows, eval).ok);
    for (const OrderEstimate& row : rows) EXPECT_EQ(row, kSentinel);

    eval.OrderErrorFlag = 0;  // the caller clears it and evaluates again
    EXPECT_TRUE(EvaluateOrderEstimates(s, kBandBandpass, rows, eval).ok);
    // The order is even because this is a bandpass: the lowpass prototype needs order 8, which is
    // doubled to 16.
    EXPECT_EQ(rows[kRowButterworth].Maximum, 16);
}

// The codes are matched exactly, including their case, so buttr is unknown. CHEB2 is unknown here
// too, although it is a valid design code elsewhere, because its order comes from CHEBY.
TEST(OrderErrors, UnknownApproximationComputesNothing) {
    const SpecExtension s = MakeSpec(kBandLowpass, 8000, {1000, 1500}, 0.5f, 60);
    for (const char* code : {"CHEB2", "EQR", "buttr", ""}) {
        SCOPED_TRACE(code);
        OrderEstimate out = kSentinel;
        OrderEvaluation eval;
        EXPECT_EQ(EstimateIirOrder(s, kBandLowpass, code, out, eval).code,
                  EstimateStatus::NotComputed);
        EXPECT_EQ(out, kSentinel);
        // An unknown code is not treated as a bad specification: the flag stays 0, so later
        // estimates with the same evaluation can still run.
        EXPECT_EQ(eval.OrderErrorFlag, 0);
    }
}

}  // namespace
}  // namespace velkor
