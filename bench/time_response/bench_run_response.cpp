// Timing of a whole computation through the time-response program's driver:
// 16384 samples of a step response through 15 fixed-point canonic sections
// (15 bits, first form, saturating, double-length accumulation), with the
// snapshot display free-running (the 15-row table drawn after every sample)
// and switched off (the index line only). The run ends when the buffer is
// full; the screen is the headless one.
#include <benchmark/benchmark.h>

#include "platform/screen.h"
#include "platform/test_keys.h"
#include "bench/time_response/bench_sections.h"
#include "time_response/compfxfp/coefficients.h"
#include "time_response/compfxfp/fixed_arithmetic.h"
#include "time_response/galunder/driver.h"
#include "time_response/galunder/state.h"

namespace velkor::galunder {
namespace {

GalunderState& FifteenCanonicSections() {
    static GalunderState s;
    TimeResponseState& st = s.tr();
    bench::FillFifteenSections(st);
    SetFixedPointArithmetic(st, 15, "S", "D", "RD", "C");
    st.AForm = 1;
    st.CoefficientState = "R";
    FormWorkingCoefficients(st);
    SetCoefficientPlacement(st, false);
    st.CoefficientPlacement = "UPPER";
    ApplyCoefficientScaling(st, "(none)");
    ConvertCoefficientsToGrid(st);
    st.ForcedResponse = 0;
    st.ResponseType = 2;
    st.InputLevel = 0.5f;
    st.OverflowAction = "IGNORE";
    st.BreakpointCount = 0;
    st.Breakpoint[1] = kTimeBufferLength;  // never reached
    st.StopHint = "   Type Esc to stop computation .... Type P to toggle snapshot display on/off";
    st.ScalingOption = "(none)";
    return s;
}

void RunWholeBuffer(benchmark::State& state, bool snapshot) {
    pc::UseKeyScript("");
    GalunderState& s = FifteenCanonicSections();
    TimeResponseState& st = s.tr();
    for (auto _ : state) {
        st.TimeIndex = 0;
        st.StopReason = "";
        st.SnapshotOn = snapshot ? -1 : 0;
        st.SingleStep = 0;
        ClearFilterStates(st);
        RunResponse(s);
        if (st.StopReason != "BUFFIL" || st.TimeIndex != kTimeBufferLength) state.SkipWithError("the run did not fill the buffer");
        benchmark::DoNotOptimize(st.SampleBuffer[kTimeBufferLength - 1]);
    }
    state.SetItemsProcessed(state.iterations() * kTimeBufferLength);
}

void BM_RunResponse15FixedCanonicSnapshotFreeRunning(benchmark::State& state) { RunWholeBuffer(state, true); }
void BM_RunResponse15FixedCanonicSnapshotOff(benchmark::State& state) { RunWholeBuffer(state, false); }

BENCHMARK(BM_RunResponse15FixedCanonicSnapshotFreeRunning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunResponse15FixedCanonicSnapshotOff)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor::galunder

BENCHMARK_MAIN();
