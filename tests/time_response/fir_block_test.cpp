// The whole-buffer fixed-point FIR runs 32 samples at a time (the single-
// length sums eight to a register where the processor has AVX2): outputs,
// delay line, overflow flags and the count of overflowing samples are those
// of the sample steps to the bit, in every quantization, addition and
// accumulation, with overflows in the sums and at the output, across two
// buffers on either build.
#include <cmath>
#include <cstring>

#include "test_support.h"
#include "time_response/compfxfp/kernel_views.h"

namespace velkor::timetest {
namespace {

TEST(FixedFirBlock, HasTheBitsAndFlagsOfTheSampleSteps) {
    std::vector<float> x(2 * 700 + 29);
    for (std::size_t n = 0; n < x.size(); ++n)
        x[n] = static_cast<float>(0.9 * std::sin(0.021 * n) + 0.3 * std::cos(2.3 * n));
    for (int taps : {1, 33, 301}) {
        // Taps large enough that some sums leave the range and wrap or saturate.
        std::vector<float> h(static_cast<std::size_t>(taps));
        for (int n = 0; n < taps; ++n)
            h[static_cast<std::size_t>(n)] =
                static_cast<float>(0.9 * std::cos(0.05 * n) * (n % 3 == 0 ? 1 : -0.4));
        for (const char* quant : {"RD", "TR", "SM"})
            for (const char* add : {"U", "S"})
                for (const char* acc : {"S", "D"}) {
                    FixedSetup s;
                    s.b = 11;
                    s.c = 13;
                    s.quant = quant;
                    s.add = add;
                    s.acc = acc;
                    StatePtr steps = MakeFixedFir(h, s);
                    int wantOverflows = 0;
                    const std::vector<float> want = StepOutputs(*steps, x, wantOverflows);
                    for (bool vector : {false, true}) {
                        SCOPED_TRACE(testing::Message() << taps << " taps " << quant << add << acc
                                                        << " vector " << vector);
                        StatePtr st = MakeFixedFir(h, s);
                        FixedModel m;
                        ASSERT_TRUE(MakeFixedModel(*st, m).ok);
                        detail::FirView v = detail::MakeFirView(*st, true);
                        std::vector<float> y(x.size());
                        std::vector<float> history(static_cast<std::size_t>(taps) - 1 + x.size());
                        const int first = 700 + taps % 5;
                        int overflows = detail::FixedFirBlock(v, m, x.data(), y.data(), first,
                                                              history.data(), vector);
                        overflows += detail::FixedFirBlock(v, m, x.data() + first, y.data() + first,
                                                           static_cast<int>(x.size()) - first,
                                                           history.data(), vector);
                        EXPECT_EQ(std::memcmp(y.data(), want.data(), y.size() * sizeof(float)), 0);
                        EXPECT_EQ(overflows, wantOverflows);
                        EXPECT_EQ(st->OverflowFlag[1](1), steps->OverflowFlag[1](1));
                        EXPECT_EQ(st->OverflowFlag[2](1), steps->OverflowFlag[2](1));
                        for (int n = 0; n < taps; ++n)
                            ASSERT_EQ(st->FirDelay(n), steps->FirDelay(n)) << "delay " << n;
                    }
                    EXPECT_GT(wantOverflows, 0) << "the case overflows";
                }
    }
}

// RunKernelBuffer takes the block path and counts the same overflows.
TEST(FixedFirBlock, BufferRunCountsTheSampleStepsOverflows) {
    std::vector<float> h(64, 0.3f);
    std::vector<float> x(1000);
    for (std::size_t n = 0; n < x.size(); ++n) x[n] = static_cast<float>(std::sin(0.05 * n));
    FixedSetup s;
    s.b = 11;
    StatePtr steps = MakeFixedFir(h, s);
    int want = 0;
    for (float v : x) {
        steps->InputSample = v;
        want += StepKernel(*steps, KernelKind::kFixedFir) ? 1 : 0;
    }
    StatePtr st = MakeFixedFir(h, s);
    std::vector<float> y(x.size());
    int32_t overflows = -1;
    ASSERT_TRUE(RunKernelBuffer(*st, KernelKind::kFixedFir, x.data(), y.data(),
                                static_cast<int32_t>(x.size()), overflows)
                    .ok);
    EXPECT_EQ(overflows, want);
    EXPECT_GT(want, 0);
    EXPECT_EQ(y.back(), KernelOutput(*steps, KernelKind::kFixedFir));
    EXPECT_EQ(st->FirOutput, steps->FirOutput);
    EXPECT_EQ(st->InputSample, x.back());
}

// The fixed-point buffers run with the output in place of the input: the
// same outputs as a separate output buffer, and the last input (not the last
// output) left in InputSample.
TEST(FixedBuffers, RunInPlaceThroughTheBufferEntry) {
    std::vector<float> x(600);
    for (std::size_t n = 0; n < x.size(); ++n)
        x[n] = static_cast<float>(0.7 * std::sin(0.05 * n) + 0.2 * std::cos(1.9 * n));
    std::vector<float> coefs;
    for (int k = 1; k <= 5; ++k)
        for (float v : {0.12f, 2.0f, 1.0f, -1.0f + 0.01f * static_cast<float>(k), 0.5f})
            coefs.push_back(v);
    coefs.insert(coefs.end(), {0.3f, 1.0f, 0.0f, 0.0f, -0.4f});  // first-order section
    struct Case {
        const char* name;
        const char* topology;  // "" for the FIR
        const char* acc;
    };
    for (const Case& c : {Case{"FIR single", "", "S"}, Case{"FIR double", "", "D"},
                          Case{"merged single", "M", "S"}, Case{"merged double", "M", "D"},
                          Case{"canonic single", "C", "S"}, Case{"canonic double", "C", "D"}}) {
        SCOPED_TRACE(c.name);
        FixedSetup s;
        s.b = 12;
        s.acc = c.acc;
        s.topology = c.topology[0] == '\0' ? "M" : c.topology;
        s.aform = c.topology[0] == 'C' ? 1 : 2;
        auto make = [&] {
            return c.topology[0] == '\0' ? MakeFixedFir(std::vector<float>(40, 0.02f), s)
                                         : MakeFixedIir(11, coefs, s);
        };
        StatePtr apart = make(), inPlace = make();
        const KernelKind kind = ChooseKernelKind(*apart);
        std::vector<float> y(x.size()), z = x;
        int32_t overflowsApart = -1, overflowsInPlace = -1;
        const int32_t count = static_cast<int32_t>(x.size());
        ASSERT_TRUE(RunKernelBuffer(*apart, kind, x.data(), y.data(), count, overflowsApart).ok);
        ASSERT_TRUE(RunKernelBuffer(*inPlace, kind, z.data(), z.data(), count, overflowsInPlace).ok);
        EXPECT_EQ(std::memcmp(y.data(), z.data(), y.size() * sizeof(float)), 0);
        EXPECT_EQ(overflowsInPlace, overflowsApart);
        EXPECT_EQ(apart->InputSample, x.back());
        EXPECT_EQ(inPlace->InputSample, x.back());
        EXPECT_NE(z.back(), x.back()) << "the last output differs from the last input";
    }
}

// The merged float cascade over a buffer runs as a wavefront over the
// sections: outputs, states and partial terms are those of the sample steps
// to the bit, for one to sixteen sections, across two buffers, on either
// build, including a tail that decays into the flush to zero.
TEST(FloatCascadeBlock, HasTheBitsOfTheSampleSteps) {
    std::vector<float> x(3000, 0.0f);
    for (std::size_t n = 0; n < 1200; ++n)
        x[n] = static_cast<float>(0.7 * std::sin(0.031 * n) + 0.2 * std::cos(1.9 * n));
    for (int sections : {1, 2, 7, 15, 16}) {
        std::vector<float> coefs;
        for (int k = 1; k <= sections; ++k)
            for (float c : {0.12f, 2.0f, 1.0f, -1.0f + 0.01f * static_cast<float>(k), 0.5f})
                coefs.push_back(c);
        StatePtr steps = MakeFloatIir(2 * sections, coefs, "M", 2);
        std::vector<float> want(x.size());
        for (std::size_t n = 0; n < x.size(); ++n) {
            steps->InputSample = x[n];
            StepKernel(*steps, KernelKind::kFloatMerged);
            want[n] = KernelOutput(*steps, KernelKind::kFloatMerged);
        }
        EXPECT_EQ(want.back(), 0.0f) << "the tail reaches the flush";
        for (bool vector : {false, true}) {
            SCOPED_TRACE(testing::Message() << sections << " sections, vector " << vector);
            StatePtr st = MakeFloatIir(2 * sections, coefs, "M", 2);
            detail::IirView v = detail::MakeIirView(*st, false);
            std::vector<float> y(x.size());
            const int first = 1000 + sections;
            ASSERT_TRUE(detail::FloatMergedBlock(v, x.data(), y.data(), first, vector));
            ASSERT_TRUE(detail::FloatMergedBlock(v, x.data() + first, y.data() + first,
                                                 static_cast<int>(x.size()) - first, vector));
            EXPECT_EQ(std::memcmp(y.data(), want.data(), y.size() * sizeof(float)), 0);
            for (int k = 0; k <= sections; ++k) {
                EXPECT_EQ(st->SectionSignal(k), steps->SectionSignal(k)) << k;
                EXPECT_EQ(st->YNm1(k), steps->YNm1(k)) << k;
                EXPECT_EQ(st->YNm2(k), steps->YNm2(k)) << k;
                for (int i = 1; i <= 4; ++i)
                    EXPECT_EQ(st->PartialTerm[i](k), steps->PartialTerm[i](k)) << i << " " << k;
            }
        }
    }
    // A cascade ending in a first-order section runs on the block too.
    const std::vector<float> oddCoefs = {0.1f, 1.0f, 0.0f, -0.5f, 0.2f,
                                         0.3f, 1.0f, 0.0f, 0.0f,  -0.4f};
    StatePtr odd = MakeFloatIir(3, oddCoefs, "M", 2);
    StatePtr oddSteps = MakeFloatIir(3, oddCoefs, "M", 2);
    detail::IirView v = detail::MakeIirView(*odd, false);
    float in = 1.0f, out = -1.0f;
    EXPECT_TRUE(detail::FloatMergedBlock(v, &in, &out, 1, true));
    EXPECT_EQ(out, Step(*oddSteps, 1.0f));
}

}  // namespace
}  // namespace velkor::timetest
