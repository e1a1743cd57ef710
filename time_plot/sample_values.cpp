/*
 * Turns samples into the integers or dB values a plot shows, and arithmetic codes into texts. The
 * functions share no state, but ConvertToIntegers overwrites its samples, so MakeDbCopy or
 * MaxMagnitude called afterwards sees the integers.
 */
#include "time_plot/sample_values.h"

#include <cmath>

namespace velkor {

float ScaleToInteger(float x, float fullScale) {
    if (x == 0) return 0;
    // The magnitude is rounded and the sign put back later, so both signs round alike. With full
    // scale 8, 0.5 gives 4, -0.5 gives -4, and 1.0 reaches 8.5 and is held at 7.
    const float m = std::fmin(std::fabs(x) * fullScale + 0.5f, fullScale - 1);
    const float v = std::floor(m);
    return x < 0 ? -v : v;
}

void ConvertToIntegers(std::span<float> samples, int bits) {
    const float fullScale = std::ldexp(1.0f, bits);
    for (float& v : samples) v = ScaleToInteger(v, fullScale) + 0.0f;  // -0 prints as 0
}

void MakeDbCopy(std::span<const float> samples, std::vector<float>& db) {
    db.resize(samples.size());
    float previous = -200;
    const float ln10 = std::log(10.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float a = std::fabs(samples[i]);
        // The floor keeps log away from 0. Samples 1, 0, 0.1 give about 0, 0 and -20 dB, the zero
        // repeating its neighbour.
        if (a >= 1e-15f) previous = 20.0f * std::log(a) / ln10;
        db[i] = previous;
    }
}

float MaxMagnitude(std::span<const float> samples) {
    float m = 0;
    for (float v : samples) m = std::fmax(m, std::fabs(v));
    return m;
}

ArithmeticTexts DescribeArithmetic(const std::string& topology, const std::string& accumulation,
                                   const std::string& quantization, const std::string& overflow,
                                   const std::string& scaling, bool firDesign,
                                   const std::string& previousQuantization) {
    ArithmeticTexts t;
    // Only the quantization falls back on the earlier text. Any other unknown code takes the last
    // choice: canonic form, single length, saturated.
    t.topology = firDesign           ? "Direct-Form Topology"
                 : topology == "M"   ? "Merged-Biquad Topology"
                                     : "Canonic-Form Topology";
    t.accumulation = accumulation == "D" ? "Dbl-len accum" : "Sngl-len accum";
    t.quantization = quantization == "TR"   ? "...truncation"
                     : quantization == "RD" ? "...rounding"
                     : quantization == "SM" ? "...SM truncn"
                                            : previousQuantization;
    t.overflow = overflow == "U" ? "...unsaturated" : "...saturated";
    t.scaling = firDesign ? "" : scaling;
    return t;
}

}  // namespace velkor
