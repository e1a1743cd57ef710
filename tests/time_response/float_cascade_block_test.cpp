// The floating-point cascades over a whole buffer (the sections as a
// wavefront, sixteen to a pass) against the sample steps: outputs, every
// state and every partial term to the bit, for both topologies, with and
// without a first-order section, on the vector and the portable path.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "test_support.h"
#include "time_response/compfxfp/kernel_views.h"

namespace velkor::timetest {
namespace {

struct Form {
    const char* topology;
    int aform;
};

// Stable sections whose coefficients differ from one section to the next;
// the first-order section (when there is one) last.
std::vector<float> Coefficients(int second, bool firstOrder) {
    std::vector<float> c;
    for (int k = 1; k <= second; ++k) {
        const float f = static_cast<float>(k);
        for (float v :
             {0.11f + 0.003f * f, 2.0f - 0.01f * f, 1.0f - 0.02f * f,
              -1.1f + 0.07f * static_cast<float>(k % 9), 0.45f + 0.01f * static_cast<float>(k % 5)})
            c.push_back(v);
    }
    if (firstOrder)
        for (float v : {0.3f, 1.0f, 0.5f, 0.0f, -0.4f}) c.push_back(v);
    return c;
}

// A signal with a burst, a negative zero, a value below the flush level and
// a silent tail that decays into the flush to zero.
std::vector<float> Signal(int length) {
    std::vector<float> x(static_cast<std::size_t>(length));
    for (int n = 0; n < length; ++n) {
        const double t = n;
        x[static_cast<std::size_t>(n)] =
            n < 2 * length / 3
                ? static_cast<float>(0.6 * std::sin(0.037 * t) + 0.25 * std::cos(1.3 * t))
                : 0.0f;
    }
    if (length > 5) x[5] = -0.0f;
    if (length > 7) x[7] = 3e-21f;
    return x;
}

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Every value the kernels keep, by name and index, compared bit for bit.
void ExpectSameState(const TimeResponseState& got, const TimeResponseState& want) {
    const int sc = want.SectionCount;
    const struct {
        const char* name;
        const pc::BoundedArray<float>& a;
        const pc::BoundedArray<float>& b;
    } arrays[] = {{"SectionSignal", got.SectionSignal, want.SectionSignal},
                  {"YNm1", got.YNm1, want.YNm1},
                  {"YNm2", got.YNm2, want.YNm2},
                  {"WN", got.WN, want.WN},
                  {"WNm1", got.WNm1, want.WNm1},
                  {"WNm2", got.WNm2, want.WNm2},
                  {"PartialTerm1", got.PartialTerm[1], want.PartialTerm[1]},
                  {"PartialTerm2", got.PartialTerm[2], want.PartialTerm[2]},
                  {"PartialTerm3", got.PartialTerm[3], want.PartialTerm[3]},
                  {"PartialTerm4", got.PartialTerm[4], want.PartialTerm[4]}};
    for (const auto& e : arrays)
        for (int k = 0; k <= sc; ++k)
            ASSERT_EQ(Bits(e.a(k)), Bits(e.b(k)))
                << e.name << "(" << k << "): " << e.a(k) << " vs " << e.b(k);
}

// The table: topology and gain form, first-order section or not, section
// counts around the register width and the pass length (three passes at 33),
// buffer lengths of none, one, a few and longer than the wavefront; each run
// as two buffers after a few sample steps, so that both start from states in
// motion.
TEST(FloatCascadeBuffer, HasTheBitsOfTheSampleStepsOnBothPaths) {
    const Form forms[] = {{"M", 2}, {"C", 1}, {"C", 2}};
    for (const Form& form : forms) {
        for (bool firstOrder : {false, true}) {
            for (int second : {1, 2, 7, 8, 9, 15, 16, 17, 30, 33}) {
                const int order = 2 * second + (firstOrder ? 1 : 0);
                const std::vector<float> coefs = Coefficients(second, firstOrder);
                const int sections = second + (firstOrder ? 1 : 0);
                for (int length : {0, 1, 3, 2 * sections + 41, 900}) {
                    const std::vector<float> x = Signal(length + 4);
                    StatePtr steps = MakeFloatIir(order, coefs, form.topology, form.aform);
                    const KernelKind kind = ChooseKernelKind(*steps);
                    std::vector<float> want(x.size());
                    for (std::size_t n = 0; n < x.size(); ++n) {
                        steps->InputSample = x[n];
                        StepKernel(*steps, kind);
                        want[n] = KernelOutput(*steps, kind);
                    }
                    for (bool vector : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << form.topology << form.aform << ", " << second << " sections"
                                     << (firstOrder ? " + first order" : "") << ", length "
                                     << length << ", vector " << vector);
                        StatePtr st = MakeFloatIir(order, coefs, form.topology, form.aform);
                        for (int n = 0; n < 4; ++n) Step(*st, x[static_cast<std::size_t>(n)]);
                        detail::IirView v = detail::MakeIirView(*st, false);
                        std::vector<float> y(x.size(), std::numeric_limits<float>::quiet_NaN());
                        const int firstPart = length / 2;
                        ASSERT_TRUE(detail::FloatCascadeBlock(v, form.topology[0] == 'C',
                                                              x.data() + 4, y.data() + 4, firstPart,
                                                              vector));
                        ASSERT_TRUE(detail::FloatCascadeBlock(
                            v, form.topology[0] == 'C', x.data() + 4 + firstPart,
                            y.data() + 4 + firstPart, length - firstPart, vector));
                        for (int n = 4; n < length + 4; ++n)
                            ASSERT_EQ(Bits(y[static_cast<std::size_t>(n)]),
                                      Bits(want[static_cast<std::size_t>(n)]))
                                << "sample " << n;
                        ExpectSameState(*st, *steps);
                    }
                }
            }
        }
    }
}

// The whole-buffer run of both float kinds takes the block, also with the
// output in place of the input, and leaves the last input in InputSample.
TEST(FloatCascadeBuffer, RunsInPlaceThroughTheBufferEntry) {
    for (const char* topology : {"M", "C"}) {
        for (int order : {5, 35}) {
            SCOPED_TRACE(testing::Message() << topology << " order " << order);
            const std::vector<float> coefs = Coefficients(order / 2, true);
            StatePtr steps = MakeFloatIir(order, coefs, topology, topology[0] == 'C' ? 1 : 2);
            StatePtr st = MakeFloatIir(order, coefs, topology, topology[0] == 'C' ? 1 : 2);
            const std::vector<float> x = Signal(500);
            std::vector<float> want;
            for (float s : x) want.push_back(Step(*steps, s));
            std::vector<float> y = x;
            int32_t overflows = -1;
            ASSERT_TRUE(RunKernelBuffer(*st, ChooseKernelKind(*st), y.data(), y.data(),
                                        static_cast<int32_t>(y.size()), overflows)
                            .ok);
            EXPECT_EQ(overflows, 0);
            EXPECT_EQ(std::memcmp(y.data(), want.data(), y.size() * sizeof(float)), 0);
            EXPECT_EQ(Bits(st->InputSample), Bits(x.back()));
            ExpectSameState(*st, *steps);
        }
    }
}

}  // namespace
}  // namespace velkor::timetest
