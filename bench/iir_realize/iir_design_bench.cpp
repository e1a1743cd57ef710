// From specification to scaled sections: prototype design, transformation to
// sections and 0 dB scaling, for a table of designs of orders 2 to 20 in all
// four approximations. Reports the time per design.
#include <benchmark/benchmark.h>

#include "iir_prototype/prototype_design.h"
#include "iir_realize/peak_scaling.h"
#include "iir_realize/prototype_to_sections.h"

namespace {

using namespace velkor;

SpecExtension Spec(int band) {
    SpecExtension s;
    s.SamplingFrequency = 48000;
    s.Amax = 0.5f;
    s.Amin = 60;
    switch (band) {
        case 1: s.FP = s.FP1 = 4000, s.FA = s.FA1 = 5000; break;
        case 2: s.FA = s.FA1 = 4000, s.FP = s.FP1 = 5000; break;
        case 3: s.FA1 = 3000, s.FP1 = 4000, s.FP2 = 8000, s.FA2 = 9500; break;
        default: s.FP1 = 3000, s.FA1 = 4000, s.FA2 = 8000, s.FP2 = 9500; break;
    }
    return s;
}

// One design: specification to scaled sections.
void Design(const SpecExtension& spec, int band, int approx, int order) {
    PrototypeDesign d;
    if (!DesignPrototype(spec, band, approx, order, d).ok) std::abort();
    SectionCascade s;
    if (!PrototypeToSections(d.proto, d.designTypeCode, s).ok) std::abort();
    benchmark::DoNotOptimize(FindPeakTransmission(s));
    benchmark::DoNotOptimize(s.PositionGain.data());
}

// args: approximation 1..4, filter order; all four band types per iteration.
void BM_SpecificationToScaledSections(benchmark::State& state) {
    const int approx = static_cast<int>(state.range(0)), order = static_cast<int>(state.range(1));
    const SpecExtension specs[] = {Spec(1), Spec(2), Spec(3), Spec(4)};
    for (auto _ : state)
        for (int band = 1; band <= 4; ++band) Design(specs[band - 1], band, approx, order);
    state.SetItemsProcessed(state.iterations() * 4);  // designs
    state.counters["per_design_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 4, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_SpecificationToScaledSections)
    ->ArgsProduct({{1, 2, 3, 4}, {2, 4, 8, 12, 16, 20}})
    ->ArgNames({"approx", "order"})
    ->Unit(benchmark::kMicrosecond);

// The whole table once per iteration: every approximation and band type at
// orders 2, 4, ..., 20.
void BM_DesignTable(benchmark::State& state) {
    const SpecExtension specs[] = {Spec(1), Spec(2), Spec(3), Spec(4)};
    int designs = 0;
    for (auto _ : state) {
        designs = 0;
        for (int approx = 1; approx <= 4; ++approx)
            for (int band = 1; band <= 4; ++band)
                for (int order = 2; order <= 20; order += 2, ++designs) Design(specs[band - 1], band, approx, order);
    }
    state.SetItemsProcessed(state.iterations() * designs);
}
BENCHMARK(BM_DesignTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
