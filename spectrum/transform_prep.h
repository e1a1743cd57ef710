// Preparation of a block of time samples for the transform: the FFT size,
// the optional scaling and rounding of the samples to a wordlength, and the
// work array the transform runs on. The choices are collected in a
// TransformPlan; the program state takes them over only when the transform
// has run (ComputeSpectrum), so an abandoned preparation leaves the earlier
// spectrum and its settings consistent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "suite/status.h"

namespace velkor {

inline constexpr int kFftSizeItems = 11;  // sizes 8, 16, ..., 8192
inline constexpr int kMaxSpectrumSamples = 8192;

struct TransformPlan {
    int16_t fftSize = 0;         // N
    int16_t fftHalf = 0;         // N/2
    int16_t fftStages = 0;       // log2(N/2)
    int16_t quantizeChoice = 1;  // 1 samples as they are, 2 scaled and rounded to the wordlength
    float scaleFactor = 1;
    int16_t sampleWordlength = 15;
    int16_t windowItem = 0;  // 0 no window, 1..5 a row of the window table
};

// The size list: element 0 the title "SELECT FFT SIZE", element i (1..11)
// 2^(i+2) as text with a leading blank.
std::vector<std::string> FftSizeList();
// 2^(item+2) for items 1..11, else 0.
int FftSizeOfItem(int item);
// The item of the smallest listed size not below count (counts below 8 give
// size 8; counts above 8192 give the largest size). Integer arithmetic only.
int DefaultFftSizeItem(int count);
// Sets the size fields of the plan for a list item; refuses an item outside
// the list or a size below the sample count (then the plan is unchanged).
Status PlanFftSize(int item, int selectedCount, TransformPlan& plan);

// The largest |sample| of samples 0..selectedCount (missing elements count as 0).
float SampleMaxMagnitude(const std::vector<float>& samples, int selectedCount);
// An entered scale factor: 0 or negative means 1.
float ScaleFactorFromEntry(float entered);
// The factor may not bring the largest sample above 1.
bool ScaleFactorFits(float factor, float maxMagnitude);
// An entered wordlength rounded to the nearest integer (halves to even);
// refused outside 2..23.
Status SampleWordlengthFromEntry(double entered, int16_t& wordlength);

// sign(x) * floor(min(S|x| + 0.5, S - 1)) / S in float: rounding half away
// from zero onto the grid of S steps, the magnitude at most (S - 1)/S.
float RoundToWordlength(float x, float steps);

// The work array 0..N, all 0 but samples 0..selectedCount, each scaled and
// rounded when the plan says so. Refuses a plan without a size or one smaller
// than the count.
Status FillWorkArray(const std::vector<float>& samples, int selectedCount,
                             const TransformPlan& plan, std::vector<float>& work);

}  // namespace velkor
