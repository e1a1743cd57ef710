// The shared state of the spectrum program: the selected block of time
// samples, the transform settings of the last computation and the computed
// spectrum. Flags are int16_t -1 (true) and 0 (false).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velkor {

// What a stored time-response block says about how it was computed.
struct SpectrumResponseInfo {
    int16_t CoefficientWordlength = 0;
    std::string AFormText;       // empty for FIR files
    std::string ExcitationName;  // forced responses only
    float SineFrequency = 0;     // sinusoidal responses only
    float SineAmplitude = 0;
    int16_t LastIndex = 0;
    int16_t ComputationWordlength = 0;  // 24 = floating point
    float ScaleFactor = 0;              // forced responses only
    std::string TopologyCode, AccumulatorCode, QuantizationCode, OverflowCode, ScalingCode;
    std::string TopologyText, AccumulatorText, QuantizationText, OverflowText, ScalingText;
    std::string KindTitle;
};

struct SpectrumState {
    int16_t GraphicsClass = 0;  // 0 for CGA, -1 for EGA/VGA and unidentified adapters
    std::string SeriesTitle = " FOURIER SERIES ANALYSIS ";
    std::string TransformTitle = " FOURIER TRANSFORM ANALYSIS ";
    std::string SourceText;
    std::vector<float> SampleValues;  // 0..SelectedCount; the element behind the last sample is 0
    int16_t SampleCount = 0;
    int16_t BlockFirst = 0;
    int16_t BlockLast = 0;
    int16_t SelectedCount = 0;        // 1..8192
    std::string SourceKind;           // "IIR", "FIR", "USER" or "" (keyboard)
    std::string ResponseKind;         // "T", "I", "S", "P" or "ELSE"
    float DataSamplingFrequency = 0;  // Hz; 0 until known
    SpectrumResponseInfo ResponseInfo;
    std::string FileLabel;
    int16_t DataPresent = 0;
    // Settings of the spectrum that the arrays below hold.
    int16_t FftSize = 0;         // N, a power of two 8..8192
    int16_t FftHalf = 0;         // N/2
    int16_t FftStages = 0;       // log2(N/2)
    int16_t QuantizeChoice = 1;  // 2 when the samples were scaled and quantized
    float ScaleFactor = 1;
    int16_t SampleWordlength = 15;
    int16_t Windowed = 0;
    std::string WindowName;
    std::vector<float> SpectrumMagnitude;  // 0..N/2
    std::vector<float> SpectrumPhase;      // degrees
    std::vector<float> SpectrumDb;         // -500 for a zero magnitude
    int16_t SpectrumComputed = 0;
    int16_t AxisRangeError = 0;
    // The last choices of the size and window lists, offered again next time.
    int16_t SizeItem = 1;
    int16_t WindowItem = 1;
};

}  // namespace velkor
