// The fixed-point FIR over a buffer sums a block of outputs without the per-
// term overflow handling when its sums stay clear of the limits: double
// length in 32-bit integers, two taps at a time, when every value of the
// window fits 16 bits and no partial sum comes near the limits, else with the
// same double sums only compared with the limits; single length likewise
// compared only. Other blocks keep the term-by-term sum with its handling.
// Either way the outputs, delay line, flags and the count of overflowing
// samples are those of the sample steps to the bit, on the portable and the
// AVX2 build. Each case also states which way its blocks must go, so that a
// test that is too loose (an overflow missed) or too tight (the fast way
// never taken) shows.
#include "time_response/compfxfp/fixed_fir_clear.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "test_support.h"
#include "time_response/compfxfp/kernel_views.h"

namespace velkor::timetest {
namespace {

// How many of a case's blocks a way must take.
enum class Share { kAll, kSome, kNone };

struct Case {
    const char* name;
    std::vector<float> taps;
    std::vector<float> input;
    int b = 15;
    int c = 15;
    const char* place = "UPPER";
    std::vector<const char*> quants = {"RD", "TR", "SM"};
    std::vector<const char*> adds = {"U", "S"};
    Share narrow = Share::kNone;                         // summed in 32-bit integers
    Share clear = Share::kNone;                          // the sums only compared with the limits
    bool overflows = false;                              // the sample steps overflow
    std::function<void(TimeResponseState&)> tweak = {};  // after the set-up
};

std::vector<float> Lowpass(int taps, double cutoff) {
    std::vector<double> h(static_cast<std::size_t>(taps));
    double sum = 0;
    for (int n = 0; n < taps; ++n) {
        const double t = n - (taps - 1) / 2.0;
        const double sinc = t == 0 ? 2 * cutoff : std::sin(2 * M_PI * cutoff * t) / (M_PI * t);
        h[static_cast<std::size_t>(n)] =
            sinc * (0.5 - 0.5 * std::cos(2 * M_PI * (n + 1) / (taps + 1)));
        sum += h[static_cast<std::size_t>(n)];
    }
    std::vector<float> f;
    for (double v : h) f.push_back(static_cast<float>(v / sum));
    return f;
}

std::vector<float> Signal(int count, double amplitude, std::function<float(int)> extra = {}) {
    std::vector<float> x(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n)
        x[static_cast<std::size_t>(n)] =
            static_cast<float>(amplitude * (0.7 * std::sin(0.013 * n) + 0.3 * std::cos(2.3 * n)) +
                               (extra ? extra(n) : 0.0f));
    return x;
}

// Signal(count, 0.2) with every third sample replaced by v.
std::vector<float> EveryThird(int count, float v) {
    std::vector<float> x = Signal(count, 0.2);
    for (std::size_t n = 0; n < x.size(); n += 3) x[n] = v;
    return x;
}

// count samples of v after `zeros` zeros.
std::vector<float> Constant(int count, float v, int zeros = 0) {
    std::vector<float> x(static_cast<std::size_t>(count), v);
    std::fill(x.begin(), x.begin() + zeros, 0.0f);
    return x;
}

Case LoudWithNan() {
    std::vector<float> taps(31);
    for (std::size_t n = 0; n < taps.size(); ++n) taps[n] = n % 3 == 0 ? -0.5f : 0.5f;
    return {.name = "loud with a NaN",
            .taps = taps,
            .input = Signal(400, 0.5, [](int n) { return n == 200 ? NAN : 3.0f; }),
            .overflows = true};
}

// Taps 15/16 at n = 3 and -1/8 at n = 0..2, input 1/2 with 1.9 at 196 and
// NaN at 200: in the block of outputs 192..223 only output 199 overflows at
// tap 3 (on the 1.9), where the outputs from 200 on are NaN: its overflow
// is handled at that tap, not hidden by them.
Case LoneOverflowBesideNan(Share narrow, Share clear) {
    std::vector<float> taps(31, 0.0f);
    taps[3] = 0.9375f;
    taps[0] = taps[1] = taps[2] = -0.125f;
    std::vector<float> x = Constant(400, 0.5f);
    x[196] = 1.9f;
    x[200] = NAN;
    return {.name = "a lone overflow beside NaN outputs",
            .taps = taps,
            .input = x,
            .narrow = narrow,
            .clear = clear,
            .overflows = true};
}

std::vector<Case> DoubleCases() {
    std::vector<Case> t;
    // A long lowpass whose sums stay well inside: every block clear, in every
    // mode, the taps in the upper or (placement factor 8) the lower bits.
    t.push_back({.name = "lowpass 255, upper",
                 .taps = Lowpass(255, 0.1),
                 .input = Signal(1500, 0.6),
                 .narrow = Share::kAll});
    t.push_back({.name = "lowpass 254, lower",
                 .taps = Lowpass(254, 0.1),
                 .input = Signal(1500, 0.6),
                 .c = 12,
                 .place = "LOWER",
                 .narrow = Share::kAll});
    t.push_back(
        {.name = "one tap", .taps = {0.7f}, .input = Signal(400, 0.5), .narrow = Share::kAll});
    t.push_back({.name = "two taps",
                 .taps = {0.5f, -0.25f},
                 .input = Signal(400, 0.5),
                 .narrow = Share::kAll});
    // The 16-bit ends: the most negative tap, the most negative input.
    t.push_back({.name = "tap -1",
                 .taps = {-1.0f, 0.25f, 0.0f, -0.5f, 0.125f},
                 .input = Signal(800, 0.3),
                 .narrow = Share::kAll});
    t.push_back({.name = "input -1",
                 .taps = std::vector<float>(40, 0.02f),
                 .input = EveryThird(800, -1.0f),
                 .narrow = Share::kAll});
    // A word longer than 16 bits: small data still fits and is clear (the
    // limits beyond 32 bits are narrowed), full-scale data does not.
    t.push_back({.name = "b 20, small data",
                 .taps = Lowpass(101, 0.2),
                 .input = Signal(600, 0.02),
                 .b = 20,
                 .c = 12,
                 .place = "LOWER",
                 .narrow = Share::kAll});
    t.push_back({.name = "b 20, full scale",
                 .taps = Lowpass(101, 0.2),
                 .input = Signal(600, 0.6),
                 .b = 20,
                 .clear = Share::kAll});
    // A loud start: its blocks go term by term (one where the loud inputs
    // leave the window is summed in double), the later ones in 32 bits again.
    t.push_back({.name = "loud start",
                 .taps = Lowpass(63, 0.15),
                 .input = Signal(2000, 0.3, [](int n) { return n < 600 ? 3.0f : 0.0f; }),
                 .narrow = Share::kSome,
                 .clear = Share::kSome,
                 .overflows = true});
    // At the bound, b = 4 (limits -256..255, S/2 less with rounding and
    // saturation), input 15 (x = 15), taps in the sum's order 2, 0, 15, -15,
    // 15, -15: the sums after each pair are 30 and the ones between reach
    // 30 + 15 x 15 = 255 exactly, which is no overflow.
    const std::vector<float> atBound = {-0.9375f, 0.9375f, -0.9375f, 0.9375f, 0.0f, 0.125f};
    t.push_back({.name = "at the bound",
                 .taps = atBound,
                 .input = Constant(700, 0.9375f),
                 .b = 4,
                 .c = 4,
                 .quants = {"TR", "SM"},
                 .narrow = Share::kSome,
                 .clear = Share::kSome});
    t.push_back({.name = "at the bound, the rounding limit 247",
                 .taps = atBound,
                 .input = Constant(700, 0.9375f),
                 .b = 4,
                 .c = 4,
                 .quants = {"RD"},
                 .adds = {"S"},
                 .overflows = true});
    // Past the bound: taps in the sum's order 4, 0, 15, -15, 0, -2. The sums
    // after the pairs are 60, 60, 30, the one between the first two 285,
    // past every limit; taken in the opposite order the pairs' sums would be
    // -30, -30, 30 and pass.
    t.push_back({.name = "past the bound",
                 .taps = {0.0f, -0.125f, -0.9375f, 0.9375f, 0.0f, 0.25f},
                 .input = Constant(700, 0.9375f),
                 .b = 4,
                 .c = 4,
                 .overflows = true});
    // Two taps 15 or -15 after 28 zeros: the first block's sums leave the
    // range, upward or downward, in its last four outputs only (the last
    // register of either way), and overflow from the 30th.
    for (float tap : {0.9375f, -0.9375f})
        t.push_back({.name = tap > 0 ? "overflow first in the last outputs, upward"
                                     : "overflow first in the last outputs, downward",
                     .taps = {tap, tap},
                     .input = Constant(700, 0.9375f, 28),
                     .b = 4,
                     .c = 4,
                     .overflows = true});
    // b = 17: whole numbers in 16 bits whose sums pass 2^31 (up to 8 x 2^30)
    // but not the limits 2^34: no overflow, yet no block may be summed in 32 bits.
    t.push_back({.name = "sums beyond 32 bits",
                 .taps = std::vector<float>(8, 32767.0f / 131072.0f),
                 .input = Constant(700, 32767.0f / 131072.0f),
                 .b = 17,
                 .clear = Share::kAll});
    // Wrap-around inside the sum that comes back into range: flagged, term by term.
    t.push_back({.name = "wraps and comes back",
                 .taps = {-0.9375f, -0.9375f, 0.9375f, 0.9375f},
                 .input = Constant(700, 0.9375f),
                 .b = 4,
                 .c = 4,
                 .adds = {"U"},
                 .overflows = true});
    // What a restored state may hold: a tap off the grid, limits that are not numbers.
    t.push_back({.name = "tap off the grid",
                 .taps = Lowpass(31, 0.1),
                 .input = Signal(400, 0.5),
                 .clear = Share::kAll,
                 .tweak = [](TimeResponseState& st) { st.FirCoefficientDouble(3) += 0.5; }});
    t.push_back({.name = "input not a number",
                 .taps = Lowpass(31, 0.1),
                 .input = Signal(400, 0.5, [](int n) { return n == 200 ? NAN : 0.0f; }),
                 .narrow = Share::kSome});
    // Loud input with a NaN, taps of 1/2 in both signs: the sums overflow at
    // most terms and come back; in the block that holds the NaN, the lanes
    // beside the NaN ones are still handled at every term that overflows.
    t.push_back(LoudWithNan());
    t.push_back(LoneOverflowBesideNan(Share::kSome, Share::kNone));
    t.push_back({.name = "saturation limit not a number",
                 .taps = Lowpass(31, 0.1),
                 .input = Signal(400, 0.5),
                 .adds = {"S"},
                 .tweak = [](TimeResponseState& st) { st.DoubleSaturationHigh = NAN; }});
    return t;
}

// Single length, b = 4 (limits -16..15), input 0.5 (x = 8), taps 1/8
// (h = 2): every term is 16 / S = 1 in every quantization, so n taps sum to n.
// The zeros in front put the first sum past a limit in output 24 of the
// first block: the last eight outputs are seen as well as the others.
std::vector<Case> SingleCases() {
    std::vector<Case> t;
    t.push_back({.name = "lowpass 255, upper",
                 .taps = Lowpass(255, 0.1),
                 .input = Signal(1500, 0.6),
                 .clear = Share::kAll});
    t.push_back({.name = "lowpass 254, lower",
                 .taps = Lowpass(254, 0.1),
                 .input = Signal(1500, 0.6),
                 .c = 12,
                 .place = "LOWER",
                 .clear = Share::kAll});
    t.push_back({.name = "loud start",
                 .taps = Lowpass(63, 0.15),
                 .input = Signal(2000, 0.3, [](int n) { return n < 600 ? 3.0f : 0.0f; }),
                 .clear = Share::kSome,
                 .overflows = true});
    t.push_back({.name = "input not a number",
                 .taps = Lowpass(31, 0.1),
                 .input = Signal(400, 0.5, [](int n) { return n == 200 ? NAN : 0.0f; }),
                 .clear = Share::kSome});
    t.push_back(LoudWithNan());
    t.push_back(LoneOverflowBesideNan(Share::kNone, Share::kSome));
    const auto ones = [](int n) { return std::vector<float>(static_cast<std::size_t>(n), 0.125f); };
    t.push_back({.name = "sums reach 15",
                 .taps = ones(15),
                 .input = Constant(700, 0.5f),
                 .b = 4,
                 .c = 4,
                 .clear = Share::kAll});
    t.push_back({.name = "sums reach 16",
                 .taps = ones(16),
                 .input = Constant(700, 0.5f, 9),
                 .b = 4,
                 .c = 4,
                 .overflows = true});
    t.push_back({.name = "sums reach -16",
                 .taps = ones(16),
                 .input = Constant(700, -0.5f),
                 .b = 4,
                 .c = 4,
                 .clear = Share::kAll});
    t.push_back({.name = "sums reach -17",
                 .taps = ones(17),
                 .input = Constant(700, -0.5f, 8),
                 .b = 4,
                 .c = 4,
                 .overflows = true});
    return t;
}

void ExpectShare(int taken, int blocks, Share share, const char* way) {
    switch (share) {
        case Share::kAll:
            EXPECT_EQ(taken, blocks) << way;
            break;
        case Share::kSome:
            EXPECT_GT(taken, 0) << way;
            EXPECT_LT(taken, blocks) << way;
            break;
        case Share::kNone:
            EXPECT_EQ(taken, 0) << way;
            break;
    }
}

// The case in every quantization and addition it names, the block runs in
// two buffers against the sample steps.
void CheckAgainstSteps(const Case& cs, const char* acc) {
    for (const char* quant : cs.quants)
        for (const char* add : cs.adds) {
            FixedSetup s;
            s.b = cs.b;
            s.c = cs.c;
            s.place = cs.place;
            s.quant = quant;
            s.add = add;
            s.acc = acc;
            auto make = [&] {
                StatePtr st = MakeFixedFir(cs.taps, s);
                if (cs.tweak) cs.tweak(*st);
                return st;
            };
            StatePtr steps = make();
            const std::vector<float>& x = cs.input;
            int wantOverflows = 0;
            const std::vector<float> want = StepOutputs(*steps, x, wantOverflows);
            for (bool vector : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << cs.name << " " << quant << add << acc << " vector " << vector);
                EXPECT_EQ(wantOverflows > 0, cs.overflows) << wantOverflows;
                StatePtr st = make();
                FixedModel m;
                ASSERT_TRUE(MakeFixedModel(*st, m).ok);
                detail::FirView v = detail::MakeFirView(*st, true);
                std::vector<float> y(x.size());
                std::vector<float> history(cs.taps.size() - 1 + x.size());
                detail::FirPathCounts counts;
                const int first = 333;
                ASSERT_GT(static_cast<int>(x.size()), first);
                const int rest = static_cast<int>(x.size()) - first;
                int overflows = detail::FixedFirBlockCounted(v, m, x.data(), y.data(), first,
                                                             history.data(), vector, &counts);
                overflows += detail::FixedFirBlockCounted(v, m, x.data() + first, y.data() + first,
                                                          rest, history.data(), vector, &counts);
                EXPECT_EQ(std::memcmp(y.data(), want.data(), y.size() * sizeof(float)), 0);
                EXPECT_EQ(overflows, wantOverflows);
                EXPECT_EQ(st->OverflowFlag[1](1), steps->OverflowFlag[1](1));
                EXPECT_EQ(st->OverflowFlag[2](1), steps->OverflowFlag[2](1));
                for (int n = 0; n < static_cast<int>(cs.taps.size()); ++n)
                    ASSERT_EQ(st->FirDelay(n), steps->FirDelay(n)) << "delay " << n;
                const int blocks = first / 32 + rest / 32;
                EXPECT_EQ(counts.narrow + counts.clear + counts.definedOrder, blocks);
                ExpectShare(counts.narrow, blocks, cs.narrow, "narrow");
                ExpectShare(counts.clear, blocks, cs.clear, "clear");
            }
        }
}

TEST(FixedFirClearBlocks, DoubleLengthHasTheBitsAndFlagsOfTheSampleSteps) {
    for (const Case& cs : DoubleCases()) CheckAgainstSteps(cs, "D");
}

TEST(FixedFirClearBlocks, SingleLengthHasTheBitsAndFlagsOfTheSampleSteps) {
    for (const Case& cs : SingleCases()) CheckAgainstSteps(cs, "S");
}

}  // namespace
}  // namespace velkor::timetest
