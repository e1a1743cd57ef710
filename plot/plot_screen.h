// The plot screen of the plotting programs: the graphics mode, the frame,
// the viewport the curves are drawn in, and the key that ends the screen.
#pragma once

#include <string_view>

#include "platform/graphics.h"
#include "plot/plot_axes.h"
#include "plot/plot_scales.h"

namespace velkor {

// On a page just put in its graphics mode: on the EGA colour 15 and palette
// entry 0 blue; the frame of DrawPlotAxes; then the viewport of the plot
// area (EGA: (64,1)-(638,315) for the response frame, (64,0)-(639,315) for
// the spectrum frame; CGA: (64,0)-(639,180)) for the curves.
void StartPlotPage(pc::GraphicsPage& page, char scaleMode, const AxisScale& xAxis, const AxisScale& yAxis,
                   const PlotAxesOptions& options);

// Puts the machine in the graphics mode of options.EgaGraphics (EGA
// 640 x 350, else CGA 640 x 200) and starts the plot page there.
pc::GraphicsPage& OpenPlotScreen(char scaleMode, const AxisScale& xAxis, const AxisScale& yAxis,
                                 const PlotAxesOptions& options);

// After the curves: the whole page and physical coordinates again, the
// typed-ahead keys dropped, one key read. True when it was P (either case)
// and the printer is not "FILE": the hard copy is asked for.
bool EndPlotScreen(pc::GraphicsPage& page, std::string_view printerType);

}  // namespace velkor
