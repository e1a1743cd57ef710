// JUSKELAN's screen-free decisions: which deviation to trust, the band
// figures, the coefficient scale, the report's lines and the data file.
#pragma once

#include <string>
#include <vector>

#include "fir_equiripple/juskelan/state.h"
#include "lib/listing_lines.h"
#include "shell/datafiles.h"

namespace velkor::juskelan {

struct TrustedDeviation {
    double value = 0;
    std::string note;  // "" when Deviation itself is used
};
// Deviation, unless the exchange did not converge or the taps' measured
// error exceeds it by more than 1 %: then the measured error, with a note.
TrustedDeviation ChooseDeviation(const EquirippleExtension& e);

// dev(b), the label and the loss of every band for the given deviation.
std::vector<BandFigure> BandFigures(const SpecExtension& spec, double deviation);
// 1 / (1 + dev(p)) of the band whose peak is the pass band's; 1 for multiband.
float CoefficientScale(const SpecExtension& spec, const std::vector<BandFigure>& bands);

struct ReportLine {
    std::string text;
    int band = 0;  // the band number of a band row, else 0
};
// The specification report, without line ends; the note closes it when
// withNote (the result screen shows it on its own row instead).
std::vector<ReportLine> ReportLines(const JuskelanState& s, ListingDevice device,
                                    const std::string& date, const std::string& time,
                                    bool withNote = true);

// The filter data file of the design with the taps as given; dmr when a
// desired-magnitude copy goes with it.
FilterDataFile EquirippleDataFile(const JuskelanState& s, const std::vector<float>& taps,
                                  const DmrBlock* dmr);

}  // namespace velkor::juskelan
