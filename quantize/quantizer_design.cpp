#include "quantize/quantizer_design.h"

#include <cctype>
#include <cmath>
#include <cstddef>

#include "freq_response/quantize_value.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"

namespace velkor {

int16_t BandIndexOf(std::string_view typeName) {
    for (int16_t band = kBandLowpass; band <= kBandMultiband; ++band)
        if (typeName == BandTypeName(band)) return band;
    return 0;
}

std::string ApproximationName(std::string_view dataFileName) {
    const std::size_t slash = dataFileName.rfind('\\');
    std::string name(slash == std::string_view::npos ? dataFileName : dataFileName.substr(slash + 1));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const ApproximationEntry& e : kApproximationTable)
        if (name.find(e.code) != std::string::npos) return e.name;
    return "";
}

void SetFirSpecificationFromBands(QuantizerDesign& d) {
    // Edge 2 is the upper edge of band 1, edge 3 the lower edge of band 2, ...
    const auto edge = [&](std::size_t k) -> float {
        const std::vector<float>& side = k % 2 == 0 ? d.BandHigh : d.BandLow;
        const std::size_t at = (k + 1) / 2 - 1;
        return at < side.size() ? d.Fs * side[at] : 0.0f;
    };
    const auto loss = [&](std::size_t k) { return k - 1 < d.BandLoss.size() ? d.BandLoss[k - 1] : 0.0f; };
    d.FP1 = d.FP2 = d.FA1 = d.FA2 = d.Amax = d.Amin = 0.0f;
    switch (d.BandIndex) {
        case kBandLowpass:
            d.FP1 = edge(2), d.FA1 = edge(3), d.Amax = loss(1), d.Amin = loss(2);
            break;
        case kBandHighpass:
            d.FP1 = edge(3), d.FA1 = edge(2), d.Amax = loss(2), d.Amin = loss(1);
            break;
        case kBandBandpass:
            d.FP1 = edge(3), d.FP2 = edge(4), d.FA1 = edge(2), d.FA2 = edge(5);
            d.Amax = loss(2), d.Amin = loss(1);
            break;
        case kBandBandstop:
            d.FP1 = edge(2), d.FP2 = edge(5), d.FA1 = edge(3), d.FA2 = edge(4);
            d.Amax = loss(1), d.Amin = loss(2);
            break;
        default:
            break;
    }
}

int WordlengthFromEntry(std::string_view text) {
    return pc::SaturateTo<int>(pc::RoundHalfEven(pc::Val(text)));
}

void QuantizeDesign(QuantizerDesign& d, int16_t b) {
    d.Wordlength = b;
    d.Scale = std::ldexp(1.0f, b);
    const bool floating = b == kFloatingWordlength;
    d.QuantizedSections.resize(d.DesignSections.size());
    for (std::size_t i = 0; i < d.DesignSections.size(); ++i) {
        const Section& from = d.DesignSections[i];
        Section& to = d.QuantizedSections[i];
        if (floating) {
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
