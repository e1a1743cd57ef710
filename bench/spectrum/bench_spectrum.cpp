// Throughput of an 8192-point spectrum: the work array, the Kaiser window
// (beta 8.2), the FFT and the magnitude, phase and dB arrays; and the window
// alone. Reports samples per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "spectrum/spectrum_compute.h"
#include "spectrum/transform_prep.h"
#include "spectrum/windows.h"

namespace {

constexpr int kCount = 8192;

std::vector<float> Samples() {
    // The vector has one element more than the signal, and that last one stays 0. The two sines
    // would fall near bins 65 and 1695 of an 8192-point transform.
    std::vector<float> x(kCount + 1, 0.0f);
    for (int n = 0; n < kCount; ++n)
        x[static_cast<size_t>(n)] = 0.6f * std::sin(0.05f * static_cast<float>(n)) +
                                    0.3f * std::sin(1.3f * static_cast<float>(n));
    return x;
}

void BM_Spectrum8192Kaiser(benchmark::State& state) {
    std::vector<float> x = Samples();
    velkor::TransformPlan plan;
    // The plan is made once and reused, so planning is not in the time.
    velkor::PlanFftSize(velkor::DefaultFftSizeItem(kCount), kCount, plan);
    plan.windowItem = 5;
    velkor::SpectrumState st;
    std::vector<float> work;
    bool zero = false;
    for (auto _ : state) {
        // The work array must be filled again in each pass, before the window, or the window would
        // be applied to data already windowed.
        velkor::FillWorkArray(x, kCount, plan, work);
        velkor::ApplyWindow(work, kCount, plan.windowItem);
        velkor::ComputeSpectrum(st, plan, work, {}, zero);
        benchmark::DoNotOptimize(st.SpectrumDb.data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_KaiserWindow8192(benchmark::State& state) {
    std::vector<float> work(kCount + 1, 1.0f);
    for (auto _ : state) {
        // Restores the ones that the previous pass multiplied by the window; without this the
        // values would shrink from pass to pass.
        std::fill(work.begin(), work.end(), 1.0f);
        velkor::ApplyWindow(work, kCount, 5);
        benchmark::DoNotOptimize(work.data());
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}

BENCHMARK(BM_Spectrum8192Kaiser)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KaiserWindow8192)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
