/*
 * Builds the transform's input in steps: a list item becomes the size fields of a plan, the
 * entered scale factor and wordlength are limited, and FillWorkArray copies the samples, quantized
 * if the plan asks for it. PlanFftSize has to succeed first, since FillWorkArray refuses a plan
 * whose size is still 0.
 */
#include "spectrum/transform_prep.h"

#include <cmath>

#include "platform/numbers.h"

namespace velkor {

std::vector<std::string> FftSizeList() {
    std::vector<std::string> list = {"SELECT FFT SIZE"};
    for (int i = 1; i <= kFftSizeItems; ++i) list.push_back(" " + std::to_string(FftSizeOfItem(i)));
    return list;
}

int FftSizeOfItem(int item) {
    if (item < 1 || item > kFftSizeItems) return 0;
    return 1 << (item + 2);
}

int DefaultFftSizeItem(int count) {
    // A count of 100 passes 8, 16, 32 and 64 and stops at item 5, size 128.
    int item = 1;
    while (item < kFftSizeItems && FftSizeOfItem(item) < count) ++item;
    return item;
}

Status PlanFftSize(int item, int selectedCount, TransformPlan& plan) {
    int n = FftSizeOfItem(item);
    if (n == 0) return Status::Fail("FFT size item must be 1 to 11");
    if (selectedCount > n) return Status::Fail("FFT size below the sample count");
    plan.fftSize = static_cast<int16_t>(n);
    plan.fftHalf = static_cast<int16_t>(n / 2);
    // N is 2^(item+2), so log2(N/2) is item + 1: item 8 gives N = 1024 and 9 stages.
    plan.fftStages = static_cast<int16_t>(item + 1);
    return Status::Ok();
}

float SampleMaxMagnitude(const std::vector<float>& samples, int selectedCount) {
    float m = 0.0f;
    for (int i = 0; i <= selectedCount && i < static_cast<int>(samples.size()); ++i)
        m = std::max(m, std::fabs(samples[static_cast<size_t>(i)]));
    return m;
}

float ScaleFactorFromEntry(float entered) { return entered > 0.0f ? entered : 1.0f; }

bool ScaleFactorFits(float factor, float maxMagnitude) { return !(factor * maxMagnitude > 1.0f); }

Status SampleWordlengthFromEntry(double entered, int16_t& wordlength) {
    // Rounding comes before the range check, so 1.6 is accepted as 2 and 23.5 is refused as 24.
    int16_t w = pc::CInt(entered);
    if (w < 2 || w > 23) return Status::Fail("wordlength must be 2 to 23 bits");
    wordlength = w;
    return Status::Ok();
}

float RoundToWordlength(float x, float steps) {
    float s = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
    // With 8 steps, 0.3 becomes floor(2.9) / 8 = 0.25, while 1.0 is held at 7 / 8 = 0.875.
    float t = std::min(steps * std::fabs(x) + 0.5f, steps - 1.0f);
    return s * std::floor(t) / steps;
}

Status FillWorkArray(const std::vector<float>& samples, int selectedCount,
                             const TransformPlan& plan, std::vector<float>& work) {
    int n = plan.fftSize;
    if (n < 8 || (n & (n - 1)) != 0) return Status::Fail("no FFT size has been chosen");
    if (selectedCount < 1 || selectedCount > n)
        return Status::Fail("sample count outside 1 to the FFT size");
    if (plan.quantizeChoice == 2 && (plan.sampleWordlength < 2 || plan.sampleWordlength > 23))
        return Status::Fail("wordlength must be 2 to 23 bits");
    float steps = std::ldexp(1.0f, plan.sampleWordlength);
    work.assign(static_cast<size_t>(n) + 1, 0.0f);
    // The bound includes the element behind the last sample; with selectedCount = N that is
    // work[N], hence the N + 1 elements.
    for (int i = 0; i <= selectedCount && i < static_cast<int>(samples.size()); ++i) {
        float v = samples[static_cast<size_t>(i)];
        if (plan.quantizeChoice == 2) v = RoundToWordlength(v * plan.scaleFactor, steps);
        work[static_cast<size_t>(i)] = v;
    }
    return Status::Ok();
}

}  // namespace velkor
