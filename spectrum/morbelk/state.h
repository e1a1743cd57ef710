// The state of the spectrum program for its whole run: the block, the one
// save buffer, what the block hands the program, the spectrum state, the
// plot state and the answers the boxes remember. No globals but this.
#pragma once

#include <cstdint>
#include <string>

#include "lib/lowlevel.h"
#include "plot/plot_scales.h"
#include "spectrum/spectrum_state.h"
#include "suite/handover.h"

namespace velkor::morbelk {

// The answers the boxes and prompts open on next time (1-based item numbers).
struct RememberedChoices {
    int menuChoice = 0;       // the main-menu item chosen last (0 before the first)
    int responseKind = 1;     // Time, Impulse / Step, Sinusoidal
    int saveKeyboard = 1;     // the save question after Accept: NO, YES
    int outputDevice = 1;     // Screen, Printer
    int listNormalization = 1;
    int listSelection = 1;    // by frequency, by component number
    int listEditing = 1;      // all, above, below
    int plotNormalization = 1;
    int plotSelection = 1;
    int plotScale = 1;        // linear, dB
    int curveStyle = 1;       // continuous, discrete
    int plotPhase = 1;        // NO, YES
    int markPoints = 1;
    int drawGrid = 1;
    std::string scaleEntry;   // the scale-factor entry of the last computation
    std::string wordlengthEntry = "15";
};

// What the plot dialogue leaves for the drawing and the hard copy.
struct PlotState {
    float PlotRangeLow = 0, PlotRangeHigh = 0;  // Hz, the range the extremes are taken over
    float ReferenceMagnitude = 1;
    float ReferenceDb = 0;
    int16_t ReferenceIndex = 0;
    int normalization = 1;                // 1 none, 2 the maximum, 3 a selected component
    std::string MagnitudeScaleKind = "L"; // "L" linear or "D" dB
    std::string MagnitudeUnit;            // "" or "dB"
    std::string ScaleMode = "A";          // "A" automatic, "U" user scale
    AxisScale freq, mag;                  // the axes of the plot (tick index, step, top, bottom, digits, exponent)
    std::string CurveStyle = "C";         // "C" continuous or "D" discrete
    std::string PlotPhase = "N";          // "Y" or "N"
    int16_t MarkPoints = 1, DrawGrid = 1; // 2 = YES
};

struct MorbelkState {
    HandOver block;
    ScreenSaveBuffer save{};

    // What the block hands this program (read once at start).
    std::string dataFileName;  // the file of samples, or "CON:" / "CON" for the keyboard
    std::string actionCode;    // "FSE": series mode, else transform mode
    std::string dataPath;      // where new files go
    std::string printerType;   // "EPSON", "HPLASER" or "FILE"

    SpectrumState spectrum;
    PlotState plot;
    RememberedChoices remembered;
};

}  // namespace velkor::morbelk
