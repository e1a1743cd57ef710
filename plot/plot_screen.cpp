/*
 * Opens a plot page and ends it: the screen mode is set, the axes are drawn, the viewport is
 * narrowed to the plot area for the curves, and at the end a key decides on a hard copy.
 */
#include "plot/plot_screen.h"

#include "platform/keyboard.h"

namespace velkor {

void StartPlotPage(pc::GraphicsPage& page, char scaleMode, const AxisScale& xAxis, const AxisScale& yAxis,
                   const PlotAxesOptions& options) {
    const bool ega = options.EgaGraphics;
    if (ega) {
        pc::SetDrawColour(page, 15);
        pc::Palette(page, 0, 1);
    }
    DrawPlotAxes(page, scaleMode, xAxis, yAxis, options);
    const bool spectrum = options.Frame == PlotFrameForm::Spectrum;
    // DrawPlotAxes leaves the full page in force, so the plot area is selected again.
    if (ega)
        pc::View(page, 64, spectrum ? 0 : 1, spectrum ? 639 : 638, 315);
    else
        pc::View(page, 64, 0, 639, 180);
}

pc::GraphicsPage& OpenPlotScreen(char scaleMode, const AxisScale& xAxis, const AxisScale& yAxis,
                                 const PlotAxesOptions& options) {
    pc::SetScreenMode(options.EgaGraphics ? pc::GraphicsMode::Ega640x350 : pc::GraphicsMode::Cga640x200);
    pc::GraphicsPage& page = pc::Graphics();
    StartPlotPage(page, scaleMode, xAxis, yAxis, options);
    return page;
}

bool EndPlotScreen(pc::GraphicsPage& page, std::string_view printerType) {
    pc::ViewAll(page);
    pc::WindowOff(page);
    // Drops keys typed while the plot was drawn, which would otherwise answer at once.
    pc::FlushKeys();
    const int key = pc::WaitKey();
    return (key == 'P' || key == 'p') && printerType != "FILE";
}

}  // namespace velkor
