/*
 * Holds the decisions of the computing screens as plain functions of their arguments. They keep no
 * state and show nothing, so the order of calls does not matter. The screens act on the answers:
 * they reuse a response, preselect a box item or ask again.
 */
#include "freq_response/weskarin/compute_rules.h"

#include <cmath>

#include "platform/numbers.h"

namespace velkor::weskarin {

bool AutoPlotReusable(const LoadedDesign& d, const ResponseSet& r) {
    const int16_t intervals = d.Kind == "FIR" ? 512 : 500;
    // The frequencies are compared exactly, so even a slightly different typed edge forces a new
    // computation.
    return r.Available != kFalse && r.Wordlength == 24 && r.LowFreq == 0.0f &&
           r.HighFreq == d.Fs / 2.0f && r.LastIndex == intervals;
}

int16_t AutoFftSize(int length) {
    int size = 1024;
    while (size < length && size < 16384) size *= 2;
    return static_cast<int16_t>(size);
}

std::vector<int> FftSizesFor(int length) {
    std::vector<int> sizes;
    for (int k = 1; k <= 11; ++k) sizes.push_back(1 << (k + 2));
    if (length > 8192) sizes.push_back(16384);
    return sizes;
}

int FftDefaultItem(const std::vector<int>& sizes, int length, int lastAnswer) {
    if (length > 2)
        for (std::size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] >= length) return static_cast<int>(i) + 1;
    return lastAnswer;
}

bool UserGridAccepted(float low, float high, float count, float halfFs) {
    // The negated comparisons also refuse NaN.
    if (!(low >= 0.0f) || !(high <= halfFs) || !(high > low)) return false;
    // Half to even: 1000.5 becomes 1000 and passes, 0.5 becomes 0 and fails.
    const double n = pc::RoundHalfEven(count);
    return n >= 1.0 && n <= 1000.0;
}

bool SectionRangeAccepted(int first, int last, int sections) {
    return 1 <= first && first <= last && last <= sections;
}

float AutoPlotFloor(float minimum, float amin) {
    // For amin = 45: floor(-4.5) x 10 - 10 = -60.
    if (std::fabs(minimum) > amin)
        return static_cast<float>(std::floor(-amin / 10.0f) * 10.0f - 10.0f);
    return minimum;
}

int ComputationItem(int sharedAnswer) {
    if (sharedAnswer == 1 || sharedAnswer == 3) return sharedAnswer + 1;
    return sharedAnswer < 1 || sharedAnswer > 4 ? 2 : sharedAnswer;
}

}  // namespace velkor::weskarin
