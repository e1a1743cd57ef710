// The spectrum of a prepared work array: the real-input FFT, the scaling of
// the Fourier-series or Fourier-transform mode, and the magnitude, phase
// (degrees) and dB arrays of components 0..N/2 (component k at k * fs / N Hz).
#pragma once

#include <vector>

#include "spectrum/spectrum_state.h"
#include "suite/status.h"
#include "spectrum/transform_prep.h"

namespace velkor {

// Four-quadrant angle in radians, -pi..pi, with values of magnitude up to
// 1E-20 taken as zero. (0, tiny) gives 0, like (0, 0).
float PhaseAngle(float re, float im);

// An entered sampling frequency: 0 means 1 Hz (a negative one is kept).
float SamplingFrequencyFromEntry(float entered);

enum class SpectrumMode {
    kSeries,     // Fourier-series coefficients: every value divided by N/2
    kTransform,  // Fourier transform: unscaled, or times T = 1/fs
};

struct SpectrumScaling {
    SpectrumMode mode = SpectrumMode::kTransform;
    bool scaleByPeriod = false;   // transform mode: multiply by T = 1/samplingFrequency
    float samplingFrequency = 1;  // Hz, used for the T scaling
};

// The magnitude of the packed components (X(0) in work[0], X(N/2) in work[1],
// Re/Im X(k) in work[2k], work[2k+1]) and their phase in degrees.
void MagnitudeAndPhase(const std::vector<float>& work, int fftSize, std::vector<float>& magnitude,
                       std::vector<float>& phase);
// 20 log10 of each magnitude, -500 for an exact zero; true when a zero occurred.
bool MagnitudeToDb(const std::vector<float>& magnitude, std::vector<float>& db);

// The transform: runs the FFT on the work array (size N + 1 from
// FillWorkArray, windowed or not) and stores the plan's settings (size,
// quantization, window) in the state, which from now on describes this
// spectrum (SpectrumComputed). The work array then holds the packed,
// unscaled transform. A transform that is not finite everywhere (samples
// near the largest single-precision value) is refused: the state is then
// unchanged.
Status TransformWork(SpectrumState& st, const TransformPlan& plan, std::vector<float>& work);

// The step after the transform: the scaling of the mode, then the magnitude,
// phase and dB arrays of components 0..N/2. Returns whether some component
// was exactly 0 (its dB value is -500). The work array is consumed (released
// on return). Refuses a work array shorter than the state's FFT size and a
// T scaling by a sampling frequency of 0 (the state is then unchanged).
// Magnitudes the scaling takes past the single-precision range are refused
// too, after the state took the transform's settings: SpectrumComputed is
// then false.
Status ScaleAndMagnitude(SpectrumState& st, std::vector<float>& work, const SpectrumScaling& scaling,
                         bool& zeroMagnitude);

// Both steps at once, for callers without prompts between them; the
// scaling is checked before the transform runs.
Status ComputeSpectrum(SpectrumState& st, const TransformPlan& plan,
                               std::vector<float>& work, const SpectrumScaling& scaling,
                               bool& zeroMagnitude);

}  // namespace velkor
