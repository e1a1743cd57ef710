// The fixed-point number model: grid rounding, the quantizer, the overflow
// handlers and their limits, the choice of arithmetic, and the coefficient
// set-up steps.
#include <cmath>
#include <limits>

#include "test_support.h"

namespace velkor::timetest {
namespace {

constexpr float kS4 = 16.0f;  // S for b = 4

// The clamp acts on the rounded word: 0.99 x 16 = 15.84 rounds to 16 and becomes 15. It replaces a
// result equal to S and leaves the 49152 of the 1.5 row alone, although that lies above S - 1 =
// 32767. The comparison takes -0 and 0 as equal, so the sign of a zero result is not checked.
TEST(FixedArithmetic, GridRoundingHalvesAwayFromZeroAndClampsOnlyThePositiveEnd) {
    struct Row {
        float x, scale, plain, clamped;
    } rows[] = {
        {0.5f, kS4, 8, 8},
        {0.03125f, kS4, 1, 1},  // 0.5 unit rounds away from zero
        {-0.03125f, kS4, -1, -1},
        {0.03f, kS4, 0, 0},
        {1.0f, kS4, 16, 15},  // unity is one beyond the largest word
        {0.99f, kS4, 16, 15},
        {-1.0f, kS4, -16, -16},  // the negative end stays
        {1.5f, 32768.0f, 49152, 49152},
        {0.0f, kS4, 0, 0},
        {-0.0f, kS4, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(RoundScaled(r.x, r.scale), r.plain) << r.x;
        EXPECT_EQ(RoundScaledClamped(r.x, r.scale), r.clamped) << r.x;
    }
    // The sum is rounded to a float before the floor: 0.5 - 2^-25 plus 0.5 rounds to 1.
    EXPECT_EQ(RoundScaled(std::nextafter(0.5f, 0.0f), 1.0f), 1.0f);
}

TEST(FixedArithmetic, QuantizerModesInFloatAndDouble) {
    // RD rounds to the nearest word with halves away from zero, TR takes the floor, SM drops the
    // fraction towards zero. So -2.5 units give -3, -3 and -2, while 2.5 units give 3, 2 and 2.
    // The negative rows are the ones that tell TR from SM.
    struct Row {
        double units;  // p / S
        float rd, tr, sm;
    } rows[] = {
        {-2.5, -3, -3, -2}, {2.5, 3, 2, 2},      {-3.0, -3, -3, -3}, {3.0, 3, 3, 3},
        {-0.5, -1, -1, 0},  {0.49, 0, 0, 0},     {-0.01, 0, -1, 0},  {0.0, 0, 0, 0},
        {1.75, 2, 1, 1},    {-1.75, -2, -2, -1},
    };
    // The same rows hold at b = 4, 15 and 23, since the expected words depend on p / S alone.
    // Rounding p to a float moves 0.49 or -0.01 units far too little to cross a decision point.
    for (float scale : {kS4, 32768.0f, 8388608.0f}) {
        for (const Row& r : rows) {
            float p = static_cast<float>(r.units * scale);
            double pd = r.units * scale;
            SCOPED_TRACE(testing::Message() << r.units << " units, S " << scale);
            EXPECT_EQ(QuantizeSample(p, scale, QuantMode::kRound), r.rd);
            EXPECT_EQ(QuantizeSample(p, scale, QuantMode::kTruncate), r.tr);
            EXPECT_EQ(QuantizeSample(p, scale, QuantMode::kSignMagnitude), r.sm);
            EXPECT_EQ(QuantizeSampleDouble(pd, scale, QuantMode::kRound), r.rd);
            EXPECT_EQ(QuantizeSampleDouble(pd, scale, QuantMode::kTruncate), r.tr);
            EXPECT_EQ(QuantizeSampleDouble(pd, scale, QuantMode::kSignMagnitude), r.sm);
        }
    }
    // The double quantizer sees what a float would lose: S^2 + 1 is not a float at b = 23.
    double s2 = 8388608.0 * 8388608.0;
    // In units this is -(S - 1 + 1/S), just below -(S - 1), so truncation goes down to -S =
    // -8388608. A float would drop the 1 beside S^2 - S, leaving exactly -(S - 1) and the result
    // -8388607.
    EXPECT_EQ(QuantizeSampleDouble(-(s2 - 8388608.0 + 1.0), 8388608.0f, QuantMode::kTruncate),
              -8388608.0f);
}

// Order 2 gives a single section, so the handlers' flags are used at index 1. The checks are
// EXPECT because an ASSERT needs a function that returns void. The accumulation stays "D" even for
// the single-length rows, where the tests call the single handler directly.
TimeResponseState FixedState(int b, const std::string& add, const std::string& quant) {
    TimeResponseState st;
    EXPECT_TRUE(DimensionIirArrays(st, 2).ok);
    EXPECT_TRUE(SetFixedPointArithmetic(st, static_cast<int16_t>(b), add, "D", quant, "M").ok);
    return st;
}

// Wrap-around adds or subtracts whole steps until the value is in range: 95 needs three steps of
// 32 and gives -1, -50 needs two and gives 14, and 1000 - 2 x 512 = -24. Saturation in double
// length stops earlier because the sum is still to be rounded: 247 / 16 = 15.44 gives 15, but 248
// / 16 = 15.5 would give 16, which is no word. Wrap-around keeps the whole range, so 255 passes
// there.
TEST(FixedArithmetic, OverflowHandlersWrapOrSaturateAndFlag) {
    struct Row {
        const char* add;
        bool wide;
        double x, expected;
        bool overflow;
    } rows[] = {
        // single length, b = 4: range -16..15, wrap step 32
        {"U", false, 16, -16, true},
        {"U", false, -17, 15, true},
        {"U", false, 15, 15, false},
        {"U", false, -16, -16, false},
        {"U", false, 40, 8, true},
        {"U", false, -50, 14, true},
        {"U", false, 95, -1, true},
        {"S", false, 16, 15, true},
        {"S", false, -17, -16, true},
        {"S", false, 1e30, 15, true},
        {"S", false, -1e30, -16, true},
        // double length, b = 4: range -256..255, wrap step 512; RD saturation 247 and -248
        {"U", true, 256, -256, true},
        {"U", true, -257, 255, true},
        {"U", true, 255, 255, false},
        {"U", true, 1000, -24, true},
        {"S", true, 248, 247, true},
        {"S", true, 247, 247, false},
        {"S", true, -249, -248, true},
        {"S", true, -248, -248, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.add << (r.wide ? " double " : " single ") << r.x);
        TimeResponseState st = FixedState(4, r.add, "RD");
        // Cleared first, so that the -1 expected after an overflow can only come from the handler.
        // The handler's second and third arguments pick this flag and its section.
        st.OverflowFlag[3](1) = 0;
        if (r.wide) {
            double x = r.x;
            // The handler corrects x in place and returns whether it had to, so both are checked,
            // and x must be a variable of the handler's own width.
            EXPECT_EQ(HandleOverflowDouble(st, 3, 1, x), r.overflow);
            EXPECT_EQ(x, r.expected);
        } else {
            float x = static_cast<float>(r.x);
            EXPECT_EQ(HandleOverflowSingle(st, 3, 1, x), r.overflow);
            EXPECT_EQ(x, static_cast<float>(r.expected));
        }
        EXPECT_EQ(st.OverflowFlag[3](1), r.overflow ? -1 : 0);
    }
}

TEST(FixedArithmetic, WrapAroundEndsForValuesBeyondTheFloatGrid) {
    // One wrap step no longer changes such a value; the handler must still end
    // with a value in range.
    for (const char* add : {"U", "S"}) {
        TimeResponseState st = FixedState(4, add, "TR");
        // Floats near 3e20 lie 2^45 apart, so x - 32 rounds back to x and repeated single steps
        // would never finish. The same holds below for the double -7e40, whose neighbours are 2^83
        // away against a step of 512. Only the range is checked, not which value in it results.
        float x = 3e20f;
        EXPECT_TRUE(HandleOverflowSingle(st, 1, 1, x));
        EXPECT_GE(x, -16.0f);
        EXPECT_LE(x, 15.0f);
        double a = -7e40;
        EXPECT_TRUE(HandleOverflowDouble(st, 1, 1, a));
        EXPECT_GE(a, -256.0);
        EXPECT_LE(a, 255.0);
    }
}

TEST(FixedArithmetic, SaturationLimitsKeepTheQuantizedResultInRangeForEveryMode) {
    for (const char* quant : {"RD", "TR", "SM"}) {
        // b = 2 is the shortest word accepted and leaves the least room: with RD, S = 4 and the
        // limits are 16 - 1 - 2 = 13 and -14, which round to the words 3 and -4.
        for (int b : {2, 4, 8}) {
            SCOPED_TRACE(testing::Message() << quant << " b " << b);
            TimeResponseState st = FixedState(b, "S", quant);
            QuantMode mode;
            ASSERT_TRUE(ParseQuantMode(quant, mode));
            double s = st.FixedPointScale;
            ASSERT_LT(st.DoubleSaturationLow, st.DoubleSaturationHigh);
            // The limits are tight: they quantize to the extreme words.
            EXPECT_EQ(QuantizeSampleDouble(st.DoubleSaturationHigh, st.FixedPointScale, mode),
                      s - 1);
            EXPECT_EQ(QuantizeSampleDouble(st.DoubleSaturationLow, st.FixedPointScale, mode), -s);
            // The sweep takes every whole sum up to three times the range on either side, so it
            // covers values in range, at the limits and far beyond them. At b = 8 that is 393217
            // values, which is why the longer words are checked by formula instead.
            for (double a = -3 * s * s; a <= 3 * s * s; a += 1) {
                // The handler overwrites its argument, so it gets a copy and the loop variable
                // keeps counting.
                double x = a;
                HandleOverflowDouble(st, 1, 1, x);
                float q = QuantizeSampleDouble(x, st.FixedPointScale, mode);
                ASSERT_GE(q, -s) << a;
                ASSERT_LE(q, s - 1) << a;
            }
        }
    }
    TimeResponseState rd = FixedState(15, "S", "RD");
    // Rounding takes S/2 = 16384 off both ends of the double range, the distance by which it can
    // move a sum outwards. Truncation never moves a sum upwards, so TR keeps the full range.
    EXPECT_EQ(rd.DoubleSaturationHigh, 32768.0 * 32768.0 - 1 - 16384);
    EXPECT_EQ(rd.DoubleSaturationLow, -(32768.0 * 32768.0 - 16384));
    TimeResponseState tr = FixedState(15, "S", "TR");
    EXPECT_EQ(tr.DoubleSaturationHigh, 32768.0 * 32768.0 - 1);
    EXPECT_EQ(tr.DoubleSaturationLow, -32768.0 * 32768.0);
}

TEST(FixedArithmetic, ChoosingTheArithmeticSetsScalesAndRefusesBadSettings) {
    TimeResponseState st;
    ASSERT_TRUE(DimensionIirArrays(st, 4).ok);
    // A value other than zero, so that the zero expected below proves the choice of arithmetic
    // resets the time index.
    st.TimeIndex = 77;
    st.StopReason = "XKEY";
    ASSERT_TRUE(SetFixedPointArithmetic(st, 15, "S", "D", "TR", "C").ok);
    EXPECT_EQ(st.ArithmeticType, "FX");
    EXPECT_EQ(st.FixedPointScale, 32768.0f);
    EXPECT_EQ(st.TwiceScale, 65536.0f);
    EXPECT_EQ(st.ScaleSquared, 1073741824.0);
    EXPECT_EQ(st.TwiceScaleSquared, 2147483648.0);
    EXPECT_EQ(st.AdditionMode, "S");
    EXPECT_EQ(st.AccumulationMode, "D");
    EXPECT_EQ(st.QuantizationMode, "TR");
    EXPECT_EQ(st.BiquadTopology, "C");
    EXPECT_EQ(st.TimeIndex, 0);
    EXPECT_EQ(st.StopReason, "");

    // Each row spoils one setting and keeps the others valid, so a refusal can be traced to that
    // setting. Modes are matched by case: "u" is refused where "U" is accepted.
    struct Bad {
        int b;
        const char *add, *acc, *quant, *topo;
    } bad[] = {{1, "U", "S", "RD", "M"}, {24, "U", "S", "RD", "M"}, {8, "u", "S", "RD", "M"},
               {8, "U", "X", "RD", "M"}, {8, "U", "S", "RN", "M"},  {8, "U", "S", "RD", ""},
               {8, "U", "S", "", "C"}};
    for (const Bad& r : bad) {
        // The whole state is compared with this copy, so every setting must be checked before the
        // first field is written.
        TimeResponseState before = st;
        Status s =
            SetFixedPointArithmetic(st, static_cast<int16_t>(r.b), r.add, r.acc, r.quant, r.topo);
        EXPECT_FALSE(s.ok) << r.b << r.add << r.acc << r.quant << r.topo;
        EXPECT_FALSE(s.message.empty());
        EXPECT_TRUE(st == before) << "a refused choice changed the state";
    }
    // 2 and 23 are the ends of the accepted range, next to the refused 1 and 24.
    EXPECT_TRUE(SetFixedPointArithmetic(st, 2, "U", "S", "SM", "M").ok);
    EXPECT_TRUE(SetFixedPointArithmetic(st, 23, "U", "S", "SM", "M").ok);
    ASSERT_TRUE(SetFloatingPointArithmetic(st, "C").ok);
    EXPECT_EQ(st.ArithmeticType, "FP");
    // 24 cannot be left over from the calls above, since the fixed-point choice refuses it.
    EXPECT_EQ(st.ComputationWordlength, 24);
}

TEST(FixedArithmetic, DimensioningFollowsTheFilter) {
    TimeResponseState st;
    ASSERT_TRUE(DimensionIirArrays(st, 5).ok);
    EXPECT_EQ(st.SecondOrderCount, 2);
    EXPECT_EQ(st.FirstOrderCount, 1);
    EXPECT_EQ(st.SectionCount, 3);
    EXPECT_EQ(st.WorkA2EDouble.upper, 3);
    EXPECT_EQ(st.PartialTerm[6].upper, 3);
    // The same state is dimensioned again with a smaller order, so the counts must be set anew: 4
    // = 2 x 2 leaves no first-order section.
    ASSERT_TRUE(DimensionIirArrays(st, 4).ok);
    EXPECT_EQ(st.FirstOrderCount, 0);
    EXPECT_EQ(st.SectionCount, 2);
    EXPECT_FALSE(DimensionIirArrays(st, 0).ok);

    ASSERT_TRUE(DimensionFirArrays(st, 7).ok);
    // The half length counts the middle tap of an odd filter: 7 taps give 4, as do 8.
    EXPECT_EQ(st.FirHalfLength, 4);
    EXPECT_EQ(st.FirDelay.upper, 7);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(st.OverflowFlag[i].upper, 1);
    // These flags belong to the IIR sections. The state was an IIR filter a moment ago, so the FIR
    // set-up must release them as well as leave them unused.
    for (int i = 3; i <= 6; ++i) EXPECT_FALSE(st.OverflowFlag[i].Dimensioned());
    ASSERT_TRUE(DimensionFirArrays(st, 8).ok);
    EXPECT_EQ(st.FirHalfLength, 4);
    EXPECT_FALSE(DimensionFirArrays(st, 0).ok);
}

TEST(FixedArithmetic, CoefficientSetUpSplitsPlacesScalesAndRounds) {
    // A section's five values are A, D, E, B, C in that order.
    const std::vector<float> secs = {
        0.5f,  1.5f, 0.25f, -1.2f, 0.6f,   // second-order
        0.75f, 0,    -0.5f, 0,     0.3f};  // first-order: A, -, E, -, C
    struct Row {
        int aform;
        const char *place, *scaling;
        float f, a1, b, a2d,
            fa1;  // F, grid A1, B, A2D of section 1, grid A1 of the first-order section
    } rows[] = {
        {2, "UPPER", "(none)", 1, 256, -307, 192, 256},
        {2, "UPPER", "FACT2BD", 1, 256, -154, 96, 256},
        {2, "UPPER", "FACT2ALL", 2, 128, -154, 96, 256},  // a halved unity A1 stays S/2
        {2, "LOWER", "(none)", 4, 63, -77, 48, 63},       // c = 6 grid, clamp of unity to 2^c - 1
        {1, "UPPER", "(none)", 1, 129, -307, 381, 194},  // A2 = 1 - 2^-7, A1 = A / A2, A2D = A2 * D
    };
    // In the first row A2 = A = 0.5, so A2D = 0.5 x 1.5 x 256 = 192 and B = -1.2 x 256 = -307.2
    // gives -307. FACT2BD halves these two before rounding, hence -154 and not half of -307. The
    // first-order section keeps its A1 under either scaling. In the first gain form its A1 is 0.75
    // / 0.9921875 x 256 = 193.5, rounded to 194.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.aform << r.place << r.scaling);
        FixedSetup s;
        s.b = 8;
        s.c = r.place == std::string("LOWER") ? 6 : 8;
        s.aform = r.aform;
        s.place = r.place;
        s.scaling = r.scaling;
        s.topology = "C";
        StatePtr st = MakeFixedIir(3, secs, s);
        EXPECT_EQ(st->SectionOutputFactor, r.f);
        // Placing c = 6 bits at the lower end of b = 8 gives the factor 2^(8 - 6) = 4.
        EXPECT_EQ(st->PlacementFactor, r.place == std::string("LOWER") ? 4.0f : 1.0f);
        EXPECT_EQ(st->WorkA1(1), r.a1);
        EXPECT_EQ(st->WorkB(1), r.b);
        EXPECT_EQ(st->WorkA2D(1), r.a2d);
        EXPECT_EQ(st->WorkA1(2), r.fa1);
        EXPECT_EQ(st->WorkA1Double(1), st->WorkA1(1));
        EXPECT_EQ(st->WorkA2DDouble(1), st->WorkA2D(1));
        EXPECT_EQ(st->WorkC(2), r.place == std::string("LOWER") ? 19.0f : 77.0f);  // never scaled
    }

    TimeResponseState st;
    ASSERT_TRUE(DimensionIirArrays(st, 2).ok);
    ASSERT_TRUE(SetFixedPointArithmetic(st, 8, "U", "S", "RD", "C").ok);
    // The forms in use are 1 and 2; any code that adds one must keep 0 refused here.
    st.AForm = 0;
    EXPECT_FALSE(FormWorkingCoefficients(st).ok);
    st.CoefficientWordlength = 8;
    EXPECT_FALSE(SetCoefficientPlacement(st, true).ok);  // no lower bits when b = c
    EXPECT_FALSE(ApplyCoefficientScaling(st, "FACT3").ok);
}

// A non-finite coefficient is refused by the conversion to the grid, and no
// grid value changes.
TEST(FixedArithmetic, GridConversionRefusesNonFiniteCoefficients) {
    FixedSetup s;
    s.topology = "C";
    for (float bad : {std::nanf(""), INFINITY}) {
        StatePtr iir = MakeFixedIir(3, {0.5f, 2, 1, -0.5f, 0.25f, 0.5f, 0, 1, 0, -0.5f}, s);
        // This is already a grid value, because the set-up converts the working coefficients in
        // place. The bad value sits in the last section, so a conversion that wrote as it went
        // would have scaled this one a second time.
        const float a2 = iir->WorkA2(1);
        iir->WorkC(2) = bad;
        EXPECT_FALSE(ConvertCoefficientsToGrid(*iir).ok);
        EXPECT_EQ(iir->WorkA2(1), a2);
        StatePtr fir = MakeFixedFir({0.25f, 0.5f, 0.25f}, s);
        const float h0 = fir->FirCoefficientScaled(0);
        // The FIR keeps its taps apart from their grid values. Halving tap 0 makes a partial
        // conversion visible: it would write a new scaled tap 0 before reaching the bad tap 2.
        fir->FirCoefficient(0) = 0.125f;
        fir->FirCoefficient(2) = bad;
        EXPECT_FALSE(ConvertCoefficientsToGrid(*fir).ok);
        EXPECT_EQ(fir->FirCoefficientScaled(0), h0);
    }
}

TEST(FixedArithmetic, KernelsRefuseStatesTheyCannotRun) {
    std::vector<float> in(4, 0.5f), out(4);
    int32_t overflows = 0;
    TimeResponseState empty;
    for (KernelKind k : {KernelKind::kFixedCanonic, KernelKind::kFloatMerged, KernelKind::kFixedFir,
                         KernelKind::kFloatFir}) {
        EXPECT_FALSE(CheckKernelState(empty, k).ok);
        EXPECT_FALSE(RunKernelBuffer(empty, k, in.data(), out.data(), 4, overflows).ok);
    }
    StatePtr fp = MakeFloatIir(2, {1, 0, 0, 0, 0}, "M", 2);
    EXPECT_TRUE(CheckKernelState(*fp, KernelKind::kFloatMerged).ok);
    EXPECT_FALSE(CheckKernelState(*fp, KernelKind::kFixedMerged).ok);  // no fixed-point arithmetic
    EXPECT_FALSE(CheckKernelState(*fp, KernelKind::kFloatFir).ok);
    // A restored state may pair the merged topology with the first gain form,
    // whose section gains A1 the merged sections never apply.
    for (bool fixed : {false, true}) {
        FixedSetup s;
        s.topology = "C";
        s.aform = 1;
        StatePtr first = fixed ? MakeFixedIir(2, {0.25f, 0, 0, 0, 0}, s)
                               : MakeFloatIir(2, {0.25f, 0, 0, 0, 0}, "C", 1);
        const KernelKind canonic = fixed ? KernelKind::kFixedCanonic : KernelKind::kFloatCanonic;
        const KernelKind merged = fixed ? KernelKind::kFixedMerged : KernelKind::kFloatMerged;
        EXPECT_TRUE(CheckKernelState(*first, canonic).ok);
        // Only the topology changes after the check has passed, so it is the pairing with form 1
        // that is refused, in either arithmetic.
        first->BiquadTopology = "M";
        EXPECT_FALSE(CheckKernelState(*first, merged).ok);
        EXPECT_FALSE(RunKernelBuffer(*first, merged, in.data(), out.data(), 4, overflows).ok);
    }
    // This state passed the same check above, so the altered array alone causes the refusal.
    fp->WNm2.Redim(0, 0);
    EXPECT_FALSE(CheckKernelState(*fp, KernelKind::kFloatMerged).ok);
    StatePtr fir = MakeFloatFir({0.5f, 0.5f});
    EXPECT_FALSE(
        RunKernelBuffer(*fir, KernelKind::kFloatFir, in.data(), out.data(), -1, overflows).ok);
    EXPECT_FALSE(
        RunKernelBuffer(*fir, KernelKind::kFloatFir, nullptr, out.data(), 4, overflows).ok);
    // The refused calls leave the filter usable. With two taps of 0.5 and a constant input of 0.5
    // the output settles at 0.25 + 0.25 = 0.5 from the second sample on.
    EXPECT_TRUE(
        RunKernelBuffer(*fir, KernelKind::kFloatFir, in.data(), out.data(), 4, overflows).ok);
    EXPECT_EQ(out[3], 0.5f);
}

}  // namespace
}  // namespace velkor::timetest
