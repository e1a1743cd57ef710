// The hard copy of the response plot: the graphics hard copy of the suite
// with the response's own header lines, the 640-dot dot-matrix image and the
// phase-scale labels when a phase curve is on the plot.
#pragma once

#include <string>

#include "freq_response/weskarin/state.h"
#include "plot/hardcopy.h"

namespace velkor::weskarin {

// What the header and the labels say; taken from the program's state.
struct PlotCopyFacts {
    std::string dataFileName;
    std::string date, time;
    float lowFreq = 0, highFreq = 0;
    int16_t wordlength = 24;
    bool partial = false;  // only a part of the IIR cascade was computed
    int16_t firstSection = 0, lastSection = 0;
    bool phaseLabels = false;  // IIR with a phase curve
};

PlotCopyFacts PlotCopyFactsOf(const WeskarinState& s);

// The header bytes before the image, for the dot-matrix printer and the LaserJet.
std::string EpsonPlotHeader(const PlotCopyFacts& f);
std::string LaserPlotHeader(const PlotCopyFacts& f);
// The LaserJet's phase labels stand from dot row 200, whatever the header's length.
inline constexpr int kLaserPhaseTop = 200;

// The job for the page on the screen: header, image form and label form.
HardCopyJob PlotCopyJob(const PlotCopyFacts& f, bool ega, const std::string& printerType);

// Prints the plot on the screen; the screen ends in text mode, colour 15 on 1.
void HardCopyPlot(WeskarinState& s, bool ega);

}  // namespace velkor::weskarin
