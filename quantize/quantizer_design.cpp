/*
 * Derives the rounded coefficients and a few descriptive values from a stored design.
 * DesignSections and DesignTaps are only read here, and each rounding starts from them again, so
 * going from 8 to 16 bits loses nothing.
 */
#include "quantize/quantizer_design.h"

#include <cmath>
#include <cstddef>

#include "freq_response/band_specification.h"
#include "freq_response/quantize_value.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace velkor {

int16_t BandIndexOf(std::string_view typeName) {
    for (int16_t band = kBandLowpass; band <= kBandMultiband; ++band)
        if (typeName == BandTypeName(band)) return band;
    return 0;
}

std::string ApproximationName(std::string_view dataFileName) {
    const std::size_t slash = dataFileName.rfind('\\');
    const std::string name =
        pc::Upper(slash == std::string_view::npos ? dataFileName : dataFileName.substr(slash + 1));
    // Table order decides when a name contains more than one code.
    for (const ApproximationEntry& e : kApproximationTable)
        if (name.find(e.code) != std::string::npos) return e.name;
    return "";
}

void SetFirSpecificationFromBands(QuantizerDesign& d) {
    const BandSpecification b = SpecificationFromBands(d.BandIndex, d.Fs, d.BandLow, d.BandHigh, d.BandLoss);
    d.FP1 = b.FP1, d.FP2 = b.FP2, d.FA1 = b.FA1, d.FA2 = b.FA2;
    d.Amax = b.Amax, d.Amin = b.Amin;
}

int WordlengthFromEntry(std::string_view text) {
    // Saturation keeps a huge typed number inside int, so the range test that follows can refuse
    // it.
    return pc::SaturateTo<int>(pc::RoundHalfEven(pc::Val(text)));
}

void QuantizeDesign(QuantizerDesign& d, int16_t b) {
    d.Wordlength = b;
    // The scale is 2 to the power b: 10 bits give 1024.
    d.Scale = std::ldexp(1.0f, b);
    const bool floating = b == kFloatingWordlength;
    d.QuantizedSections.resize(d.DesignSections.size());
    for (std::size_t i = 0; i < d.DesignSections.size(); ++i) {
        const Section& from = d.DesignSections[i];
        Section& to = d.QuantizedSections[i];
        if (floating) {
            // The floating case copies the whole section, its number included; the rounding below
            // writes only the five coefficients.
            to = from;
            continue;
        }
        to.A = QuantizeValue(from.A, d.Scale);
        to.B = QuantizeValue(from.B, d.Scale);
        to.C = QuantizeValue(from.C, d.Scale);
        to.D = QuantizeValue(from.D, d.Scale);
        to.E = QuantizeValue(from.E, d.Scale);
    }
    d.QuantizedTaps.resize(d.DesignTaps.size());
    for (std::size_t k = 0; k < d.DesignTaps.size(); ++k)
        d.QuantizedTaps[k] = floating ? d.DesignTaps[k] : QuantizeValue(d.DesignTaps[k], d.Scale);
}

}  // namespace velkor
