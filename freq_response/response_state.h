// The state the frequency-response program keeps for its whole run: the design
// as read from the filter data file, the one current response, and the plot
// options. Plain records; the kernels read and fill them, the screens set the
// options. Every flag of the program is -1 for true and 0 for false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "suite/codes.h"
#include "suite/section.h"

namespace velkor {

// Sections are kept in file order (suite/section.h). Of a first-order
// section the response uses only A and C; its numerator sign comes from the
// band type.
// Filled once at start from the filter data file, never written back. Arrays
// are 0-based here: section k is element k-1, tap n+1 (h(n)) is element n.
struct LoadedDesign {
    std::string Kind;      // "IIR" or "FIR"
    std::string TypeName;  // "LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP", FIR also "MULTIBAND"
    int16_t Kaiser = kFalse;
    float Fs = 0.0f;
    float FP1 = 0.0f, FP2 = 0.0f, FA1 = 0.0f, FA2 = 0.0f;
    float Amax = 0.0f, Amin = 0.0f;

    // IIR: order / 2 biquads, then one first-order section for an odd order.
    int16_t BiquadCount = 0;
    int16_t FirstOrderCount = 0;
    int16_t SectionCount = 0;
    std::vector<Section> DesignSections;
    std::vector<Section> WorkSections;

    // FIR: N taps, symmetric; only the first half h(0)..h(HalfLength-1) is kept.
    int16_t Length = 0;
    int16_t HalfLength = 0;
    int16_t OddLength = kFalse;
    std::vector<float> DesignTaps;
    std::vector<float> WorkTaps;

    // FIR band table, bands 1..FirBandCount at elements 0..FirBandCount-1.
    int16_t FirBandCount = 0;
    std::vector<float> BandLow, BandHigh;  // fractions of Fs
    std::vector<std::string> BandKind;     // "PASS" or "STOP"
    std::vector<float> BandLoss, BandDeviation, BandWeight;

    // Desired-magnitude points, indexed [band][point] with band 0..FirBandCount
    // and point 0..largest count; point 0 repeats point 1.
    int16_t DmrPresent = kFalse;
    std::string DmrLabel;
    std::vector<float> DmrCount;              // per band, a count held as a float
    std::vector<std::vector<float>> DmrFreq;  // Hz
    std::vector<std::vector<float>> DmrMag;   // linear
    std::vector<std::vector<float>> DmrDb;    // dB

    // 2 pi / Fs, radians per sample per Hz; set once after reading.
    double RadianFactor = 0.0;
};

// The one current response. Point i of the grid lies at
// LowFreq + i (HighFreq - LowFreq) / LastIndex; arrays hold points 0..LastIndex
// (Magnitude is the transform buffer, 0..FftSize, during an FFT computation).
struct ResponseSet {
    int16_t Wordlength = 24;  // 2..23 bits plus sign; 24 = floating point
    float LowFreq = 0.0f;
    float HighFreq = 0.0f;
    int16_t LastIndex = 0;
    std::vector<float> Magnitude, Db;
    std::vector<float> Phase, Delay;        // IIR: degrees, samples
    std::vector<float> DiffLinear, DiffDb;  // FIR with desired-magnitude data
    int16_t FirstSection = 1;
    int16_t LastSection = 0;
    int16_t Available = kFalse;
    int16_t FftSize = 0;
};

// What the plots read; the program's dialog boxes set them.
struct PlotOptions {
    std::string MagnitudeScale = "D";  // "D" dB or "L" linear
    std::string ScaleMode;             // "A" after automatic plotting
    std::string UnitText = "dB";       // "dB" or two blanks
    int16_t PlotPhase = kFalse;
    int16_t PlotDelay = kFalse;
    int16_t DrawBands = kFalse;
    int16_t DrawGrid = kFalse;
    int16_t ShowDmrCurve = kFalse;
    int16_t ShowDifference = kFalse;
    int16_t ShowZohCurve = kFalse;
    float PlotLow = 0.0f;
    float PlotHigh = 0.0f;
    int16_t AxisError = kFalse;
    int16_t EgaGraphics = kTrue;  // false only for a CGA adapter
};

}  // namespace velkor
