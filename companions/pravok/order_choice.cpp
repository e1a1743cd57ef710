/*
 * Turns codes, typed text and specification values into checked numbers and display text, without
 * touching the screen or the program state. The band type drives most of it: it selects the order
 * limits that ParseOrder applies and the band edges that SpecificationLines lists. Input that is
 * not recognised yields 0, an empty title or a refusal message.
 */
#include "companions/pravok/order_choice.h"

#include <cctype>

#include "lib/number_text.h"
#include "suite/codes.h"

namespace velkor::pravok {

// The action code wins: with "C2" the result is 3 whatever the design code says. The design code
// is looked up only when no category matches.
int ApproximationOf(std::string_view actionCode, std::string_view designTypeCode) {
    static constexpr std::string_view kCategories[] = {"B", "C1", "C2", "E"};
    for (int i = 0; i < kIirApproximationCount; ++i)
        if (actionCode == kCategories[i]) return i + 1;
    const int index = ApproximationIndex(designTypeCode);
    // An index beyond the IIR approximations also counts as none.
    return index >= 1 && index <= kIirApproximationCount ? index : 0;
}

const char* ApproximationTitle(int approximation) {
    // The empty entry at 0 lets the approximation number serve directly as the index.
    static constexpr const char* kTitles[] = {"", "BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2", "ELLIPTIC"};
    return approximation >= 1 && approximation <= kIirApproximationCount ? kTitles[approximation] : "";
}

OrderLimits OrderLimitsFor(int16_t bandType) {
    if (bandType == kBandBandpass || bandType == kBandBandstop) return {2, kMaxEvenIirOrder, true};
    return {1, kMaxIirOrder, false};
}

TypedOrder ParseOrder(std::string_view text, int16_t bandType) {
    const OrderLimits l = OrderLimitsFor(bandType);
    TypedOrder r;
    // The refusal message is set in advance, so every early return below carries it; only success
    // clears it.
    r.message = l.even ? "The order must be an even whole number from 2 to 98"
                       : "The order must be a whole number from 1 to 99";
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return r;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Three characters keep the value at 999 or less, so the sum below cannot overflow. Leading
    // zeros count: "007" is read as 7, but "0012" is refused.
    if (text.size() > 3) return r;
    int value = 0;
    for (char c : text) {
        // Signs and decimal points are refused here too. The cast matters because isdigit is
        // undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) return r;
        value = value * 10 + (c - '0');
    }
    // For a bandpass, 8 passes while 7 is refused as odd and 100 as too high.
    if (value < l.lowest || value > l.highest || (l.even && value % 2 != 0)) return r;
    r.ok = true;
    r.order = value;
    r.message.clear();
    return r;
}

std::vector<std::string> SpecificationLines(const SpecExtension& spec, int16_t bandType) {
    struct Edge {
        // Screen column, counted from 1, chosen so that the labels end together: 15 characters
        // from column 30 and 21 from column 24 both end at column 44.
        int column;
        const char* label;
        float hz;
    };
    std::vector<Edge> edges;
    switch (bandType) {
        case kBandLowpass:
            edges = {{30, "End of passband", spec.FP}, {24, "Beginning of stopband", spec.FA}};
            break;
        case kBandHighpass:
            edges = {{30, "End of stopband", spec.FA}, {24, "Beginning of passband", spec.FP}};
            break;
        case kBandBandpass:
            edges = {{24, "End of lower stopband", spec.FA1}, {24, "Beginning of passband", spec.FP1},
                     {30, "End of passband", spec.FP2}, {18, "Beginning of upper stopband", spec.FA2}};
            break;
        case kBandBandstop:
            edges = {{24, "End of lower passband", spec.FP1}, {24, "Beginning of stopband", spec.FA1},
                     {30, "End of stopband", spec.FA2}, {18, "Beginning of upper passband", spec.FP2}};
            break;
        default:
            // An unknown band type lists no edges, only the sampling frequency and the
            // attenuations.
            break;
    }
    const auto line = [](int column, const std::string& label, const std::string& value) {
        return std::string(static_cast<std::size_t>(column - 1), ' ') + label + " " + value;
    };
    std::vector<std::string> lines;
    lines.push_back(line(20, "Sampling frequency  (Hz)", NumberToText(spec.SamplingFrequency, 1)));
    for (const Edge& e : edges) lines.push_back(line(e.column, std::string(e.label) + " (Hz)", NumberToText(e.hz, 1)));
    lines.push_back(line(20, "Maximum passband attenuation (dB)", NumberToText(spec.Amax, 0)));
    lines.push_back(line(20, "Minimum stopband attenuation (dB)", NumberToText(spec.Amin, 0)));
    return lines;
}

}  // namespace velkor::pravok
