// Cost of one order estimate and of the whole order table (four IIR rows and
// the FIR row), as the specification form evaluates it after every field.
#include <benchmark/benchmark.h>

#include <array>

#include "iir_spec/order_table.h"

namespace {

using velkor::SpecExtension;

// Pairs a specification with its band code, since the estimators take the two as separate
// arguments.
struct Spec {
    int16_t band;
    SpecExtension s;
};

// All four specifications have transitions 500 wide at a sampling frequency of 8000, for example
// 1000 to 1500 for the lowpass. The array order matters: the benchmark argument is an index into
// it.
std::array<Spec, 4> Specs() {
    std::array<Spec, 4> specs{};
    for (auto& sp : specs) {
        sp.s.SamplingFrequency = 8000;
        sp.s.Amax = 0.5f;
        sp.s.Amin = 60;
    }
    specs[0].band = velkor::kBandLowpass;
    specs[0].s.FP = 1000;
    specs[0].s.FA = 1500;
    // The highpass uses the same two edges as the lowpass with FP and FA exchanged; the bandstop
    // mirrors the bandpass in the same way.
    specs[1].band = velkor::kBandHighpass;
    specs[1].s.FA = 1000;
    specs[1].s.FP = 1500;
    specs[2].band = velkor::kBandBandpass;
    specs[2].s.FA1 = 500, specs[2].s.FP1 = 1000, specs[2].s.FP2 = 2000, specs[2].s.FA2 = 2500;
    specs[3].band = velkor::kBandBandstop;
    specs[3].s.FP1 = 500, specs[3].s.FA1 = 1000, specs[3].s.FA2 = 2000, specs[3].s.FP2 = 2500;
    return specs;
}

void BM_EstimateIirOrder(benchmark::State& state) {
    const auto specs = Specs();
    const Spec& sp = specs[state.range(0)];
    // Argument 0 selects BUTTR, 1 selects CHEBY and anything else ELLIP.
    const char* code = state.range(1) == 0 ? "BUTTR" : state.range(1) == 1 ? "CHEBY" : "ELLIP";
    velkor::OrderEstimate out;
    for (auto _ : state) {
        // A fresh evaluation record per estimate keeps results of one pass out of the next.
        velkor::OrderEvaluation eval;
        benchmark::DoNotOptimize(velkor::EstimateIirOrder(sp.s, sp.band, code, out, eval));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_EstimateIirOrder)->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}});

void BM_EvaluateOrderTable(benchmark::State& state) {
    const auto specs = Specs();
    velkor::OrderEstimates rows{};
    for (auto _ : state) {
        for (const Spec& sp : specs) {
            velkor::OrderEvaluation eval;
            benchmark::DoNotOptimize(velkor::EvaluateOrderEstimates(sp.s, sp.band, rows, eval));
        }
        benchmark::DoNotOptimize(rows);
    }
    // One pass evaluates four tables, so the rate counts tables, not passes.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(specs.size()));
}
BENCHMARK(BM_EvaluateOrderTable);

}  // namespace

BENCHMARK_MAIN();
