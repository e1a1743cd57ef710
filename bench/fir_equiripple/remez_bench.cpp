// Time of whole equiripple lowpass designs (grid, exchange, coefficient step)
// from 31 to 2000 taps, with the iterations and weighted-error evaluations
// each design takes.
#include <benchmark/benchmark.h>

#include "fir_equiripple/dense_grid.h"
#include "fir_equiripple/equiripple_sizes.h"
#include "fir_equiripple/remez_exchange.h"

namespace {

using namespace velkor;

// Pass band to 0.2, stop band from 0.2 + 2.5/N: a deviation of about 0.004
// (48 dB) at every length.
SpecExtension LowpassSpec(int n) {
    SpecExtension s;
    s.FirLength = static_cast<int16_t>(n);
    s.BandCount = 2;
    s.BandEdges[1] = 0.0f;
    s.BandEdges[2] = 0.2f;
    s.BandEdges[3] = 0.2f + 2.5f / static_cast<float>(n);
    s.BandEdges[4] = 0.5f;
    s.BandDesired[1] = 1.0f;
    s.BandWeights[1] = 1.0f;
    s.BandWeights[2] = 1.0f;
    return s;
}

// Grid, exchange and taps of one design, again and again.
void RunExchange(benchmark::State& state, const SpecExtension& spec) {
    const int n = spec.FirLength;
    EquirippleExtension ext;
    ExchangeWork work;
    SizeEquirippleArrays(ext, n);
    PrepareExchangeWork(work, n);
    ExchangeResult r;
    for (auto _ : state) {
        GridBandRange ranges;
        BuildDenseGrid(spec, DesiredPointTable{}, ext, ranges);
        r = RemezExchange(spec, ext, work, {});
        FillHalfImpulseResponse(ext, work, n);
        benchmark::DoNotOptimize(ext.HalfImpulseResponse.items.data());
    }
    if (r.outcome != ExchangeOutcome::Converged) state.SkipWithError("design did not converge");
    state.counters["iterations"] = r.iterations;
    state.counters["error_evals"] = static_cast<double>(r.errorEvaluations);
    state.counters["interpolated"] = static_cast<double>(r.pointsInterpolated);
    state.counters["deviation"] = ext.Deviation;
}

void BM_EquirippleLowpass(benchmark::State& state) {
    RunExchange(state, LowpassSpec(static_cast<int>(state.range(0))));
}

// Five alternating bands, stop, pass, stop, pass, stop, at 255 taps.
SpecExtension FiveBandSpec() {
    SpecExtension s;
    s.FirLength = 255;
    s.BandCount = 5;
    const float edges[] = {0.0f, 0.05f, 0.06f, 0.15f, 0.16f, 0.25f, 0.26f, 0.35f, 0.36f, 0.5f};
    for (int i = 0; i < 10; ++i) s.BandEdges[i + 1] = edges[i];
    for (int b = 1; b <= 5; ++b) {
        s.BandDesired[b] = b % 2 == 0 ? 1.0f : 0.0f;
        s.BandWeights[b] = 1.0f;
    }
    return s;
}

void BM_EquirippleFiveBands(benchmark::State& state) { RunExchange(state, FiveBandSpec()); }
BENCHMARK(BM_EquirippleFiveBands)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_EquirippleLowpass)
    ->Arg(31)
    ->Arg(127)
    ->Arg(511)
    ->Arg(1001)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
