/*
 * Scales the cascade and then shows the peak level reached at each position, one page at a time.
 * The order matters: FindPeakTransmission sets the position gains and peak angles from which
 * PeakTransmissionTable then works out the rows.
 */
#include "iir_realize/holvanik/scaling_screen.h"

#include "lib/listing_lines.h"
#include "lib/number_text.h"
#include "lib/wait_line.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::holvanik {

// EngFormat picks a mask that suits the size of the frequency, and this is set between the fixed
// fields for position and decibels. The three values must stay in the order of those fields.
std::string PeakRowText(const PeakRow& row) {
    std::string mask;
    EngFormat(row.frequency, mask);
    return ListingLine().At(13, pc::UsingText("   ##           " + mask + "             ####.####",
                                {row.position, row.frequency, row.peakDb})).Text();
}

void ScaleSections(HolvanikState& s) {
    pc::ViewPrintAll();
    pc::Locate(24, 1);
    pc::Color(30, 1);
    pc::PrintItem("...scaling for 0 dB transmissions...");
    pc::Color(15, 1);
    FindPeakTransmission(s.cascade);

    pc::Color(14, 1);
    pc::Cls();
    for (const char* line : {"These are the maximum transmissions from the input of",
                             "the filter to the output of each section in the cascade.",
                             "It is desirable that each of these transmissions be <= 0 dB,",
                             "to reduce overflow problems in fixed-point arithmetic."}) {
        pc::PrintTab(13);
        pc::PrintLine(line);
    }
    pc::NewLine();
    pc::Color(15, 1);
    pc::PrintTab(13);
    pc::PrintLine(" Section#   Frequency at Peak(Hz)   Peak Transmission (dB)");
    // The text and heading fill rows 1 to 6, so limiting output to rows 7 to 24 lets the Cls
    // between pages clear the table and keep the heading.
    pc::ViewPrint(7, 24);
    const std::vector<PeakRow> rows = PeakTransmissionTable(s.cascade, s.facts.samplingFrequency);
    int onPage = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        pc::PrintLine(PeakRowText(rows[k]));
        ++onPage;
        const bool last = k + 1 == rows.size();
        // Twenty rows pause after row 15 and again after row 20. Exactly 15 rows pause once, as
        // the full page is also the last.
        if (onPage == 15 || last) {
            pc::Locate(24, 1);
            int key = 0;
            WaitForKeyOnLine(key, s.save);
            if (!last) {
                pc::Cls();
                onPage = 0;
            }
        }
    }
    pc::ViewPrintAll();
}

}  // namespace velkor::holvanik
