// The screen-free steps of the desired-magnitude file screens: the names they
// take and the points a file gives the table.
#pragma once

#include <string>
#include <string_view>

#include "fir_equiripple/desired_points.h"
#include "shell/datafiles.h"
#include "suite/spec_extension.h"

namespace velkor::nibarlow {

// A typed DMR name in upper case without surrounding blanks, or "" when it
// cannot name a file in the data path (a drive, a folder, a wildcard, or no
// valid DOS name at all).
std::string DmrFileName(std::string_view typed);

enum class DmrTake {
    Taken,
    TooManyPoints,  // a band declares more points than the table holds
    NotAscending,   // a band's frequencies do not rise from point to point
    EdgesDisagree,  // a band's first or last point is not at its edge
};

// The bands of a file read whole into the table: each frequency times r,
// except one of exactly 0.5; each magnitude from its dB value as a typed one
// (kept within -600 .. 600 dB); the end points set onto the band edges they
// agree with. After a refusal the table is empty.
DmrTake TakeDmrPoints(const DmrBlock& dmr, const SpecExtension& spec, float r,
                      DesiredPointTable& t);

}  // namespace velkor::nibarlow
