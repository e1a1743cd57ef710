// The realization program's work without its screens, for the largest
// elliptic designs: the start (the block checked and realized as sections)
// and AUTOMATIC (identity order, 0 dB scaling, the scaling table, the file's
// text). Order 99 lowpass, order 98 bandpass and bandstop.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "companions/pravok/design_into_handover.h"
#include "iir_realize/holvanik/handover_io.h"
#include "iir_realize/holvanik/storage.h"
#include "iir_realize/peak_scaling.h"
#include "iir_realize/section_sequence.h"
#include "shell/datafiles.h"

namespace {

using namespace velkor;

// The block as the prototype design program leaves it.
HandOver Block(int band, int order) {
    HandOver b;
    SpecExtension& s = b.spec;
    s.SamplingFrequency = 48000;
    s.Amax = 0.5f;
    s.Amin = 60;
    switch (band) {
        case 1: s.FP = 4000, s.FA = 4400; break;
        case 3: s.FA1 = 3000, s.FP1 = 4000, s.FP2 = 8000, s.FA2 = 9500; break;
        default: s.FP1 = 3000, s.FA1 = 4000, s.FA2 = 8000, s.FP2 = 9500; break;
    }
    b.SpecBandType = static_cast<int16_t>(band);
    if (!pravok::DesignIntoHandOver(b, 4, order).ok) std::abort();
    return b;
}

// args: band type, order.
void BM_Start(benchmark::State& state) {
    const HandOver block = Block(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        holvanik::HolvanikState s;
        s.block = block;
        if (!holvanik::TakeOverPrototype(s).ok) std::abort();
        benchmark::DoNotOptimize(s.cascade.C.data());
    }
}
BENCHMARK(BM_Start)->Args({1, 99})->Args({3, 98})->Args({4, 98})->ArgNames({"band", "order"})
    ->Unit(benchmark::kMicrosecond);

void BM_Automatic(benchmark::State& state) {
    holvanik::HolvanikState s;
    s.block = Block(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!holvanik::TakeOverPrototype(s).ok) std::abort();
    std::string text;
    for (auto _ : state) {
        ResetSequence(s.cascade);
        FindPeakTransmission(s.cascade);
        benchmark::DoNotOptimize(PeakTransmissionTable(s.cascade, s.facts.samplingFrequency));
        text.clear();
        if (!FormatFilterDataFile(holvanik::IirFilterFileOf(s), text).ok) std::abort();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_Automatic)->Args({1, 99})->Args({3, 98})->Args({4, 98})->ArgNames({"band", "order"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
