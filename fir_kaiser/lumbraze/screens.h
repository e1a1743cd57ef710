// LUMBRAZE's screens. Each returns the screen that follows it; the chains
// out of the program do not return.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "fir_kaiser/lumbraze/state.h"

namespace velkor::lumbraze {

enum class Next {
    Restart,
    SamplingFrequency,
    Length,
    BandTypeMenu,
    ParameterForm,
    Summary,
    Accept,
    StoredDesign,
};

// The title, the help row, and FS and the band type made usable.
Next Restart(LumbrazeState& s);
Next SamplingFrequencyScreen(LumbrazeState& s);
Next LengthScreen(LumbrazeState& s);
Next BandTypeMenu(LumbrazeState& s);
// The parameter form of the current type and everything computed from it.
Next EnterBandSpecs(LumbrazeState& s);
// The specification summary and its next-action menu.
Next ShowKaiserSpecification(LumbrazeState& s);
// The coefficients, the file name and the file.
Next AcceptDesign(LumbrazeState& s);
Next StoredDesignScreen(LumbrazeState& s);

// The equal-transition adjustment of a band-pass or band-stop design below
// the form: false after Esc (the edges unchanged).
bool AdjustTransitions(LumbrazeState& s);
// The listing on the screen or the printer (device 1 or 2).
void ListDesign(LumbrazeState& s, int device);

// A "SELECT NEXT ACTION" box at (row, col), left on the screen, its
// separators skipped, opening on item `first`. The item chosen also becomes
// the menu choice; 0 after Esc, which leaves the menu choice as it was.
int NextActionMenu(LumbrazeState& s, std::span<const std::string> items, int row, int col,
                   int first);

// A one-line message on row with the wait for a key; the row is blank again
// afterwards and the cursor at its column 1.
void ShowMessageLine(int row, std::string_view text);

}  // namespace velkor::lumbraze
