// The sample plotter's heavy paths at the largest sequence it holds (16384
// samples): the plot as stems with marks, the dB copy, and the read of a
// stored response block of that length.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "shell/datafiles.h"
#include "time_plot/sample_values.h"
#include "time_plot/zamburel/plotting.h"
#include "time_plot/zamburel/state.h"

namespace {

// A slowly decaying sine that starts at 0. The envelope falls from 1 to about 0.19 at index 16383,
// so the samples stay inside the amplitude axis of -1 to 1 used by the plot.
std::vector<float> Samples() {
    std::vector<float> v(velkor::kMaxPlotSamples);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<float>(std::sin(0.01 * static_cast<double>(i)) * std::exp(-1e-4 * static_cast<double>(i)));
    return v;
}

void BM_StemsWithMarks(benchmark::State& state) {
    velkor::zamburel::ZamburelState s;
    s.samples = Samples();
    s.sampleCount = static_cast<int>(s.samples.size());
    // Both are inclusive indices, hence one less than the count: 16384 samples end at 16383. The
    // index axis below is built from dataLast, so this must come first.
    s.dataLast = s.plotLast = s.sampleCount - 1;
    s.lineStyle = "D";
    s.markPoints = 1;
    velkor::CheckAxisRange(s.dataLast, 0, s.indexAxis, velkor::kAmplitudeRatioLimit, {.acceptZeroRange = true});
    velkor::CheckAxisRange(1, -1, s.amplitudeAxis, velkor::kAmplitudeRatioLimit, {.acceptZeroRange = true});
    pc::SetScreenMode(pc::GraphicsMode::Ega640x350);
    pc::GraphicsPage& page = pc::Graphics();
    for (auto _ : state) {
        // The page is wiped on every pass so that each plot draws on an empty one. The wipe is
        // inside the timed part.
        std::fill(page.pixels.begin(), page.pixels.end(), 0);
        pc::View(page, 64, 1, 638, 315);
        velkor::zamburel::PlotSamples(s, s.samples);
        // The viewport and the window are reset after each plot, so the next pass starts from the
        // same page state as the first.
        pc::ViewAll(page);
        pc::WindowOff(page);
        benchmark::DoNotOptimize(page.pixels.data());
    }
    pc::SetScreenMode(pc::GraphicsMode::Text);
}
BENCHMARK(BM_StemsWithMarks)->Unit(benchmark::kMillisecond);

void BM_DbCopy(benchmark::State& state) {
    const std::vector<float> v = Samples();
    std::vector<float> db;
    for (auto _ : state) {
        velkor::MakeDbCopy(v, db);
        benchmark::DoNotOptimize(db.data());
    }
}
BENCHMARK(BM_DbCopy)->Unit(benchmark::kMicrosecond);

void BM_ReadStoredBlock(benchmark::State& state) {
    velkor::FilterDataFile f;
    f.kind = velkor::FilterKind::Iir;
    f.iirSpec = {"BUTTERWORTH", "LOWPASS", 2, 8000, 1000, 0, 2000, 0, 1, 20};
    f.design.wordlength = 24;
    f.design.sections = {velkor::Section{.A = 0.5f, .D = 0.2f, .E = 0.1f, .B = 2, .C = 1, .number = 1}};
    velkor::TimeResponseBlock b;
    b.kind = velkor::ResponseKind::Impulse;
    b.formText = ", A1 <> 1";
    b.topology = "M";
    b.accumulation = "D";
    b.quantization = "RD";
    b.overflow = "S";
    b.scaling = "L2 norm";
    b.samples = Samples();
    f.appended.emplace_back(std::in_place_type<velkor::TimeResponseBlock>, b);
    std::string text;
    // The text is formatted once, ahead of the loop, so only reading is timed. A failure is
    // reported as a skip and returns before any pass runs.
    if (!velkor::FormatFilterDataFile(f, text).ok) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        // A new object each pass, so no pass begins with blocks left by the one before. Its
        // construction and destruction count in the time.
        velkor::FilterDataFile read;
        const velkor::Status st = velkor::ReadFilterDataFile(text, read);
        benchmark::DoNotOptimize(st.ok);
        benchmark::DoNotOptimize(read.appended.size());
    }
    // The rate is in bytes of file text, not in samples.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadStoredBlock)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
