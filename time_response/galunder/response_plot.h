// The graphical display of a floating-point IIR run: the plot dialog of the
// set-up, and the run itself drawn block by block (input, each section's
// output and, canonic, each section's state), with the printed copy handed
// to the screen-dump companion VOSKITRA.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "time_response/galunder/state.h"

namespace velkor::galunder {

// 20 log10 |x|; -200 for 0.
float DecibelValue(float x);

// y held within a quarter of the scale's height beyond its ends, so that a
// value far off the scale draws a line that leaves the window steeply but
// stays finite: bottom - s/4 .. top + s/4 with s = top - bottom. With
// bottom = -top that is +-1.5 top. NaN passes through (it draws nothing).
float ClampPlotValue(float y, float bottom, float top);

// The heading on text row 1 of the block from sample `start` to `end`.
std::string PlotBlockHeading(long start, long end, bool linearScale, float bottom, float top);

// The text lines printed above the screen dump, each from column 20: the
// filter data file, the excitation file or the kind of input, the topology.
std::vector<std::string> PlotPrintHeader(const TimeResponseState& st, std::string_view dataFileName,
                                         std::string_view excitationFileName);

// The companion's argument: "/EGA/" or "/VGA/" followed by the printer type.
std::string ScreenDumpArgument(bool vga, std::string_view printerType);

// The plot dialog after GRAPHICAL: block size and count, the vertical scale,
// circles around the input samples. False when the user cancelled; on
// success GraphicalDisplay is -1. Works on the set-up's copy w.
bool PlotDialog(GalunderState& s, TimeResponseState& w);

// The whole graphical run; returns in text mode. The plot keeps no samples:
// TimeIndex is 0 and the buffer as it was (the excitation of a forced
// response) when it returns.
void PlotSampleResponse(GalunderState& s);

}  // namespace velkor::galunder
