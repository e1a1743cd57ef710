// The floating-point kernels against scipy's double-precision filters of the
// same coefficients (fixtures of float_reference.py), their flush to zero, and
// the convergence of the fixed-point model to them at 23 bits.
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "test_support.h"
#include "time_response/compfxfp/kernel_views.h"

namespace velkor::timetest {
namespace {

struct FloatFixture {
    std::map<std::string, std::vector<float>> inputs;      // impulse, step, sine
    std::map<int, std::vector<float>> iir;                 // order -> A, D, E, B, C per section
    std::map<int, std::vector<float>> fir;                 // taps -> h
    std::map<std::string, std::vector<double>> responses;  // "iir4 step" -> y
};

FloatFixture LoadFloat() {
    FloatFixture f;
    for (const std::string& line : ReadLines("float_reference.txt")) {
        std::istringstream is(line);
        std::string tag, a, b;
        is >> tag >> a;
        if (tag == "input")
            f.inputs[a] = Floats(Numbers(line, 3));
        else if (tag == "iir")
            f.iir[std::stoi(a)] = Floats(Numbers(line, 2));
        else if (tag == "fir")
            f.fir[std::stoi(a)] = Floats(Numbers(line, 2));
        else if (tag == "response") {
            is >> b;
            f.responses[a + " " + b] = Numbers(line, 3);
        }
    }
    return f;
}

double MaxError(const std::vector<float>& y, const std::vector<double>& ref, double& peak) {
    double err = 0;
    peak = 0;
    for (size_t n = 0; n < ref.size(); ++n) {
        err = std::max(err, std::fabs(y[n] - ref[n]));
        peak = std::max(peak, std::fabs(ref[n]));
    }
    return err;
}

std::vector<float> RunSteps(TimeResponseState& st, const std::vector<float>& x) {
    std::vector<float> y;
    for (float v : x) y.push_back(Step(st, v));
    return y;
}

// Float tolerance: a few units of float rounding per pass, relative to the peak.
constexpr double kRelTol = 4e-6;

TEST(FloatKernels, ImpulseStepAndSineMatchTheReferenceFilters) {
    FloatFixture f = LoadFloat();
    ASSERT_EQ(f.iir.size(), 2u);
    ASSERT_EQ(f.fir.size(), 2u);
    struct Form {
        const char* topology;
        int aform;
    } forms[] = {{"C", 1}, {"C", 2}, {"M", 2}};
    for (auto& [order, coefs] : f.iir) {
        for (const Form& form : forms) {
            for (auto& [name, x] : f.inputs) {
                SCOPED_TRACE(testing::Message() << "order " << order << " " << form.topology
                                                << form.aform << " " << name);
                StatePtr st = MakeFloatIir(order, coefs, form.topology, form.aform);
                std::vector<float> y = RunSteps(*st, x);
                double peak;
                double err =
                    MaxError(y, f.responses["iir" + std::to_string(order) + " " + name], peak);
                EXPECT_LE(err, kRelTol * peak) << "peak " << peak;
                EXPECT_GT(peak, 0.1);
            }
        }
    }
    for (auto& [taps, h] : f.fir) {
        for (auto& [name, x] : f.inputs) {
            SCOPED_TRACE(testing::Message() << taps << " taps " << name);
            StatePtr st = MakeFloatFir(h);
            std::vector<float> y = RunSteps(*st, x);
            double peak;
            double err = MaxError(y, f.responses["fir" + std::to_string(taps) + " " + name], peak);
            EXPECT_LE(err, kRelTol * peak);
            EXPECT_EQ(st->OverflowFlag[1](1), 0);
            EXPECT_EQ(st->OverflowFlag[2](1), 0);
            // The buffer loop gives the same samples.
            StatePtr again = MakeFloatFir(h);
            std::vector<float> z(x.size());
            int32_t overflows = -1;
            ASSERT_TRUE(RunKernelBuffer(*again, KernelKind::kFloatFir, x.data(), z.data(),
                                        static_cast<int32_t>(x.size()), overflows)
                            .ok);
            EXPECT_EQ(z, y);
            EXPECT_EQ(overflows, 0);
        }
    }
}

// The whole-buffer FIR runs 32 outputs at a time, on AVX2 where the
// processor has it: outputs, delay line and flags are those of the sample
// steps to the bit, for lengths around the lane count, across two buffers
// (the second continuing from the first's delay line), on either build.
TEST(FloatKernels, BufferFirHasTheBitsOfTheSampleSteps) {
    std::vector<float> x(2 * 1000 + 37);
    for (std::size_t n = 0; n < x.size(); ++n)
        x[n] = static_cast<float>(std::sin(0.013 * n) + 0.3 * std::cos(1.7 * n) + 1e-3 * (n % 7));
    for (int taps : {1, 2, 31, 32, 33, 500}) {
        std::vector<float> h(static_cast<std::size_t>(taps));
        for (int n = 0; n < taps; ++n)
            h[static_cast<std::size_t>(n)] = static_cast<float>(std::cos(0.1 * n) / (1 + n % 5));
        StatePtr steps = MakeFloatFir(h);
        const std::vector<float> want = RunSteps(*steps, x);
        for (bool vector : {false, true}) {
            SCOPED_TRACE(testing::Message() << taps << " taps, vector " << vector);
            StatePtr st = MakeFloatFir(h);
            st->OverflowFlag[1](1) = 1;
            std::vector<float> y(x.size());
            std::vector<float> history(static_cast<std::size_t>(taps) - 1 + x.size());
            detail::FirView v = detail::MakeFirView(*st, false);
            const int first = 1000 + taps % 3;
            detail::FloatFirBlock(v, x.data(), y.data(), first, history.data(), vector);
            detail::FloatFirBlock(v, x.data() + first, y.data() + first,
                                  static_cast<int>(x.size()) - first, history.data(), vector);
            EXPECT_EQ(std::memcmp(y.data(), want.data(), y.size() * sizeof(float)), 0);
            for (int n = 0; n < taps; ++n)
                ASSERT_EQ(st->FirDelay(n), steps->FirDelay(n)) << "delay " << n;
            EXPECT_EQ(st->OverflowFlag[1](1), 0);
        }
    }
}

TEST(FloatKernels, DecayingResponsesReachExactZerosAndStayThere) {
    FloatFixture f = LoadFloat();
    for (const char* topology : {"C", "M"}) {
        for (int order : {4, 5}) {
            SCOPED_TRACE(testing::Message() << topology << order);
            StatePtr st = MakeFloatIir(order, f.iir[order], topology, 2);
            std::vector<float> x(6000, 0.0f);
            x[0] = 1.0f;
            std::vector<float> y(x.size());
            int32_t overflows = 0;
            ASSERT_TRUE(
                RunKernelBuffer(*st, ChooseKernelKind(*st), x.data(), y.data(), 6000, overflows)
                    .ok);
            int firstZeroRun = -1;
            for (int n = 5999; n >= 0 && y[static_cast<size_t>(n)] == 0.0f; --n) firstZeroRun = n;
            ASSERT_GE(firstZeroRun, 0) << "the response never became exactly zero";
            EXPECT_LT(firstZeroRun, 3000);
            for (int k = 1; k <= st->SectionCount; ++k) {
                EXPECT_EQ(st->WN(k), 0.0f);
                EXPECT_EQ(st->SectionSignal(k), 0.0f);
            }
        }
    }
}

TEST(FloatKernels, SmallFiltersAndEqualTopologies) {
    // Order 1: the merged topology keeps its input history and matches the canonic one.
    std::vector<float> first = {0.4f, 0, 0.5f, 0, -0.6f};
    StatePtr c = MakeFloatIir(1, first, "C", 2);
    StatePtr m = MakeFloatIir(1, first, "M", 2);
    double y1 = 0, yPrev = 0, xPrev = 0;
    for (int n = 0; n < 100; ++n) {
        float x = n == 0 ? 1.0f : (n < 50 ? 0.25f : -0.5f);
        float yc = Step(*c, x);
        float ym = Step(*m, x);
        y1 = 0.4 * (x + 0.5 * xPrev) + 0.6 * yPrev;  // y(n) = A (x(n) + E x(n-1)) - C y(n-1)
        EXPECT_NEAR(yc, ym, 1e-6) << n;
        EXPECT_NEAR(ym, y1, 1e-6) << n;
        yPrev = y1;
        xPrev = x;
    }
    // A FIR of length 1 gives h(0) times the input.
    StatePtr fir = MakeFloatFir({0.375f});
    EXPECT_EQ(Step(*fir, 0.5f), 0.1875f);
    EXPECT_EQ(Step(*fir, -2.0f), -0.75f);
    // The canonic kernel keeps T1..T4 of each section.
    StatePtr two = MakeFloatIir(2, {0.5f, 1, 0, -0.5f, 0}, "C", 2);
    Step(*two, 1.0f);
    Step(*two, 0.0f);
    EXPECT_EQ(two->PartialTerm[1](1), 0.5f);   // A1 x - B w(n-1) = 0 + 0.5 * 1
    EXPECT_EQ(two->PartialTerm[4](1), 0.75f);  // A2 w + A2D w(n-1) = 0.25 + 0.5
}

// At 23 bits with double-length rounding the fixed-point output, scaled back
// by 1/S, follows the floating-point output to within a few words, and much
// more closely than at 15 bits.
TEST(FloatKernels, FixedPointConvergesToFloatAt23Bits) {
    FloatFixture f = LoadFloat();
    std::vector<float> x;
    for (float v : f.inputs["sine"]) x.push_back(0.5f * v);
    for (int n = 0; n < 100; ++n) x.push_back(0.45f);
    auto maxDiff = [&](TimeResponseState& fx, TimeResponseState& fp) {
        double d = 0;
        for (float v : x) {
            float a = Step(fx, v) / fx.FixedPointScale;
            float b = Step(fp, v);
            EXPECT_EQ(FlagCount(fx), 0);
            d = std::max(d, std::fabs(static_cast<double>(a) - b));
        }
        return d;
    };
    for (const char* topology : {"C", "M"}) {
        for (int order : {4, 5}) {
            SCOPED_TRACE(testing::Message() << topology << order);
            double diff[2];
            int i = 0;
            for (int b : {23, 15}) {
                FixedSetup s;
                s.b = b;
                s.c = b;
                s.acc = "D";
                s.quant = "RD";
                s.topology = topology;
                s.aform = topology == std::string("C")
                              ? 1
                              : 2;  // canonic states need the input gain below 1
                StatePtr fx = MakeFixedIir(order, f.iir[order], s);
                StatePtr fp = MakeFloatIir(order, f.iir[order], topology, s.aform);
                diff[i++] = maxDiff(*fx, *fp);
            }
            EXPECT_LT(diff[0], 2e-5);
            EXPECT_LT(diff[0] * 50, diff[1]);
        }
    }
    for (auto& [taps, h] : f.fir) {
        FixedSetup s;
        s.b = 23;
        s.c = 23;
        s.acc = "D";
        StatePtr fx = MakeFixedFir(h, s);
        StatePtr fp = MakeFloatFir(h);
        EXPECT_LT(maxDiff(*fx, *fp), 1e-6) << taps;
    }
}

}  // namespace
}  // namespace velkor::timetest
