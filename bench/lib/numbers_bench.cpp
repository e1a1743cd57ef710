// The number conversions that listings and data files run per value.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "lib/number_text.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace {

// The fixed seed gives each benchmark the same 1024 values between -2 and 2. The count must stay a
// power of two, because the loops wrap their index with the mask 1023.
std::vector<float> Values() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> d(-2.0f, 2.0f);
    std::vector<float> v(1024);
    for (float& x : v) x = d(rng);
    return v;
}

void BM_NumberText(benchmark::State& state) {
    const auto v = Values();
    std::size_t i = 0;
    // The mask takes index 1024 back to 0, so the loop can run for any number of passes.
    for (auto _ : state) benchmark::DoNotOptimize(pc::NumberText(v[i++ & 1023]));
}
BENCHMARK(BM_NumberText);

void BM_NumberTextExact(benchmark::State& state) {
    const auto v = Values();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pc::NumberTextExact(v[i++ & 1023]));
}
BENCHMARK(BM_NumberTextExact);

void BM_ValSingle(benchmark::State& state) {
    std::vector<std::string> t;
    // The texts are made before the loop, so only the parsing is timed.
    for (float x : Values()) t.push_back(pc::NumberTextExact(x));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pc::ValSingle(t[i++ & 1023]));
}
BENCHMARK(BM_ValSingle);

void BM_FormatUsing(benchmark::State& state) {
    std::vector<std::string> t;
    // FormatUsing takes text, not a number; converting with NumberText beforehand keeps that cost
    // out of the measurement.
    for (float x : Values()) t.push_back(pc::NumberText(x));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(pc::FormatUsing(t[i++ & 1023], "###.#####"));
}
BENCHMARK(BM_FormatUsing);

void BM_NumberToTextEngineering(benchmark::State& state) {
    const auto v = Values();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(velkor::NumberToText(v[i++ & 1023], -1));
}
BENCHMARK(BM_NumberToTextEngineering);

}  // namespace

BENCHMARK_MAIN();
