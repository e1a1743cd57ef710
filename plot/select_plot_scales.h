// The scale dialog of the plot item: a summary of the computed response, the
// frequency and amplitude ranges offered for change, then the automatic
// (rounded) scale or the user's exact values.
#pragma once

#include <span>
#include <string>

#include "plot/plot_scales.h"
#include "freq_response/response_state.h"
#include "lib/lowlevel.h"

namespace velkor {

// The program-wide values the dialog keeps between plots.
struct PlotScaleState {
    AxisScale FrequencyAxis;
    AxisScale AmplitudeAxis;
    float ResponseMaximum = 0;  // over the whole computed range, for the summary
    float ResponseMinimum = 0;
};

// values: the array about to be plotted (points 0..LastIndex). On return key
// is the Esc character (the user left), or options.AxisError is set (a range
// was refused and reported), or key is "A" or "U" and the axes, ScaleMode,
// PlotLow and PlotHigh describe the plot to draw.
void SelectPlotScales(std::span<const float> values, const LoadedDesign& design, const ResponseSet& response,
                      PlotOptions& options, PlotScaleState& state, std::string& key, ScreenSaveBuffer& save);

}  // namespace velkor
