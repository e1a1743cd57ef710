// The spectrum program's plot and listing of an 8192-point spectrum (4097
// components): the plot page with marks and the phase curve, and the 4097
// listing rows written to the screen device. Reports components per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/runtime_file.h"
#include "platform/screen.h"
#include "platform/test_keys.h"
#include "spectrum/morbelk/listing_rules.h"
#include "spectrum/morbelk/plot.h"
#include "spectrum/morbelk/plot_rules.h"
#include "spectrum/spectrum_compute.h"

namespace {

// Half the transform length. Components run from 0 to kHalf inclusive, so the arrays hold 4097
// values and the loops end with <=.
constexpr int kHalf = 4096;

velkor::morbelk::MorbelkState SpectrumOf8192() {
    velkor::morbelk::MorbelkState s;
    velkor::SpectrumState& st = s.spectrum;
    st.GraphicsClass = -1;
    st.FftSize = 2 * kHalf;
    st.FftHalf = kHalf;
    st.DataSamplingFrequency = 8192;
    st.SpectrumMagnitude.resize(kHalf + 1);
    st.SpectrumPhase.resize(kHalf + 1);
    for (int k = 0; k <= kHalf; ++k) {
        // The magnitude stays between 1 and 2, so the dB conversion below is not given a zero.
        st.SpectrumMagnitude[static_cast<std::size_t>(k)] = 1.0f + std::fabs(std::sin(0.01f * static_cast<float>(k)));
        // The phase climbs 7 degrees a component and wraps within -180 to 180: k = 51 gives 357 -
        // 180 = 177, and k = 52 gives 4 - 180 = -176.
        st.SpectrumPhase[static_cast<std::size_t>(k)] = std::fmod(7.0f * static_cast<float>(k), 360.0f) - 180.0f;
    }
    velkor::MagnitudeToDb(st.SpectrumMagnitude, st.SpectrumDb);
    st.SpectrumComputed = -1;
    s.printerType = "FILE";
    return s;
}

void PlotOf4097ComponentsWithMarksAndPhase(benchmark::State& state) {
    velkor::morbelk::MorbelkState s = SpectrumOf8192();
    velkor::morbelk::PlotState& p = s.plot;
    velkor::morbelk::CheckSpectrumAxisRange(4096, 0, p.freq);
    velkor::morbelk::CheckSpectrumAxisRange(2, 1, p.mag);
    p.ScaleMode = "A";
    p.MarkPoints = 2;
    p.PlotPhase = "Y";
    p.DrawGrid = 2;
    for (auto _ : state) {
        state.PauseTiming();
        // Each plot starts with a fresh key script, set while the clock is stopped so that only
        // the plot is timed.
        pc::UseKeyScript("x");
        state.ResumeTiming();
        velkor::morbelk::PlotSpectrum(s, s.spectrum.SpectrumMagnitude);
    }
    state.SetItemsProcessed(state.iterations() * (kHalf + 1));
}
BENCHMARK(PlotOf4097ComponentsWithMarksAndPhase)->Unit(benchmark::kMillisecond);

void ListingOf4097Rows(benchmark::State& state) {
    const velkor::morbelk::MorbelkState s = SpectrumOf8192();
    velkor::morbelk::ListingOptions o;
    pc::FileChannel screen;
    pc::OpenFile("SCRN:", pc::FileMode::Output, screen);
    pc::ViewPrint(5, 24);
    for (auto _ : state) {
        // The filter RowListed is part of the timed work, and the item count below takes in all
        // 4097 components whether or not a row is printed.
        for (int k = 0; k <= kHalf; ++k)
            if (velkor::morbelk::RowListed(s.spectrum, o, k))
                pc::PrintText(screen, velkor::morbelk::ListingRow(s.spectrum, o, k, false));
    }
    // Undoes the text window of rows 5 to 24 once the timed loop is over.
    pc::ViewPrintAll();
    state.SetItemsProcessed(state.iterations() * (kHalf + 1));
}
BENCHMARK(ListingOf4097Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
