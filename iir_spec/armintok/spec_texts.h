// The specification form's texts and the decisions made on them without a
// screen: the unit of a stored specification, the texts it opens with, the
// values the texts stand for, and the program row a start works for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "suite/spec_extension.h"

namespace velkor::armintok {

// The texts of the form, as typed (numbers in the chosen unit). Lowpass and
// highpass keep their stopband edge in fa1 and their passband edge in fp1.
struct FormTexts {
    std::string bandType;  // "LP", "HP", "BP", "BS" or ""
    std::string unit;      // "HZ", "KHZ", "MHZ", "GHZ"
    std::string samplingFrequency;
    std::string amax = "0.5";
    std::string amin = "60";
    std::string fa1, fa2, fp1, fp2;
    bool operator==(const FormTexts&) const = default;
};

// Entered value x factor = Hz. 0 for a text that names no unit.
float UnitFactor(std::string_view unit);

// The unit a stored sampling frequency opens in and the factor that turns
// Hz into it: by the decade of |fs| (0-2 Hz, 3-5 kHz, 6-8 MHz, above GHz).
// A sampling frequency of 0 (or one that is not finite) opens in Hz.
struct DisplayUnit {
    std::string unit;
    float factor = 1;
};
DisplayUnit UnitForSamplingFrequency(float fs);

// The texts a stored specification of band type 1..4 opens with.
FormTexts TextsOfSpecification(const SpecExtension& spec, int16_t bandType);

// The text of a stored attenuation for the 5-character field: the number
// text without leading blanks, whole when it fits; Amax below 0.1 through
// the mask "#.###" when that reads back to the same value (0.05 -> "0.050").
std::string AmaxText(float amax);
std::string AminText(float amin);

// The value of a numeric text, as the field editor checks it.
float TextValue(std::string_view text);

// The tolerance fields the texts stand for, in Hz and dB (magnitudes of the
// attenuations), written over a copy of `spec`. FA and FP follow FA1 and
// FP1 for lowpass and highpass.
SpecExtension SpecOfTexts(const FormTexts& texts, SpecExtension spec);

// The band type 1..4 of the form's band-type text; 0 for any other.
int16_t BandTypeOfText(std::string_view text);
const char* BandTypeText(int16_t bandType);  // "LP" .. "BS", "" for another

// The rows of the design program table.
inline constexpr int16_t kModeOrderEstimate = 7;
inline constexpr int16_t kModeModify = 8;
// The row a start works for: 7 for "ORD", 8 for "MOD", else the row 1..6
// whose code is designTypeCode; 0 when there is none (no chain target).
int16_t DesignModeOf(std::string_view actionCode, std::string_view designTypeCode);
// The program chained to for a row 1..8; "" for another row.
std::string_view ProgramOfMode(int16_t designMode);

}  // namespace velkor::armintok
