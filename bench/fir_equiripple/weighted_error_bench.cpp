// The measured weighted error of final taps over the grid (one cosine
// recurrence per point, against a plain cosine per tap and point), and the
// whole computation of the exchange program at 2000 taps: exchange,
// coefficient step, taps and their measured error.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "fir_equiripple/dense_grid.h"
#include "fir_equiripple/equiripple_sizes.h"
#include "fir_equiripple/remez_exchange.h"
#include "fir_equiripple/weighted_error.h"

namespace {

using namespace velkor;

// Times the tap error measurement by itself, the same figure with a cosine for each tap and point,
// and the exchange followed by taps and measurement. The spec from Lowpass goes through grid,
// exchange and tap filling in that order, since each step reads arrays the one before it filled.
// The first two benchmarks do this once, untimed, through Design and then measure a constant
// result; the third repeats the exchange itself.
SpecExtension Lowpass(int n) {
    SpecExtension s;
    s.FirLength = static_cast<int16_t>(n);
    s.BandCount = 2;
    s.BandEdges[2] = 0.2f;
    // The transition narrows as the filter grows: the stop band starts at about 0.2806 for 31 taps
    // and at 0.20125 for 2000.
    s.BandEdges[3] = 0.2f + 2.5f / static_cast<float>(n);
    s.BandEdges[4] = 0.5f;
    s.BandDesired[1] = 1.0f;
    s.BandWeights[1] = 1.0f;
    s.BandWeights[2] = 1.0f;
    return s;
}

// The grid arrays are read from 1 to g, so the point count has to travel with them.
struct Designed {
    EquirippleExtension ext;
    int g = 0;
};

Designed Design(int n) {
    Designed d;
    const SpecExtension spec = Lowpass(n);
    SizeEquirippleArrays(d.ext, n);
    GridBandRange ranges;
    d.g = BuildDenseGrid(spec, DesiredPointTable{}, d.ext, ranges).gridPoints;
    ExchangeWork work;
    PrepareExchangeWork(work, n);
    RemezExchange(spec, d.ext, work, {});
    FillHalfImpulseResponse(d.ext, work, n);
    return d;
}

void BM_MeasureWeightedError(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Designed d = Design(n);
    for (auto _ : state) benchmark::DoNotOptimize(MeasureWeightedError(d.ext, n, d.g));
    state.counters["grid_points"] = d.g;
}
BENCHMARK(BM_MeasureWeightedError)->Arg(31)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same figure with std::cos for every tap at every point (odd lengths).
void BM_PlainCosineError(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Designed d = Design(n);
    const int m = CosineTermCount(n);
    for (auto _ : state) {
        double worst = 0.0;
        for (int i = 1; i <= d.g; ++i) {
            const double f = d.ext.GridFrequency(i);
            // The centre tap m counts once. Every other tap stands for a symmetric pair m - j
            // samples away from it, hence the factor 2 on its cosine.
            double sum = d.ext.HalfImpulseResponse(m);
            for (int j = 1; j < m; ++j)
                sum += 2.0 * d.ext.HalfImpulseResponse(j) * std::cos(2.0 * std::numbers::pi * f * (m - j));
            worst = std::max(worst, std::fabs(d.ext.GridWeight(i) * (sum - d.ext.GridDesired(i))));
        }
        benchmark::DoNotOptimize(worst);
    }
}
// The sum needs a single centre tap, so the length is odd: 1999 instead of 2000.
BENCHMARK(BM_PlainCosineError)->Arg(1999)->Unit(benchmark::kMillisecond);

void BM_ExchangeProgramComputation(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const SpecExtension spec = Lowpass(n);
    EquirippleExtension ext;
    ExchangeWork work;
    SizeEquirippleArrays(ext, n);
    PrepareExchangeWork(work, n);
    GridBandRange ranges;
    const int g = BuildDenseGrid(spec, DesiredPointTable{}, ext, ranges).gridPoints;
    // Copied after the grid is built and before any exchange, so grid building stays out of the
    // time.
    const EquirippleExtension prepared = ext;
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the arrays back to their state before the exchange, with the clock stopped for the
        // copy. The work arrays are not restored and pass from one iteration to the next.
        ext = prepared;
        state.ResumeTiming();
        RemezExchange(spec, ext, work, {});
        FillHalfImpulseResponse(ext, work, n);
        benchmark::DoNotOptimize(MeasureWeightedError(ext, n, g));
    }
}
BENCHMARK(BM_ExchangeProgramComputation)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
