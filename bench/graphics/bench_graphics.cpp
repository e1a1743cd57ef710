// Drawing a plot (axes frame plus a 4096-point curve) and turning a page
// into what a terminal or a file shows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "plot/plot_axes.h"
#include "platform/graphics.h"
#include "platform/graphics_encode.h"
#include "platform/png.h"

namespace {

// Times drawing a synthetic response curve on an EGA page, and encoding such a page as sixels,
// half blocks and PNG. Curve supplies the values, CheckAxisRange the axes, and DrawPlot puts both
// on the page. The drawing benchmark clears and redraws one page, while the encoders share
// PlotPage, which draws once outside the timed loop.
std::vector<float> Curve() {
    std::vector<float> db(4096);
    for (std::size_t i = 0; i < db.size(); ++i) {
        const double f = 5000.0 * static_cast<double>(i) / 4095.0;
        // A smooth roll-off with a 3 dB ripple: about -12 dB at 1000 and -112 dB at 5000 before
        // the ripple, so the tail runs below the -90 the axes are asked for.
        db[i] = static_cast<float>(-40.0 * std::log10(1 + std::pow(f / 1000.0, 4)) +
                                   3 * std::sin(f / 50));
    }
    return db;
}

void DrawPlot(pc::GraphicsPage& page, const std::vector<float>& db, const velkor::AxisScale& x,
              const velkor::AxisScale& y, bool grid) {
    velkor::DrawPlotAxes(page, 'A', x, y, {true, grid, 'D'});
    // View confines drawing to this pixel rectangle and Window maps axis units onto it, so the
    // curve can be given directly in frequency and dB.
    pc::View(page, 64, 1, 638, 315);
    // The lower edge lies ten steps under the top: a top of 10 with a step of 10 gives -90.
    pc::Window(page, x.Bottom, y.Top - 10 * y.Step, x.Top, y.Top);
    pc::SetDrawColour(page, 14);
    // Sets the starting point, because each LineTo continues from the last point drawn.
    pc::PSet(page, 0, db[0]);
    for (std::size_t i = 1; i < db.size(); ++i)
        pc::LineTo(page, 5000.0 * static_cast<double>(i) / 4095.0, db[i]);
    // Undoes the viewport and the scaling, so the next axes drawn on this page start from
    // whole-page pixel coordinates.
    pc::ViewAll(page);
    pc::WindowOff(page);
}

void BM_AxesAndCurve(benchmark::State& state) {
    const std::vector<float> db = Curve();
    velkor::AxisScale x, y;
    velkor::CheckAxisRange(5000, 0, x, 1e6f);
    velkor::CheckAxisRange(3, -90, y, 1000);
    pc::GraphicsPage page = pc::MakeGraphicsPage(pc::GraphicsMode::Ega640x350);
    for (auto _ : state) {
        // The page is reused, so it is cleared here, and the clearing is part of the time.
        std::fill(page.pixels.begin(), page.pixels.end(), 0);
        DrawPlot(page, db, x, y, state.range(0) != 0);
        benchmark::DoNotOptimize(page.pixels.data());
    }
}
BENCHMARK(BM_AxesAndCurve)->Arg(0)->Arg(1)->ArgName("grid")->Unit(benchmark::kMicrosecond);

pc::GraphicsPage PlotPage() {
    const std::vector<float> db = Curve();
    velkor::AxisScale x, y;
    velkor::CheckAxisRange(5000, 0, x, 1e6f);
    velkor::CheckAxisRange(3, -90, y, 1000);
    pc::GraphicsPage page = pc::MakeGraphicsPage(pc::GraphicsMode::Ega640x350);
    DrawPlot(page, db, x, y, true);
    return page;
}

void BM_SixelPage(benchmark::State& state) {
    const pc::GraphicsPage page = PlotPage();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string s = pc::EncodeSixel(page);
        // The page never changes, so the size from the last iteration holds for all of them.
        bytes = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SixelPage)->Unit(benchmark::kMicrosecond);

void BM_HalfBlocksPage(benchmark::State& state) {
    const pc::GraphicsPage page = PlotPage();
    for (auto _ : state) {
        const std::string s = pc::EncodeHalfBlocks(page, 160, 50);
        benchmark::DoNotOptimize(s.data());
    }
}
BENCHMARK(BM_HalfBlocksPage)->Unit(benchmark::kMicrosecond);

void BM_PngPage(benchmark::State& state) {
    const pc::GraphicsPage page = PlotPage();
    for (auto _ : state) {
        const std::string s = pc::EncodePng(page);
        benchmark::DoNotOptimize(s.data());
    }
}
BENCHMARK(BM_PngPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
