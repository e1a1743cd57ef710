// The state of the frequency-response program for its whole run: the block,
// the one save buffer, the design, the current response, the plot options
// and the answers the dialog boxes remember. No globals but this.
#pragma once

#include <string>

#include "freq_response/response_state.h"
#include "lib/lowlevel.h"
#include "plot/select_plot_scales.h"
#include "suite/handover.h"

namespace velkor::weskarin {

// The answers the boxes open on next time (1-based item numbers).
struct RememberedChoices {
    int menuItem = 1;        // the main-menu item chosen last
    int lastMenuRun = 0;     // the item that ran last (sets the default item)
    int computation = 1;     // RESPONSE COMPUTATION, the DMR choices and item 1's ZOH box share it
    int fftSize = 1;         // SELECT FFT SIZE
    int partial = 1;         // COMPUTE PARTIAL RESPONSE ?
    int magnitudeScale = 1;  // MAGNITUDE SCALE
    int plotPhase = 1;       // Plot Phase?
    int plotDelay = 1;       // Plot Delay?
    int zohPlot = 1;         // PLOT ZOH COMPENSATION CURVE ? in item 4
    int drawBands = 1;       // DRAW BAND BOUNDARIES ?
    int drawGrid = 1;        // DRAW GRID LINES ?
    int outputDevice = 1;    // OUTPUT DEVICE
};

struct WeskarinState {
    HandOver block;
    ScreenSaveBuffer save{};

    // What the block hands this program (read once at start).
    std::string dataFileName;  // the filter data file to evaluate
    std::string dataPath;      // where a listing file goes
    std::string printerType;   // "EPSON", "HPLASER" or "FILE"
    std::string bareFileName;  // dataFileName after its last backslash

    LoadedDesign design;
    int16_t filterOrder = 0;     // IIR order read from the file
    int16_t zohCompensated = 0;  // -1 when the FIR file carries the "<ZOH>" line

    ResponseSet response;
    PlotOptions plot;
    PlotScaleState scales;
    RememberedChoices remembered;
    // An unstable-pole stop in the listing; the menu then forgets the response.
    bool listingUnstable = false;
};

inline bool IsIir(const WeskarinState& s) { return s.design.Kind == "IIR"; }

}  // namespace velkor::weskarin
