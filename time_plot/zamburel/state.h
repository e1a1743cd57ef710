// The sample plotter's state for the whole run: the block description, the
// samples and their dB copy, the answers kept as preselections, the axes.
#pragma once

#include <string>
#include <vector>

#include "lib/lowlevel.h"
#include "plot/plot_scales.h"
#include "suite/handover.h"

namespace velkor::zamburel {

struct ZamburelState {
    HandOver block;
    ScreenSaveBuffer save;
    bool egaGraphics = true;

    std::string sourceKind;    // "IIR", "FIR" or "USER"
    std::string dataCategory;  // "FIRcoeff", "IRTR" or "USER"
    std::string responseKind;  // "T", "I" or "S"
    std::vector<float> samples;
    int sampleCount = 0;
    int dataFirst = 0, dataLast = 0;
    int plotFirst = 0, plotLast = 0;
    float maxMagnitude = 0;
    std::vector<float> dbSamples;
    bool dbAvailable = false;
    int coefficientWordlength = 24, computationWordlength = 24;
    float excitationScale = 1;
    std::string formText;
    std::string topologyText, accumulationText, quantizationText, overflowText, scalingText;
    std::string responseLabel, userLabel;
    std::string amplitudeScale = "L";  // "L" or "D"
    std::string unitText;
    std::string lineStyle = "C";  // "C" joined, "D" stems
    int markPoints = 2, gridLines = 2;  // 1 = YES
    std::string wordlengthEntry;        // kept between attempts

    // Preselections of the choice boxes.
    int categoryChoice = 1, responseChoice = 1, amplitudeChoice = 1;

    // The axes.
    AxisScale indexAxis, amplitudeAxis;
    std::string scaleMode = "A";
    bool axisError = false;
    float sampleMaximum = 0, sampleMinimum = 0;
};

}  // namespace velkor::zamburel
