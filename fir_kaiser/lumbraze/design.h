// The screen-free parts of a Kaiser design as LUMBRAZE shows and stores it:
// the rows of each parameter form, the edges in the order the
// summary and the listing show them, the filter data file, and the lines of
// the listing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "fir_kaiser/lumbraze/state.h"
#include "lib/listing_lines.h"
#include "shell/datafiles.h"

namespace velkor::lumbraze {

// The 28-character form labels.
inline constexpr const char* kEndOfPassband = "             End of passband";
inline constexpr const char* kBeginningOfStopband = "       Beginning of stopband";
inline constexpr const char* kEndOfStopband = "             End of stopband";
inline constexpr const char* kBeginningOfPassband = "       Beginning of passband";
inline constexpr const char* kEndOfLowerStopband = "       End of lower stopband";
inline constexpr const char* kBeginningOfUpperStopband = " Beginning of upper stopband";
inline constexpr const char* kEndOfLowerPassband = "       End of lower passband";
inline constexpr const char* kBeginningOfUpperPassband = " Beginning of upper passband";
inline constexpr const char* kMaximumPassbandAttenuation = "Maximum passband attenuation";
inline constexpr const char* kMinimumStopbandAttenuation = "Minimum stopband attenuation";

// One edge of the current type: its label (without the unit) and its value.
struct EdgeRow {
    std::string label;
    float KaiserEdges::*edge = nullptr;
    bool hiddenInModeS = false;  // set from the length in mode "S", not asked
};
// The edges in the order of the form: low-pass fp, fa; high-pass fa, fp;
// band-pass fa1, fp1, fp2, fa2; band-stop fp1, fa1, fa2, fp2.
std::vector<EdgeRow> EdgeRows(int bandType);

// The parameter form of the current type and mode: the title (with ": LENGTH
// = N" in mode "S"), the labels (empty for the edges a specified length
// sets) and the values, the attenuation last.
struct FormRows {
    std::string title;
    std::vector<std::string> labels;
    std::vector<float> values;
};
FormRows BandFormRows(const LumbrazeState& s);
// The form's values back into the edges; As becomes the attenuation's magnitude.
void TakeFormValues(LumbrazeState& s, std::span<const float> values);

// The filter data file of the computed design: the FIR specification block
// of the band table and the floating-point coefficient block of h.
FilterDataFile KaiserDataFile(const LumbrazeState& s);

// The listing up to the coefficient table (heading, title line, sampling
// frequency, edges, attenuations, band table), one entry per line.
std::vector<std::string> ListingHeadLines(const LumbrazeState& s, ListingDevice device,
                                          std::string_view date, std::string_view time);
// The two lines of the sums under the coefficient table.
std::vector<std::string> ListingSumLines(const LumbrazeState& s);

}  // namespace velkor::lumbraze
