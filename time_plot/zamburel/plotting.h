// The sample plotter's plot loop: the integer and dB offers, the amplitude
// scale, the axis dialog, the plot screen and its hard copy.
#pragma once

#include <span>
#include <string>

#include "plot/plot_scales.h"
#include "plot/select_plot_scales.h"
#include "time_plot/zamburel/state.h"

namespace velkor::zamburel {

// Largest and smallest value over the positions of the index range
// low..high, limited to the samples held. False when no position is left.
bool RangeMinMax(std::span<const float> values, int count, double low, double high, float& maximum,
                 float& minimum);

// The scale dialog's form for the sample plot of values: the index axis
// in place of the frequency, the sample plot's texts and refusals.
ScaleDialogForm SampleAxisForm(ZamburelState& s, std::span<const float> values);
// key: Esc when the user left, "A" or "U" for the plot; or s.axisError.
void SpecifyPlotAxes(ZamburelState& s, std::span<const float> values, std::string& key);
void ShowPlotScreen(ZamburelState& s, std::span<const float> values);
// Draws the samples in the curve viewport set by the caller.
void PlotSamples(ZamburelState& s, std::span<const float> values);
void HardCopySamplePlot(ZamburelState& s, bool ega);

// From the conversion offer to the end of plotting; false when the user
// leaves at the conversion offer (Esc).
void PlotLoop(ZamburelState& s);

}  // namespace velkor::zamburel
