/*
 * Converts between the numbers of a specification, with frequencies in Hz, and the texts that the
 * form edits in a display unit. TextsOfSpecification picks the unit from the sampling frequency
 * and fits the attenuations and edges to their fields; SpecOfTexts goes the other way and scales
 * back with UnitFactor. The rest maps band types to texts and, through one table, design modes to
 * programs.
 */
#include "iir_spec/armintok/spec_texts.h"

#include <cmath>

#include "iir_spec/order_estimate.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "suite/codes.h"

namespace velkor::armintok {
namespace {

std::string WithoutLeadingBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

// The form's attenuation fields are 5 wide.
constexpr std::size_t kAttenuationWidth = 5;

}  // namespace

// 0 means unknown, by which the form refuses a unit. The comparison is case-sensitive and relies
// on the editor's upper-casing.
float UnitFactor(std::string_view unit) {
    if (unit == "HZ") return 1.0f;
    if (unit == "KHZ") return 1000.0f;
    if (unit == "MHZ") return 1.0e6f;
    if (unit == "GHZ") return 1.0e9f;
    return 0.0f;
}

DisplayUnit UnitForSamplingFrequency(float fs) {
    const float magnitude = std::fabs(fs);
    if (!(magnitude > 0) || !std::isfinite(magnitude)) return {"HZ", 1.0f};
    // The whole part of the logarithm picks the unit: 8000 gives 3 and is shown as 8 KHZ, 2000000
    // gives 6 and is shown as 2 MHZ.
    const double decade = std::trunc(std::fabs(std::log10(static_cast<double>(magnitude))));
    if (decade <= 2) return {"HZ", 1.0f};
    if (decade <= 5) return {"KHZ", 0.001f};
    if (decade <= 8) return {"MHZ", 1.0e-6f};
    return {"GHZ", 1.0e-9f};
}

std::string AminText(float amin) {
    const std::string text = WithoutLeadingBlanks(pc::NumberText(amin));
    // Cut, not rounded: 62.345 has six characters and becomes 62.3.
    return text.size() <= kAttenuationWidth ? text : text.substr(0, 4);
}

std::string AmaxText(float amax) {
    std::string text = pc::NumberText(amax);
    if (amax < 0.1f) {
        // The mask gives the leading 0 the number text lacks, but only where
        // its three places keep the value.
        const std::string masked = pc::FormatUsing(text, "#.###");
        // 0.05 becomes 0.050, which reads back as the same value. 0.0125 needs four places, so the
        // masked text differs and .0125 stays.
        if (!masked.empty() && masked[0] != '%' && pc::ValSingle(masked) == amax) text = masked;
    }
    text = WithoutLeadingBlanks(text);
    return text.size() <= kAttenuationWidth ? text : text.substr(0, kAttenuationWidth);
}

FormTexts TextsOfSpecification(const SpecExtension& spec, int16_t bandType) {
    const DisplayUnit u = UnitForSamplingFrequency(spec.SamplingFrequency);
    const auto edge = [&u](float hz) {
        // Edges share the unit of the sampling frequency because the form has one unit field: 500
        // Hz at a rate of 8000 Hz is shown as .5. 12 is the width of an edge field.
        return WithoutLeadingBlanks(pc::NumberText(hz * u.factor)).substr(0, 12);
    };
    FormTexts t;
    t.unit = u.unit;
    t.samplingFrequency = pc::NumberText(spec.SamplingFrequency * u.factor);
    t.amax = AmaxText(spec.Amax);
    t.amin = AminText(spec.Amin);
    t.fa1 = edge(spec.FA1);
    t.fa2 = edge(spec.FA2);
    t.fp1 = edge(spec.FP1);
    t.fp2 = edge(spec.FP2);
    t.bandType = BandTypeText(bandType);
    return t;
}

float TextValue(std::string_view text) { return pc::ValSingle(text); }

// spec is the base and comes by value, so members without a text keep what the caller passed; FA
// and FP do so for bandpass and bandstop.
SpecExtension SpecOfTexts(const FormTexts& texts, SpecExtension spec) {
    const float factor = UnitFactor(texts.unit);
    spec.Amin = std::fabs(TextValue(texts.amin));
    spec.Amax = std::fabs(TextValue(texts.amax));
    spec.FA1 = TextValue(texts.fa1) * factor;
    spec.FA2 = TextValue(texts.fa2) * factor;
    spec.FP1 = TextValue(texts.fp1) * factor;
    spec.FP2 = TextValue(texts.fp2) * factor;
    spec.SamplingFrequency = TextValue(texts.samplingFrequency) * factor;
    const int16_t band = BandTypeOfText(texts.bandType);
    if (band == kBandLowpass || band == kBandHighpass) {
        spec.FA = spec.FA1;
        spec.FP = spec.FP1;
    }
    return spec;
}

int16_t BandTypeOfText(std::string_view text) { return BandTypeCode(text); }

const char* BandTypeText(int16_t bandType) {
    switch (bandType) {
        case kBandLowpass: return "LP";
        case kBandHighpass: return "HP";
        case kBandBandpass: return "BP";
        case kBandBandstop: return "BS";
        default: return "";
    }
}

namespace {
struct ProgramRow {
    const char* code;
    const char* program;
};
// The design program table: the row a start works for names the program
// that a confirmed (or cancelled) specification is handed to.
constexpr ProgramRow kDesignProgramTable[] = {
    {kCodeButterworth, kPravok}, {kCodeChebyshev1, kPravok}, {kCodeChebyshev2, kPravok},
    {kCodeElliptic, kPravok},    {kCodeEquiripple, kYorvinta}, {kCodeKaiser, kLumbraze},
    {"ORD", kVelkor25},          {"MOD", kVelkor25},
};
}  // namespace

// The action code wins over the design type. The search ends at row 6, as the last two rows hold
// action codes. 0 means no match, and ProgramOfMode answers it with an empty text.
int16_t DesignModeOf(std::string_view actionCode, std::string_view designTypeCode) {
    if (actionCode == "ORD") return kModeOrderEstimate;
    if (actionCode == "MOD") return kModeModify;
    for (int16_t row = 1; row <= 6; ++row)
        if (designTypeCode == kDesignProgramTable[row - 1].code) return row;
    return 0;
}

std::string_view ProgramOfMode(int16_t designMode) {
    if (designMode < 1 || designMode > 8) return "";
    return kDesignProgramTable[designMode - 1].program;
}


}  // namespace velkor::armintok
