// Closed-form properties of the fixed-point kernels that must hold exactly.
#include <cmath>
#include <cstdlib>
#include <random>

#include "test_support.h"

namespace velkor::timetest {
namespace {

// A hot Butterworth-like cascade (order 4 or 5, A, D, E, B, C per section) whose
// inner nodes overflow with full-scale input.
std::vector<float> HotSections(int order) {
    // For a constant input of 1 the two sections have gains of 1.2 / 0.45 = 2.67 and 1.8 / 0.4 =
    // 4.5, about 12 together, so the run of ones in FullScaleInput drives the sums far out of
    // range.
    std::vector<float> c = {0.3f, 2, 1, -1.3f, 0.75f, 0.45f, 2, 1, -1.5f, 0.9f};
    // A first-order section still takes five numbers, with zeros in the D and B places, so each
    // section starts at a multiple of five.
    if (order % 2) c.insert(c.end(), {0.6f, 0, 1, 0, -0.8f});
    return c;
}

// Twenty samples of 1.0 push the low-frequency gain, twenty of alternating sign push the high end,
// and noise fills the rest. The seed is fixed so that runs repeat, but the standard leaves the
// distribution's algorithm open, so another library may produce other noise.
std::vector<float> FullScaleInput(int n) {
    std::vector<float> x;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 0; i < n; ++i)
        x.push_back(i < 20 ? 1.0f : (i < 40 ? (i % 2 ? -1.0f : 1.0f) : u(rng)));
    return x;
}

// Restates the quantizer in pure integer arithmetic, so the kernel is not checked against its own
// code. For acc = -40 and s = 16, which is -2.5 units, RD gives -(48 / 16) = -3, SM gives -(40 /
// 16) = -2 and the floor gives -(55 / 16) = -3. A mode other than RD and SM falls through to the
// floor.
int64_t Requantize(int64_t acc, int64_t s, const std::string& mode) {
    int64_t mag = std::llabs(acc);
    if (mode == "RD") return (acc < 0 ? -1 : 1) * ((mag + s / 2) / s);
    if (mode == "SM") return (acc < 0 ? -1 : 1) * (mag / s);
    return acc >= 0 ? acc / s : -((mag + s - 1) / s);  // floor
}

TEST(FixedInvariants, DoubleLengthFirEqualsTheRoundedIntegerConvolution) {
    std::mt19937 rng(11);
    for (int taps : {1, 2, 31, 32}) {
        for (const char* mode : {"RD", "TR", "SM"}) {
            for (const char* add : {"U", "S"}) {
                SCOPED_TRACE(testing::Message() << taps << " taps " << mode << " " << add);
                // Bounding each tap by 0.9 / taps keeps the sum of magnitudes near 0.9 at most, so
                // the accumulator cannot overflow. That is why the flag count below must stay 0
                // and why both addition modes must give the same result.
                std::uniform_real_distribution<float> hu(-0.9f / static_cast<float>(taps),
                                                         0.9f / static_cast<float>(taps));
                std::vector<float> h(static_cast<size_t>(taps));
                for (float& v : h) v = hu(rng);
                FixedSetup s;
                s.b = 15;
                s.c = 15;
                s.quant = mode;
                s.add = add;
                s.acc = "D";
                StatePtr st = MakeFixedFir(h, s);
                const int64_t S = 32768;
                std::vector<int64_t> hi, xi;
                // The coefficients are read back from the state after rounding, so this test
                // judges the accumulation alone and not the coefficient grid.
                for (int n = 0; n < taps; ++n)
                    hi.push_back(static_cast<int64_t>(st->FirCoefficientScaled(n)));
                std::uniform_real_distribution<float> xu(-0.99f, 0.99f);
                for (int n = 0; n < 200; ++n) {
                    float x = xu(rng);
                    xi.push_back(static_cast<int64_t>(RoundScaled(x, 32768.0f)));
                    float y = Step(*st, x);
                    int64_t acc = 0;
                    // The bound m <= n stands for a delay line that starts out filled with zeros.
                    for (int m = 0; m < taps && m <= n; ++m)
                        acc += hi[static_cast<size_t>(m)] * xi[static_cast<size_t>(n - m)];
                    // Exact equality is fair: each product is below 2^30 and 32 of them stay below
                    // 2^35, well within the 53 bits that a double holds exactly.
                    ASSERT_EQ(static_cast<int64_t>(y), Requantize(acc, S, mode)) << "sample " << n;
                    ASSERT_EQ(FlagCount(*st), 0);
                }
            }
        }
    }
}

// Every result a saturating kernel stores lies in -S..S-1; only the raw input
// words (node 0 and the FIR delay line) may be S.
TEST(FixedInvariants, SaturationKeepsEveryStoredValueInRange) {
    std::vector<float> x = FullScaleInput(300);
    for (int b : {4, 8, 15}) {
        for (const char* quant : {"RD", "TR", "SM"}) {
            for (const char* acc : {"S", "D"}) {
                FixedSetup s;
                s.b = b;
                s.c = b;
                s.quant = quant;
                s.add = "S";
                s.acc = acc;
                const float S = std::ldexp(1.0f, b);
                // The range is lopsided, as in two's complement: b = 4 allows -16 to 15, so a
                // stored +16 must fail.
                auto inRange = [S](float v) { return v >= -S && v <= S - 1; };
                for (const char* topo : {"C", "M"}) {
                    for (int order : {4, 5}) {
                        SCOPED_TRACE(testing::Message() << "b " << b << " " << quant << " " << acc
                                                        << " " << topo << order);
                        s.topology = topo;
                        s.aform = topo == std::string("C") ? 1 : 2;
                        StatePtr st = MakeFixedIir(order, HotSections(order), s);
                        int overflowSamples = 0;
                        for (float v : x) {
                            Step(*st, v);
                            // Samples with at least one flag are counted, so that the range checks
                            // cannot pass merely because nothing ever overflowed.
                            overflowSamples += FlagCount(*st) > 0;
                            for (int k = 1; k <= st->SectionCount; ++k) {
                                for (float q : {st->SectionSignal(k), st->WN(k), st->WNm1(k),
                                                st->WNm2(k), st->YNm1(k), st->YNm2(k)})
                                    ASSERT_TRUE(inRange(q)) << q << " in section " << k;
                                for (int i = 1; i <= 6; ++i)
                                    ASSERT_TRUE(inRange(st->PartialTerm[i](k))) << "T" << i;
                            }
                        }
                        EXPECT_GT(overflowSamples, 10);
                    }
                }
                SCOPED_TRACE(testing::Message() << "FIR b " << b << " " << quant << " " << acc);
                // These taps add up to 1.4, so the opening run of ones alone overflows the sum.
                std::vector<float> taps = {0.4f, -0.7f, 0.9f, 0.9f, -0.7f, 0.4f, 0.2f};
                StatePtr fir = MakeFixedFir(taps, s);
                int overflowSamples = 0;
                for (float v : x) {
                    float y = Step(*fir, v);
                    overflowSamples += FlagCount(*fir) > 0;
                    ASSERT_TRUE(inRange(y)) << y;
                }
                EXPECT_GT(overflowSamples, 10);
            }
        }
    }
}

// With coefficients whose grid values are even, halving is exact; a
// double-length accumulator then adds the halved products twice (FACT2BD) or
// doubles the halved sum (FACT2ALL) to exactly the plain sum.
TEST(FixedInvariants, ScalingsAgreeWhenHalvingIsExact) {
    // Grid values at b = 15 stay even after A = 0.5 or 0.75 multiplies them. No
    // coefficient is 1: unity is clamped to S - 1 on the grid, while its half is exact.
    const float q = 8.0f / 32768.0f;
    // Rounds to a multiple of 8 grid units. 0.6 becomes 2458 * 8 = 19664; multiplied by A = 0.5 it
    // is 9832 and halved again 4916, still a whole number. A finer grid could leave a half unit to
    // be rounded away, and the three scalings would then drift apart.
    auto g = [q](double v) { return static_cast<float>(std::round(v / q) * q); };
    std::vector<float> secs = {0.5f,    g(0.6),  g(0.3), g(-0.9), g(0.35), 0.75f, g(-0.4), g(0.2),
                               g(-0.5), g(0.45), 0.5f,   0,       g(0.3),  0,     g(-0.6)};
    std::vector<float> x;
    for (int n = 0; n < 400; ++n)
        x.push_back(0.2f * std::sin(0.07f * static_cast<float>(n)) + (n < 5 ? 0.1f : 0.0f));
    for (const char* topo : {"C", "M"}) {
        for (int order : {4, 5}) {
            for (const char* quant : {"RD", "TR", "SM"}) {
                SCOPED_TRACE(testing::Message() << topo << order << " " << quant);
                // Order 4 uses the first two sections, ten numbers, and order 5 adds the
                // first-order one.
                std::vector<float> secsOrder(secs.begin(), secs.begin() + (order == 4 ? 10 : 15));
                std::vector<std::vector<float>> outs;
                for (const char* scaling : {"(none)", "FACT2BD", "FACT2ALL"}) {
                    FixedSetup s;
                    s.quant = quant;
                    // Double length is essential here. If each product were quantized before the
                    // sum, 1.25 units would round to 1, but its half, 0.625, would also round to 1
                    // and count 2 when added twice.
                    s.acc = "D";
                    s.topology = topo;
                    s.aform = 2;
                    s.scaling = scaling;
                    StatePtr st = MakeFixedIir(order, secsOrder, s);
                    std::vector<float> y;
                    for (float v : x) {
                        y.push_back(Step(*st, v));
                        // The three scalings hold differently sized intermediate sums, so an
                        // overflow could strike one of them and not the others. The input is kept
                        // small to rule that out.
                        ASSERT_EQ(FlagCount(*st), 0) << scaling;
                    }
                    outs.push_back(y);
                }
                EXPECT_EQ(outs[0], outs[1]) << "FACT2BD differs from no scaling";
                EXPECT_EQ(outs[0], outs[2]) << "FACT2ALL differs from no scaling";
                float peak = 0;
                for (float v : outs[0]) peak = std::max(peak, std::fabs(v));
                EXPECT_GT(peak, 1000.0f);  // a response, not silence
            }
        }
    }
}

TEST(FixedInvariants, InputGridAndUnityGainPassThrough) {
    for (const char* quant : {"RD", "TR", "SM"}) {
        for (const char* acc : {"S", "D"}) {
            SCOPED_TRACE(testing::Message() << quant << " " << acc);
            FixedSetup s;
            s.b = 8;
            s.c = 8;
            s.quant = quant;
            s.acc = acc;
            s.topology = "C";
            s.aform = 2;
            // With form 2 the gain of 0.5 is applied after the state, and the zero B and C leave
            // the state equal to the incoming word.
            StatePtr st = MakeFixedIir(2, {0.5f, 0, 0, 0, 0}, s);
            EXPECT_EQ(st->WorkA1(1), 256.0f);
            // 0.3 * 256 = 76.8 enters as 77. Were the unity A1 clamped to 255, the product would
            // be 76.7 units and truncation would turn it into 76.
            Step(*st, 0.3f);
            EXPECT_EQ(st->SectionSignal(0), 77.0f);
            EXPECT_EQ(st->PartialTerm[1](1), 77.0f);  // unity A1 passes the input word unchanged
            EXPECT_EQ(st->WN(1), 77.0f);
            Step(*st, 1.0f);
            EXPECT_EQ(st->SectionSignal(0), 256.0f);  // exactly 1.0 enters as S, not clamped
            EXPECT_NE(st->OverflowFlag[1](1), 0);     // and overflows the first sum
        }
    }
    // A FIR of length 1 computes the single term h(0) x and the placement factor.
    FixedSetup s;
    // The coefficient grid has 2^6 steps, so 0.75 becomes 48, and the input 0.5 becomes 512 at b =
    // 10. The product 24576 / 1024 = 24 is too small by 2^(10-6) = 16; multiplying by it gives
    // 384, which is 0.375 * 1024.
    s.b = 10;
    s.c = 6;
    s.place = "LOWER";
    StatePtr fir = MakeFixedFir({0.75f}, s);
    EXPECT_EQ(fir->FirCoefficientScaled(0), 48.0f);
    EXPECT_EQ(Step(*fir, 0.5f), 384.0f);  // Q(48 * 512) = 24, times 2^(10-6)
}


// A double-length accumulator wrapped into -S^2..S^2-1 can still round to +S;
// that word wraps to -S and is flagged, as the single-length sum does. The
// reproducer: b = c = 4, one first-order section with A = 1.9375 (A2 = 31).
TEST(FixedInvariants, RoundedWrappedAccumulatorStaysInRangeAndIsFlagged) {
    struct Case {
        const char* acc;
        const char* add;
        float first;
    };
    for (const Case& c : {Case{"D", "U", -16.0f}, Case{"S", "U", -16.0f},
                          Case{"D", "S", 15.0f}, Case{"S", "S", 15.0f}}) {
        SCOPED_TRACE(testing::Message() << c.acc << " " << c.add);
        FixedSetup s;
        s.b = 4;
        s.c = 4;
        s.quant = "RD";
        s.add = c.add;
        s.acc = c.acc;
        s.aform = 2;
        s.topology = "M";
        StatePtr st = MakeFixedIir(1, {1.9375f, 0, 0, 0, 0}, s);
        ASSERT_EQ(st->WorkA2(1), 31.0f);
        EXPECT_EQ(Step(*st, 0.5f), c.first);
        EXPECT_GT(FlagCount(*st), 0);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(Step(*st, 0.0f), 0.0f);
            EXPECT_EQ(FlagCount(*st), 0);
        }
    }
    // Every stored word of a hot cascade stays in -16..15 with wrap-around
    // double-length accumulation too.
    std::vector<float> x = FullScaleInput(300);
    for (const char* topology : {"M", "C"}) {
        for (const char* quant : {"RD", "TR", "SM"}) {
            FixedSetup s;
            s.b = 4;
            s.c = 4;
            s.quant = quant;
            s.add = "U";
            s.acc = "D";
            s.topology = topology;
            StatePtr st = MakeFixedIir(5, HotSections(5), s);
            for (float v : x) {
                Step(*st, v);
                for (int k = 1; k <= st->SectionCount; ++k) {
                    ASSERT_LE(st->SectionSignal(k), 15.0f) << topology << quant;
                    ASSERT_GE(st->SectionSignal(k), -16.0f) << topology << quant;
                    for (int i = 1; i <= 6; ++i) {
                        ASSERT_LE(st->PartialTerm[i](k), 15.0f) << topology << quant;
                        ASSERT_GE(st->PartialTerm[i](k), -16.0f) << topology << quant;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace velkor::timetest
