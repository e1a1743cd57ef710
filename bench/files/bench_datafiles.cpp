// Writing and reading the largest blocks the programs handle: a time
// response of 16384 samples and an excitation file of 16384 samples.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "shell/datafiles.h"

namespace {

velkor::TimeResponseBlock Response() {
    velkor::TimeResponseBlock t;
    t.kind = velkor::ResponseKind::Impulse;
    t.formText = ", A1 <> 1";
    t.topology = t.accumulation = t.quantization = t.overflow = t.scaling = "NONE";
    // The phase advances 0.01 radian per sample, so one period is about 628 samples, and the
    // factor 0.9 keeps every value within plus or minus 0.9.
    for (int i = 0; i < 16384; ++i)
        t.samples.push_back(std::sin(0.01f * static_cast<float>(i)) * 0.9f);
    return t;
}

void BM_FormatTimeResponse(benchmark::State& state) {
    const velkor::TimeResponseBlock t = Response();
    for (auto _ : state) {
        // A new string per pass puts its growth into the time.
        std::string out;
        benchmark::DoNotOptimize(velkor::FormatTimeResponseBlock(t, out).ok);
    }
    state.SetItemsProcessed(state.iterations() * 16384);
}
BENCHMARK(BM_FormatTimeResponse);

void BM_ReadExcitation(benchmark::State& state) {
    velkor::ExcitationFile e;
    e.label = "BENCH";
    e.samples = Response().samples;
    std::string text;
    // The text is formed once ahead of the loop, which leaves only the reading in the timed part.
    velkor::FormatExcitationFile(e, text);
    for (auto _ : state) {
        velkor::ExcitationFile back;
        benchmark::DoNotOptimize(velkor::ReadExcitationFile(text, back).ok);
    }
    state.SetItemsProcessed(state.iterations() * 16384);
}
BENCHMARK(BM_ReadExcitation);

void BM_NumberTextExact(benchmark::State& state) {
    float x = 0.123456789f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pc::NumberTextExact(x));
        // Moves x to the next float towards 1, so passes convert different values; after roughly
        // 25 million steps x reaches 1 and stays there.
        x = std::nextafter(x, 1.0f);
    }
}
BENCHMARK(BM_NumberTextExact);

}  // namespace

BENCHMARK_MAIN();
