// The time-response plot and its screen dump: a plot of 10 blocks of 1000
// samples through 15 canonic sections (outputs and states drawn, the VGA
// page), and the screen dump of a VGA page for each printer. Reports
// samples per second and pages per second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/time_response/bench_sections.h"
#include "companions/voskitra/screen_dump.h"
#include "platform/graphics.h"
#include "platform/test_keys.h"
#include "time_response/compfxfp/coefficients.h"
#include "time_response/compfxfp/fixed_arithmetic.h"
#include "time_response/galunder/response_plot.h"

namespace {

void PlotTenBlocksOfThousand(benchmark::State& state) {
    velkor::galunder::GalunderState s;
    velkor::TimeResponseState& st = s.tr();
    velkor::bench::FillFifteenSections(st);
    velkor::SetFloatingPointArithmetic(st, "C");
    st.AForm = 2;
    velkor::FormWorkingCoefficients(st);
    velkor::ClearFilterStates(st);
    st.ForcedResponse = 0;
    st.ResponseType = 2;
    st.InputLevel = 1;
    st.BlockSize = 1000;
    st.BlockCount = 10;
    st.LinearScale = -1;
    st.ScaleTop = 20;
    st.ScaleBottom = -20;
    st.GraphicalDisplay = -1;
    for (auto _ : state) {
        state.PauseTiming();
        pc::UseKeyScript(std::string(11, 'a'));  // a key after each block, and the last one
        velkor::ClearFilterStates(st);
        state.ResumeTiming();
        velkor::galunder::PlotSampleResponse(s);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(PlotTenBlocksOfThousand)->Unit(benchmark::kMillisecond);

void ScreenDumpOfAVgaPage(benchmark::State& state) {
    pc::GraphicsPage page = pc::MakeGraphicsPage(pc::GraphicsMode::Vga640x480);
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x)
            page.pixels[static_cast<std::size_t>(y) * 640 + x] = static_cast<uint8_t>((x ^ (3 * y)) & 15);
    const velkor::voskitra::DumpRequest request{.vga = true,
                                                .printer = state.range(0) ? velkor::GraphicsPrinter::LaserJet
                                                                          : velkor::GraphicsPrinter::Epson};
    for (auto _ : state) benchmark::DoNotOptimize(velkor::voskitra::ScreenDumpStream(page, request));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ScreenDumpOfAVgaPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
