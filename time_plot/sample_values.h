// The values of a time-sample sequence as the plotter shows them: as read,
// as integers of a chosen wordlength, or in dB; and the texts that describe
// the arithmetic of a stored time response.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace velkor {

// Samples are held up to this count; longer blocks are cut.
inline constexpr int kMaxPlotSamples = 16384;

// sign(x) * floor(min(|x| * fullScale + 0.5, fullScale - 1)): the integer of
// a wordlength whose full scale is fullScale = 2^b. 1.0 gives fullScale - 1.
float ScaleToInteger(float x, float fullScale);

// Replaces every sample by its integer at wordlength bits (2..23).
void ConvertToIntegers(std::span<float> samples, int bits);

// 20 log10 |x| of every sample into db (resized to the samples' count); a
// magnitude below 1E-15 repeats the value before it, -200 at the start.
void MakeDbCopy(std::span<const float> samples, std::vector<float>& db);

// Largest magnitude of the samples, 0 for none.
float MaxMagnitude(std::span<const float> samples);

// The description of a stored response's arithmetic, from the codes the
// time-response program writes.
struct ArithmeticTexts {
    std::string topology, accumulation, quantization, overflow, scaling;
};
// quantization keeps `previous` for a code it does not know; a FIR design's
// response is "Direct-Form Topology" without a scaling text.
ArithmeticTexts DescribeArithmetic(const std::string& topology, const std::string& accumulation,
                                   const std::string& quantization, const std::string& overflow,
                                   const std::string& scaling, bool firDesign,
                                   const std::string& previousQuantization);

}  // namespace velkor
