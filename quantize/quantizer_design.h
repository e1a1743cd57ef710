// The quantizer's design: one stored IIR or FIR design, its coefficients as
// read and as rounded to the current wordlength, and the texts the quantizer
// derives from the design (approximation name, band-type name).
//
// Arrays are 0-based: section i is element i - 1, tap k element k - 1, band
// b element b - 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "suite/codes.h"
#include "suite/section.h"

namespace velkor {

// Category codes of generated file names and the approximation each names.
struct ApproximationEntry {
    const char* code;
    const char* name;
};
inline constexpr std::array<ApproximationEntry, 6> kApproximationTable = {{
    {kCodeButterworth, "BUTTERWORTH"},
    {kCodeChebyshev1, "CHEBYSHEV 1"},
    {kCodeChebyshev2, "CHEBYSHEV 2"},
    {kCodeElliptic, " ELLIPTIC  "},
    {kCodeEquiripple, "EQUIRIPPLE FIR"},
    {kCodeKaiser, "KAISER WINDOW FIR"},
}};

inline constexpr int16_t kFloatingWordlength = 24;

struct QuantizerDesign {
    std::string Kind;      // "IIR" or "FIR"
    std::string TypeName;   // a band type's name (suite/codes.h)
    int16_t BandIndex = 0;  // 1-5: the band type TypeName names
    float Fs = 0.0f;
    float FP1 = 0.0f, FP2 = 0.0f, FA1 = 0.0f, FA2 = 0.0f;  // Hz, 0 when not set
    float Amax = 0.0f, Amin = 0.0f;                        // dB, 0 when not set
    bool OddLength = false;

    // IIR: order div 2 biquads, then one first-order section for an odd order.
    int16_t BiquadCount = 0;
    bool HasFirstOrder = false;
    int16_t TotalSections = 0;
    std::vector<Section> DesignSections;     // never changed after reading
    std::vector<Section> QuantizedSections;  // at Wordlength

    // FIR: the first HalfLength of Length symmetric taps.
    int16_t Length = 0;
    int16_t HalfLength = 0;
    int16_t FirBandCount = 0;
    std::vector<float> BandLow, BandHigh;  // fractions of Fs
    std::vector<std::string> BandKind;     // "PASS" or "STOP"
    std::vector<float> BandLoss, BandDeviation, BandWeight;
    std::vector<float> DesignTaps;     // never changed after reading
    std::vector<float> QuantizedTaps;  // at Wordlength

    int16_t Wordlength = kFloatingWordlength;  // 2..23 bits plus sign; 24 floating point
    float Scale = 16777216.0f;                 // 2^Wordlength
};

// The band type (1-5) of a type name, else 0.
int16_t BandIndexOf(std::string_view typeName);

// The approximation of the first category code, in table order, that occurs
// in the name part (after the last "\") of the data file name, compared
// without regard to case; "" when none does.
std::string ApproximationName(std::string_view dataFileName);

// FP1..Amin of a FIR design from its band table by band type, as the
// specification form would give them; edges and losses of bands the table
// lacks, and every value of a multiband design, are 0.
void SetFirSpecificationFromBands(QuantizerDesign& d);

// The wordlength a typed entry asks for: its numeric value rounded to the
// nearest integer, halves to even; 0 for a text that is not a number.
int WordlengthFromEntry(std::string_view text);
inline bool WordlengthAccepted(int b) { return b >= 2 && b <= kFloatingWordlength; }

// Sets Wordlength and Scale and rounds every design coefficient (A, B, C, D
// and E of every section, or every stored tap) to it; 24 copies the design
// values back. Gains that round to 0 are kept. Pre: WordlengthAccepted(b).
void QuantizeDesign(QuantizerDesign& d, int16_t b);

}  // namespace velkor
