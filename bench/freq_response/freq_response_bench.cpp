// Timing of the response kernels at the sizes the programs use most: the FFT
// of the spectrum program's longest blocks, the FIR grid at the longest Kaiser
// design, and a ten-section IIR cascade on the largest user grid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "freq_response/fft.h"
#include "freq_response/fir_response.h"
#include "freq_response/iir_response.h"

namespace velkor {
namespace {

std::vector<float> Signal(int length) {
    std::vector<float> x(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        x[i] = static_cast<float>(std::sin(0.01 * i) + 0.25 * std::cos(0.37 * i));
    return x;
}

// Real length as the argument; the copy of the input into the transform
// buffer is included in the time.
void BM_Fft(benchmark::State& state) {
    const int length = static_cast<int>(state.range(0));
    const std::vector<float> source = Signal(length);
    std::vector<float> x(source.size());
    int m = 0;
    while ((1 << m) < length / 2) ++m;
    for (auto _ : state) {
        std::memcpy(x.data(), source.data(), source.size() * sizeof(float));
        benchmark::DoNotOptimize(Fft(x, static_cast<int16_t>(length / 2), static_cast<int16_t>(m)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Fft)->Arg(8192)->Arg(16384)->Unit(benchmark::kMicrosecond);

LoadedDesign LongFir() {
    LoadedDesign d;
    d.Kind = "FIR";
    d.Fs = 8000.0f;
    d.Length = 8191;
    d.HalfLength = 4096;
    d.OddLength = kTrue;
    d.WorkTaps = Signal(4096);
    d.DesignTaps = d.WorkTaps;
    d.RadianFactor = 2.0 * std::numbers::pi / d.Fs;
    return d;
}

void BM_FirGrid8191Taps1000Points(benchmark::State& state) {
    const LoadedDesign d = LongFir();
    ResponseSet r;
    for (auto _ : state) benchmark::DoNotOptimize(FirResponseGrid(d, r, 0.0f, 4000.0f, 999));
}
BENCHMARK(BM_FirGrid8191Taps1000Points)->Unit(benchmark::kMillisecond);

void BM_FirByFft8191Taps(benchmark::State& state) {
    const LoadedDesign d = LongFir();
    ResponseSet r;
    r.FftSize = 8192;
    for (auto _ : state) benchmark::DoNotOptimize(FirResponseByFft(d, r));
}
BENCHMARK(BM_FirByFft8191Taps)->Unit(benchmark::kMicrosecond);

void BM_IirGrid10Sections1000Points(benchmark::State& state) {
    LoadedDesign d;
    d.Kind = "IIR";
    d.TypeName = "LOWPASS";
    d.Fs = 8000.0f;
    d.BiquadCount = d.SectionCount = 10;
    for (int k = 0; k < 10; ++k) {
        const double angle = 0.1 + 0.25 * k, radius = 0.9;
        d.WorkSections.push_back({0.5f, static_cast<float>(-2 * std::cos(angle + 0.2)), 1.0f,
                                  static_cast<float>(-2 * radius * std::cos(angle)),
                                  static_cast<float>(radius * radius)});
    }
    d.DesignSections = d.WorkSections;
    d.RadianFactor = 2.0 * std::numbers::pi / d.Fs;
    ResponseSet r;
    r.FirstSection = 1;
    r.LastSection = 10;
    for (auto _ : state) benchmark::DoNotOptimize(IirResponseGrid(d, r, 0.0f, 4000.0f, 999));
}
BENCHMARK(BM_IirGrid10Sections1000Points)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor

BENCHMARK_MAIN();
