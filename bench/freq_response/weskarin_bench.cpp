// Timing of the frequency-response program's heaviest paths: the automatic
// plot of a 20th-order IIR design and of an 8191-tap FIR filter (computation
// and drawing), and a listing file of 32767 lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "freq_response/fir_response.h"
#include "freq_response/iir_response.h"
#include "freq_response/weskarin/listing_rules.h"
#include "freq_response/weskarin/response_plot.h"
#include "platform/graphics.h"
#include "platform/runtime_file.h"

namespace velkor::weskarin {
namespace {

// Times two plots and one listing on hand-built filters, so no design file has to be loaded. Iir20
// and Fir8191 fill a state, a response routine writes its curve into s.response, and AxesAndDraw
// picks the axes from that curve and draws it. The response must therefore be computed before the
// axes in each iteration. The listing skips the stored curve and evaluates the IIR sections point
// by point, carrying phase and delay from one line to the next.
WeskarinState Iir20() {
    WeskarinState s;
    LoadedDesign& d = s.design;
    d.Kind = "IIR";
    d.TypeName = "LOWPASS";
    d.Fs = 8000.0f;
    d.FP1 = 1000;
    d.FA1 = 1500;
    d.Amax = 0.5f;
    d.Amin = 60;
    d.BiquadCount = d.SectionCount = 10;
    for (int k = 0; k < 10; ++k) {
        const double angle = 0.1 + 0.25 * k, radius = 0.9;
        // A conjugate root pair at radius r and angle t has the coefficients -2r cos(t) and r
        // squared. The last two values place poles at radius 0.9, inside the unit circle, while
        // the second and third place zeros on the circle 0.2 radians further on. For k = 0 the
        // pole pair gives about -1.791 and 0.81.
        d.DesignSections.push_back({0.5f, static_cast<float>(-2 * std::cos(angle + 0.2)), 1.0f,
                                    static_cast<float>(-2 * radius * std::cos(angle)),
                                    static_cast<float>(radius * radius)});
    }
    d.WorkSections = d.DesignSections;
    // Turns Hz into radians per sample: 4000 Hz at this rate becomes pi.
    d.RadianFactor = 2.0 * std::numbers::pi / d.Fs;
    s.response.FirstSection = 1;
    s.response.LastSection = 10;
    return s;
}

WeskarinState Fir8191() {
    WeskarinState s;
    LoadedDesign& d = s.design;
    d.Kind = "FIR";
    d.TypeName = "LOWPASS";
    d.Fs = 10000.0f;
    d.FP1 = 1000;
    d.FA1 = 1100;
    d.Amax = 0.1f;
    d.Amin = 60;
    d.Length = 8191;
    // Half of the symmetric filter including its centre tap: (8191 + 1) / 2.
    d.HalfLength = 4096;
    d.OddLength = kTrue;
    d.FirBandCount = 2;
    // Band edges are fractions of the sampling frequency: 1000 and 1100 Hz at 10000 Hz are 0.1 and
    // 0.11.
    d.BandLow = {0, 0.11f};
    d.BandHigh = {0.1f, 0.5f};
    d.BandKind = {"PASS", "STOP"};
    for (int n = 0; n < 4096; ++n) {
        const double m = n - 4095.0;
        // An ideal lowpass cut off at 0.105 of the sampling frequency, midway between the band
        // edges. Taps run from the outermost (m = -4095) to the centre, where the quotient would
        // be 0/0 and its limit 0.21 is used.
        d.DesignTaps.push_back(static_cast<float>(
            m == 0 ? 0.21 : std::sin(0.21 * std::numbers::pi * m) / (std::numbers::pi * m)));
    }
    d.WorkTaps = d.DesignTaps;
    d.RadianFactor = 2.0 * std::numbers::pi / d.Fs;
    return s;
}

// The automatic plot's axes and the drawing of the response with its
// tolerance scheme (and, for IIR, its delay).
void AxesAndDraw(WeskarinState& s, pc::GraphicsPage& page, const std::vector<float>& db, int last) {
    float maximum = 0, minimum = 0;
    // The argument last bounds only this search for the extremes; the drawing below receives the
    // whole vector.
    ArrayMinMax(db, 0, last, maximum, minimum);
    CheckAxisRange(s.response.HighFreq, s.response.LowFreq, s.scales.FrequencyAxis,
                   kFrequencyRatioLimit);
    // Deep notches must not stretch the axis: a minimum of -180 dB is taken as -100, while -72
    // stays as it is.
    CheckAxisRange(maximum, std::max(minimum, -100.0f), s.scales.AmplitudeAxis,
                   kAmplitudeRatioLimit);
    s.plot.ScaleMode = "A";
    s.plot.DrawBands = kTrue;
    s.plot.DrawGrid = kTrue;
    // A new page for each plot keeps earlier curves off it, and its set-up counts in the measured
    // time.
    page = pc::MakeGraphicsPage(pc::GraphicsMode::Ega640x350);
    DrawResponsePlot(s, page, db);
}

void BM_AutomaticPlotIir20thOrder(benchmark::State& state) {
    WeskarinState s = Iir20();
    s.plot.PlotDelay = kTrue;
    pc::GraphicsPage page;
    for (auto _ : state) {
        IirResponseGrid(s.design, s.response, 0.0f, 4000.0f, 500);
        AxesAndDraw(s, page, s.response.Db, s.response.LastIndex);
        benchmark::DoNotOptimize(page.pixels.data());
    }
}
BENCHMARK(BM_AutomaticPlotIir20thOrder)->Unit(benchmark::kMillisecond);

void BM_AutomaticPlotFir8191Taps(benchmark::State& state) {
    WeskarinState s = Fir8191();
    pc::GraphicsPage page;
    for (auto _ : state) {
        // The transform size has to be set before the call; 8192 is the first power of two that
        // holds all 8191 taps.
        s.response.FftSize = 8192;
        FirResponseByFft(s.design, s.response);
        AxesAndDraw(s, page, s.response.Db, s.response.LastIndex - 1);
        benchmark::DoNotOptimize(page.pixels.data());
    }
}
BENCHMARK(BM_AutomaticPlotFir8191Taps)->Unit(benchmark::kMillisecond);

// A band of 32767 points of the IIR design written to a listing file:
// each value computed on the spot, its line built and written.
void BM_ListingFile32767Lines(benchmark::State& state) {
    // The listing is opened under a DOS name, so drive C: is pointed at this folder before the
    // first OpenFile.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velkor-bench-lst";
    std::filesystem::create_directories(dir);
    ::setenv("VELKOR_DRIVE_C", dir.c_str(), 1);
    WeskarinState s = Iir20();
    // 32767 points span 32766 steps, about 0.122 Hz each, so that the last point falls on 4000 Hz.
    const float start = 0, increment = 4000.0f / 32766.0f;
    const int points = ListingBandPoints(start, 4000.0f, increment);
    // Scales a phase difference in degrees between neighbouring points to a delay in samples; one
    // degree is about 182 samples at this spacing.
    const float k = s.design.Fs / (increment * 360.0f);
    for (auto _ : state) {
        pc::FileChannel ch;
        pc::OpenFile("C:\\BENCH.LST", pc::FileMode::Output, ch);
        ListingDelay delay;
        for (int i = 0; i < points; ++i) {
            const float f = ListingBandPoint(start, increment, i);
            IirPoint p;
            IirResponseAt(s.design, 1, 10, f, p);
            // Delay comes from the phase change since the previous point. The first point has
            // none, so it keeps the initial value and its line is printed without a delay.
            const float held = i > 0 ? delay.Next(s.design, f, p.phase, k) : delay.previousDelay;
            pc::PrintLine(ch, i > 0 ? IirListingLineWithDelay(f, p.magnitude, p.db, p.phase, held)
                                    : IirListingLine(f, p.magnitude, p.db, p.phase));
            // Must follow Next, which still needs the previous point's phase.
            delay.Hold(p.phase, held);
        }
        pc::CloseFile(ch);
    }
    state.counters["lines"] = points;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ListingFile32767Lines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::weskarin

BENCHMARK_MAIN();
