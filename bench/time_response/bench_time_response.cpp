// Throughput of the time-response kernels over a whole buffer of 16384
// samples: 15 fixed-point second-order sections (single- and double-length
// accumulation, both topologies), an 8191-tap fixed-point FIR, and the
// floating-point kernels for comparison. Reports samples per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/time_response/bench_sections.h"
#include "time_response/compfxfp/coefficients.h"
#include "time_response/compfxfp/fixed_arithmetic.h"
#include "time_response/compfxfp/kernels.h"

namespace {

using velkor::TimeResponseState;

constexpr int kSamples = 16384;

// A sine starting at zero phase. omega is in radians a sample, so the default 0.01 gives a period
// of about 628 samples.
std::vector<float> Input(float amplitude = 0.5f, float omega = 0.01f) {
    std::vector<float> x(kSamples);
    for (int n = 0; n < kSamples; ++n)
        x[static_cast<size_t>(n)] = amplitude * std::sin(omega * static_cast<float>(n));
    return x;
}

// Builds a cascade ready to run. The calls go from raw sections through the arithmetic and the
// coefficient form to placement, scaling and, for fixed point, the grid; the states are cleared
// last. The caller owns the result and must keep it alive while Run uses it.
std::unique_ptr<TimeResponseState> Sections(bool fixed, const char* acc, const char* topology,
                                            const char* add = "S", int order = 30) {
    auto st = std::make_unique<TimeResponseState>();
    velkor::bench::FillSections(*st, order);
    // acc and add reach only the fixed-point setup. The floating-point benchmarks still pass a
    // value for them, which has no effect.
    if (fixed)
        velkor::SetFixedPointArithmetic(*st, 15, add, acc, "RD", topology);
    else
        velkor::SetFloatingPointArithmetic(*st, topology);
    st->AForm = topology[0] == 'C' ? 1 : 2;  // canonic: input gain A1 < 1 keeps the states in range
    velkor::FormWorkingCoefficients(*st);
    velkor::SetCoefficientPlacement(*st, false);
    velkor::ApplyCoefficientScaling(*st, "(none)");
    if (fixed) velkor::ConvertCoefficientsToGrid(*st);
    velkor::ClearFilterStates(*st);
    return st;
}

// Builds a FIR of 8191 taps ready to run, with the coefficients stored before the arithmetic is
// set and converted to the grid only for fixed point. bits matters only when fixed is true.
std::unique_ptr<TimeResponseState> LongFir(bool fixed, const char* acc, int16_t bits = 15) {
    const int taps = 8191;
    auto st = std::make_unique<TimeResponseState>();
    velkor::DimensionFirArrays(*st, taps);
    // A Hann-windowed lowpass with unity gain at DC.
    double sum = 0;
    std::vector<double> h(taps);
    for (int n = 0; n < taps; ++n) {
        // The integer division gives 4095, so t runs from -4095 to 4095 and the taps are symmetric
        // about n = 4095.
        double t = n - taps / 2;
        // At t = 0 the quotient would be 0/0, so its limit, 0.2, is used instead.
        double sinc = t == 0 ? 0.2 : std::sin(0.2 * M_PI * t) / (M_PI * t);
        // With n + 1 over 8192 the zeros of the window fall at n = -1 and n = 8191, just outside
        // the filter, so neither end tap is wasted on a zero. The middle tap, n = 4095, gets
        // weight 1.
        h[static_cast<size_t>(n)] = sinc * (0.5 - 0.5 * std::cos(2 * M_PI * (n + 1) / (taps + 1)));
        sum += h[static_cast<size_t>(n)];
    }
    // This needs a second loop because the sum is known only after all taps are computed. Dividing
    // by it makes the taps add up to 1, and the narrowing to float comes last.
    for (int n = 0; n < taps; ++n)
        st->FirCoefficient(n) = static_cast<float>(h[static_cast<size_t>(n)] / sum);
    if (fixed)
        velkor::SetFixedPointArithmetic(*st, bits, "S", acc, "RD", "");
    else
        velkor::SetFloatingPointArithmetic(*st, "");
    velkor::SetCoefficientPlacement(*st, false);
    if (fixed) velkor::ConvertCoefficientsToGrid(*st);
    velkor::ClearFilterStates(*st);
    return st;
}

// Times the kernel over one buffer of kSamples. st must be completely set up before the call,
// because the kernel kind is chosen from it once and then used for every pass.
void Run(benchmark::State& state, TimeResponseState& st, float amplitude = 0.5f,
         float omega = 0.01f) {
    std::vector<float> in = Input(amplitude, omega), out(kSamples);
    velkor::KernelKind kind = velkor::ChooseKernelKind(st);
    int32_t overflows = 0;
    for (auto _ : state) {
        // Without this a pass would start from the states the last one left, and the passes would
        // not do the same work. The clearing is timed along with the kernel.
        velkor::ClearFilterStates(st);
        velkor::RunKernelBuffer(st, kind, in.data(), out.data(), kSamples, overflows);
        benchmark::DoNotOptimize(out.data());
    }
    // Items are samples, so the reported item rate reads as samples per second.
    state.SetItemsProcessed(state.iterations() * kSamples);
    state.counters["overflow_samples"] = overflows;
}

void BM_FixedMerged15Single(benchmark::State& s) {
    auto st = Sections(true, "S", "M");
    Run(s, *st);
}
void BM_FixedMerged15Double(benchmark::State& s) {
    auto st = Sections(true, "D", "M");
    Run(s, *st);
}
void BM_FixedCanonic15Single(benchmark::State& s) {
    auto st = Sections(true, "S", "C");
    Run(s, *st);
}
void BM_FixedCanonic15Double(benchmark::State& s) {
    auto st = Sections(true, "D", "C");
    Run(s, *st);
}
// The same sections driven near their resonance with wrap-around addition:
// most samples overflow somewhere in the cascade.
void BM_FixedMerged15SingleOverflowing(benchmark::State& s) {
    // The poles have radius 0.707 and angles from about 0.795 radians in section 1 to 0.926 in
    // section 15, so the input at 0.8 lies next to the first section's resonance.
    auto st = Sections(true, "S", "M", "U");
    Run(s, *st, 0.5f, 0.8f);
}
void BM_FixedMerged15DoubleOverflowing(benchmark::State& s) {
    auto st = Sections(true, "D", "M", "U");
    Run(s, *st, 0.5f, 0.8f);
}
// Four of the sections (order 8).
void BM_FixedMerged4Single(benchmark::State& s) {
    // Order 8 gives 8 / 2 = 4 second-order sections and no first-order one. The addition mode has
    // to be spelled out here only because order comes after it in the argument list.
    auto st = Sections(true, "S", "M", "S", 8);
    Run(s, *st);
}
void BM_FixedMerged4Double(benchmark::State& s) {
    auto st = Sections(true, "D", "M", "S", 8);
    Run(s, *st);
}
void BM_FloatMerged4(benchmark::State& s) {
    auto st = Sections(false, "S", "M", "S", 8);
    Run(s, *st);
}
void BM_FloatMerged15(benchmark::State& s) {
    auto st = Sections(false, "S", "M");
    Run(s, *st);
}
// The float cascade in its other shapes: canonic, ending in a first-order
// section, and longer than one pass of the wavefront.
void BM_FloatCanonic15(benchmark::State& s) {
    auto st = Sections(false, "S", "C");
    Run(s, *st);
}
void BM_FloatMerged15FirstOrder(benchmark::State& s) {
    // Order 31 gives 15 second-order sections and one first-order section, which takes the last
    // place in the cascade.
    auto st = Sections(false, "S", "M", "S", 31);
    Run(s, *st);
}
void BM_FloatMerged30(benchmark::State& s) {
    // Order 60 gives 30 second-order sections, with the B coefficient running from -0.99 to -0.70.
    auto st = Sections(false, "S", "M", "S", 60);
    Run(s, *st);
}
void BM_FixedFir8191Single(benchmark::State& s) {
    auto st = LongFir(true, "S");
    Run(s, *st);
}
void BM_FixedFir8191Double(benchmark::State& s) {
    auto st = LongFir(true, "D");
    Run(s, *st);
}
// Input at six times full scale: the sums overflow in almost every block.
void BM_FixedFir8191SingleLoud(benchmark::State& s) {
    auto st = LongFir(true, "S");
    Run(s, *st, 3.0f);
}
void BM_FixedFir8191DoubleLoud(benchmark::State& s) {
    auto st = LongFir(true, "D");
    Run(s, *st, 3.0f);
}
// A 20-bit word: the values no longer fit 16 bits.
void BM_FixedFir8191DoubleWord20(benchmark::State& s) {
    // The word length replaces the default of 15 bits; taps and input are the same as in the
    // 15-bit run, so the two can be compared directly.
    auto st = LongFir(true, "D", 20);
    Run(s, *st);
}
void BM_FloatFir8191(benchmark::State& s) {
    auto st = LongFir(false, "S");
    Run(s, *st);
}

// The benchmarks run in the order they are registered here.
BENCHMARK(BM_FixedMerged15Single)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedMerged15Double)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedCanonic15Single)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedCanonic15Double)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedMerged15SingleOverflowing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedMerged15DoubleOverflowing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedMerged4Single)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedMerged4Double)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatMerged4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatMerged15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatCanonic15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatMerged15FirstOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatMerged30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedFir8191Single)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedFir8191Double)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedFir8191SingleLoud)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedFir8191DoubleLoud)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedFir8191DoubleWord20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloatFir8191)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
