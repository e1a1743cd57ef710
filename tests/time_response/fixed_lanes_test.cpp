// The fixed-point IIR buffer run with its sections in vector lanes against
// the same samples taken one step at a time, to the bit: every output, the
// overflow count, and every state, partial term and flag after each buffer,
// over a table of quantizer, addition and accumulation modes, topologies,
// scalings, section counts (with and without a first-order section), and
// inputs that never, sometimes or constantly overflow. The scalar wavefront
// is checked the same way beside it.
#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <tuple>

#include "test_support.h"
#include "time_response/compfxfp/fixed_iir.h"

namespace velkor::timetest {
namespace {

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

uint32_t Bits(float x) { return std::bit_cast<uint32_t>(x); }

// The lanes' quantizer equals QuantizeAs / QuantizeWideAs to the bit: signed
// zeros, ties, values whose scaled magnitude reaches 2^23 (2^52) where the
// floor of the scalar code takes the value itself, and the largest finite
// values.
TEST(FixedLanes, QuantizerEqualsTheScalarOneOnEdgeValues) {
    if (!HasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
    const float two23 = 8388608.0f;
    const double two52 = 4503599627370496.0;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed;
    };
    for (int b : {2, 4, 15, 23}) {
        const float s = std::ldexp(1.0f, b);
        const float inverse = 1.0f / s;
        SCOPED_TRACE("b " + std::to_string(b));
        std::vector<float> x = {0.0f, -0.0f, FLT_MIN, -FLT_MIN, 1e-45f, -1e-45f, 1.0f, -1.0f};
        for (float q : {0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.5f, 3.5f, 100.5f, two23 - 1.5f,
                        two23 - 0.5f, two23 - 1.0f, two23, two23 + 1.0f, two23 + 2.0f,
                        2.0f * two23 + 2.0f, 1e30f})
            for (float sign : {1.0f, -1.0f}) {
                const float p = sign * q * s;
                x.push_back(p);
                x.push_back(std::nextafter(p, 0.0f));
                x.push_back(std::nextafter(p, 2.0f * p));
            }
        x.push_back(FLT_MAX);
        x.push_back(-FLT_MAX);
        for (int n = 0; n < 2000; ++n) {  // random bit patterns of finite floats
            float r = std::bit_cast<float>(next());
            if (std::isfinite(r)) x.push_back(r);
        }
        std::vector<double> w(x.begin(), x.end());
        const double ws = static_cast<double>(s) * s;
        for (double q : {0.5, 1.5, ws - 0.5, ws, two52 - 0.5, two52 - 1.0, two52, two52 + 1.0,
                         two52 + 2.0, 2.0 * two52 + 4.0, 1e200})
            for (double sign : {1.0, -1.0}) {
                const double p = sign * q * s;
                w.push_back(p);
                w.push_back(std::nextafter(p, 0.0));
                w.push_back(std::nextafter(p, 2.0 * p));
            }
        w.push_back(-0.0);
        w.push_back(DBL_MIN);
        w.push_back(-DBL_MIN);
        for (int n = 0; n < 2000; ++n) {
            const uint64_t u = (static_cast<uint64_t>(next()) << 32) | next();
            // Keep the results within float range: exponents up to 2^100.
            double r = std::bit_cast<double>(u);
            if (std::isfinite(r) && std::fabs(r) < 1e30) w.push_back(r);
        }
        for (QuantMode mode : {QuantMode::kRound, QuantMode::kTruncate, QuantMode::kSignMagnitude}) {
            SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)));
            FixedModel m;
            m.inverse = inverse;
            m.quant = mode;
            std::vector<float> q(x.size());
            ASSERT_TRUE(detail::QuantizeLanesSingle(mode, x.data(), static_cast<int>(x.size()),
                                                    inverse, q.data()));
            for (size_t n = 0; n < x.size(); ++n)
                ASSERT_EQ(Bits(q[n]), Bits(Quantize(x[n], m))) << "x " << x[n];
            std::vector<float> qw(w.size());
            ASSERT_TRUE(detail::QuantizeLanesWide(mode, w.data(), static_cast<int>(w.size()),
                                                  inverse, qw.data()));
            for (size_t n = 0; n < w.size(); ++n) {
                const float want = QuantizeWide(w[n], m);
                ASSERT_EQ(Bits(qw[n]), Bits(want)) << "x " << w[n];
            }
        }
    }
}

// The lanes' floor is the floor of the scalar code for the non-negative
// values the quantizer meets, including those at and above 2^23 and 2^52.
TEST(FixedLanes, FloorClaimHoldsAtTheIntegerLimits) {
    for (float q : {0.0f, 0.5f, 8388607.5f, 8388608.0f, 8388609.0f, 16777218.0f, 3e38f})
        EXPECT_EQ(Bits(FloorNonNegative(q)), Bits(std::floor(q))) << q;
    for (double q : {0.0, 0.5, 4503599627370495.5, 4503599627370496.0, 4503599627370497.0,
                     9007199254740994.0, 1e300})
        EXPECT_EQ(std::bit_cast<uint64_t>(FloorNonNegative(q)),
                  std::bit_cast<uint64_t>(std::floor(q)))
            << q;
}

enum class Loudness { kQuiet, kBursts, kLoud };

struct Config {
    std::string quant, add, acc, topology, scaling, place;
    int sections = 1;  // second-order
    bool firstOrder = false;
    Loudness loudness = Loudness::kQuiet;
    std::string Name() const {
        return quant + " " + add + " " + acc + " " + topology + " " + scaling + " " + place +
               " sections " + std::to_string(sections) + (firstOrder ? " + first order" : "") +
               " loudness " + std::to_string(static_cast<int>(loudness));
    }
};

struct Lcg {
    uint32_t s;
    double Uniform(double lo, double hi) {
        s = s * 1664525u + 1013904223u;
        return lo + (hi - lo) * (static_cast<double>(s >> 8) / 16777216.0);
    }
};

StatePtr Build(const Config& c, uint32_t seed) {
    Lcg r{seed};
    std::vector<float> coefs;
    const bool loud = c.loudness == Loudness::kLoud;
    for (int k = 0; k < c.sections; ++k) {
        // Quiet: stable lowpass sections of unity gain at DC; loud: anything.
        const double B = loud ? r.Uniform(-1.9, 1.9) : r.Uniform(-0.8, 0.2);
        const double C = loud ? r.Uniform(-0.95, 0.95) : r.Uniform(0.15, 0.5);
        const double A = loud ? r.Uniform(0.3, 0.99) : (1 + B + C) / 4;
        for (double v : {A, 2.0, 1.0, B, C}) coefs.push_back(static_cast<float>(v));
    }
    if (c.firstOrder) {
        const double C = loud ? r.Uniform(-0.95, 0.95) : r.Uniform(-0.8, -0.2);
        const double A = loud ? r.Uniform(0.3, 0.99) : (1 + C) / 2;
        for (double v : {A, 0.0, 1.0, 0.0, C}) coefs.push_back(static_cast<float>(v));
    }
    FixedSetup s;
    s.b = loud ? 8 : 15;
    s.c = c.place == "LOWER" ? s.b - 3 : s.b;
    s.quant = c.quant;
    s.add = c.add;
    s.acc = c.acc;
    s.place = c.place;
    s.scaling = c.scaling;
    s.topology = c.topology;
    s.aform = c.topology == "C" && seed % 2 == 0 ? 1 : 2;
    return MakeFixedIir(2 * c.sections + (c.firstOrder ? 1 : 0), coefs, s);
}

std::vector<float> Input(Loudness loudness, int n, uint32_t seed) {
    Lcg r{seed ^ 0x9e3779b9u};
    std::vector<float> x(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double v = 0.02 * std::sin(0.07 * i) + r.Uniform(-0.01, 0.01);
        if (loudness == Loudness::kLoud) v = r.Uniform(-0.99, 0.99);
        // Bursts: the largest level held for ten samples now and then.
        if (loudness == Loudness::kBursts && i % 40 >= 20 && i % 40 < 30) v = i % 80 < 40 ? 0.99 : -0.99;
        x[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    return x;
}

// Every state the kernels keep, to the bit.
void ExpectSameState(const TimeResponseState& a, const TimeResponseState& b) {
    for (int k = 0; k <= a.SectionCount; ++k) {
        SCOPED_TRACE("section " + std::to_string(k));
        EXPECT_EQ(Bits(a.WN(k)), Bits(b.WN(k)));
        EXPECT_EQ(Bits(a.WNm1(k)), Bits(b.WNm1(k)));
        EXPECT_EQ(Bits(a.WNm2(k)), Bits(b.WNm2(k)));
        EXPECT_EQ(Bits(a.SectionSignal(k)), Bits(b.SectionSignal(k)));
        EXPECT_EQ(Bits(a.YNm1(k)), Bits(b.YNm1(k)));
        EXPECT_EQ(Bits(a.YNm2(k)), Bits(b.YNm2(k)));
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(Bits(a.PartialTerm[i](k)), Bits(b.PartialTerm[i](k))) << "T" << i;
            EXPECT_EQ(a.OverflowFlag[i](k), b.OverflowFlag[i](k)) << "flag " << i;
        }
    }
}

using Param = std::tuple<std::string, std::string, std::string>;  // topology, accumulation, quantizer

class FixedLanesTable : public testing::TestWithParam<Param> {};

// Three buffers in a row (one sample, fewer samples than the wavefront is
// deep, then a long one), so that the states also carry over between runs.
TEST_P(FixedLanesTable, BufferRunsEqualStepByStep) {
    const auto& [topology, acc, quant] = GetParam();
    const int pieces[] = {1, 23, 126};
    int loudOverflows = 0, burstOverflows = 0, loudSamples = 0, burstSamples = 0;
    uint32_t seed = 1;
    for (const char* add : {"U", "S"})
        for (const char* scaling : {"(none)", "FACT2BD", "FACT2ALL"})
            for (int sections : {1, 7, 8, 9, 15, 16, 17})
                for (bool firstOrder : {false, true})
                    for (Loudness loudness : {Loudness::kQuiet, Loudness::kBursts, Loudness::kLoud}) {
                        ++seed;
                        Config c{quant,  add,       acc, topology, scaling, seed % 3 == 0 ? "LOWER" : "UPPER",
                                 sections, firstOrder, loudness};
                        SCOPED_TRACE(c.Name());
                        StatePtr stepped = Build(c, seed);
                        StatePtr vector = Build(c, seed);
                        StatePtr scalar = Build(c, seed);
                        const KernelKind kind = ChooseKernelKind(*stepped);
                        ASSERT_TRUE(CheckKernelState(*stepped, kind).ok);
                        FixedModel m;
                        ASSERT_TRUE(MakeFixedModel(*scalar, m).ok);
                        detail::IirView view = detail::MakeIirView(*vector, true);
                        // Beyond sixteen sections the buffer takes the scalar path.
                        if (HasAvx2()) {
                            ASSERT_EQ(detail::FixedIirLanesApply(view), sections <= 16);
                        }
                        const std::vector<float> x = Input(loudness, 150, seed);
                        int at = 0;
                        for (int count : pieces) {
                            SCOPED_TRACE("buffer at " + std::to_string(at));
                            std::vector<float> want(static_cast<size_t>(count));
                            int wantOverflows = 0;
                            for (int n = 0; n < count; ++n) {
                                stepped->InputSample = x[static_cast<size_t>(at + n)];
                                wantOverflows += StepKernel(*stepped, kind) ? 1 : 0;
                                want[static_cast<size_t>(n)] = KernelOutput(*stepped, kind);
                            }
                            // The vector run works in place, output over input.
                            std::vector<float> got(x.begin() + at, x.begin() + at + count);
                            std::vector<float> plain(want.size());
                            int32_t overflows = -1;
                            ASSERT_TRUE(
                                RunKernelBuffer(*vector, kind, got.data(), got.data(), count, overflows)
                                    .ok);
                            detail::IirView sv = detail::MakeIirView(*scalar, true);
                            const int plainOverflows = detail::FixedIirBlockPath(
                                sv, m, topology == "C", x.data() + at, plain.data(), count, false);
                            for (int n = 0; n < count; ++n) {
                                ASSERT_EQ(Bits(got[static_cast<size_t>(n)]),
                                          Bits(want[static_cast<size_t>(n)]))
                                    << "vector, sample " << at + n;
                                ASSERT_EQ(Bits(plain[static_cast<size_t>(n)]),
                                          Bits(want[static_cast<size_t>(n)]))
                                    << "scalar, sample " << at + n;
                            }
                            EXPECT_EQ(overflows, wantOverflows);
                            EXPECT_EQ(plainOverflows, wantOverflows);
                            ExpectSameState(*vector, *stepped);
                            ExpectSameState(*scalar, *stepped);
                            if (loudness == Loudness::kQuiet) {
                                EXPECT_EQ(wantOverflows, 0);
                            }
                            if (loudness == Loudness::kLoud) {
                                loudOverflows += wantOverflows;
                                loudSamples += count;
                            }
                            if (loudness == Loudness::kBursts) {
                                burstOverflows += wantOverflows;
                                burstSamples += count;
                            }
                            at += count;
                        }
                        if (testing::Test::HasFailure()) return;
                    }
    // The loud inputs overflow most of the time, the bursts now and then.
    EXPECT_GT(loudOverflows, loudSamples / 2);
    EXPECT_GT(burstOverflows, burstSamples / 40);
    EXPECT_LT(burstOverflows, burstSamples / 2);
}

// A sample that is not a number (a product beyond the float range wrapped by
// fmod gives one too) passes every check as the scalar checker passes it:
// it is never clamped, and overflows of other lanes and of later samples are
// still caught and counted.
TEST(FixedLanes, ANotANumberSampleAmidOverflowsAsStepByStep) {
    uint32_t seed = 7;
    for (const char* topology : {"M", "C"})
        for (const char* acc : {"S", "D"})
            for (const char* add : {"U", "S"})
                for (int sections : {1, 9, 15})
                    for (Loudness loudness : {Loudness::kBursts, Loudness::kLoud}) {
                    ++seed;
                    Config c{"RD", add, acc, topology, "(none)", "UPPER", sections, false,
                             loudness};
                    SCOPED_TRACE(c.Name());
                    StatePtr stepped = Build(c, seed);
                    StatePtr vector = Build(c, seed);
                    const KernelKind kind = ChooseKernelKind(*stepped);
                    std::vector<float> x = Input(loudness, 400, seed);
                    x[57] = std::numeric_limits<float>::quiet_NaN();
                    std::vector<float> want(x.size());
                    int wantOverflows = 0;
                    for (std::size_t n = 0; n < x.size(); ++n) {
                        stepped->InputSample = x[n];
                        wantOverflows += StepKernel(*stepped, kind) ? 1 : 0;
                        want[n] = KernelOutput(*stepped, kind);
                    }
                    std::vector<float> got(x.size());
                    int32_t overflows = -1;
                    ASSERT_TRUE(RunKernelBuffer(*vector, kind, x.data(), got.data(),
                                                static_cast<int32_t>(x.size()), overflows)
                                    .ok);
                    for (std::size_t n = 0; n < x.size(); ++n)
                        ASSERT_EQ(Bits(got[n]), Bits(want[n])) << "sample " << n;
                    EXPECT_EQ(overflows, wantOverflows);
                    EXPECT_GT(wantOverflows, 0);
                    ExpectSameState(*vector, *stepped);
                }
}

INSTANTIATE_TEST_SUITE_P(Modes, FixedLanesTable,
                         testing::Combine(testing::Values("M", "C"), testing::Values("S", "D"),
                                          testing::Values("RD", "TR", "SM")),
                         [](const testing::TestParamInfo<Param>& p) {
                             return std::get<0>(p.param) + std::get<1>(p.param) +
                                    std::get<2>(p.param);
                         });

}  // namespace
}  // namespace velkor::timetest
