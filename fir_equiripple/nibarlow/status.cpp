// STATUS: the design's band table and how many points each band holds.
#include <string>

#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/nibarlow/screens.h"
#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "platform/number_format.h"
#include "platform/screen.h"

namespace velkor::nibarlow {

// Only reads the design and the points, then waits for a key. The screen is not restored, because
// SpecifyMenu redraws its own after the return.
void ShowDesignStatus(NibarlowState& s) {
    const SpecExtension& spec = s.block.spec;
    const float fs = spec.SamplingFrequency;
    pc::Color(14, 1);
    pc::Cls();
    pc::Locate(2, 20);
    pc::PrintItem("FILTER TYPE: ");
    pc::Color(15, 1);
    pc::PrintItem(spec.BandTypeName);
    pc::Color(14, 1);
    pc::PrintLine("   FILTER LENGTH:" + pc::PrintForm(static_cast<float>(spec.FirLength)));
    pc::PrintTab(22);
    pc::PrintLine("SAMPLING FREQUENCY (Hz): " + EngineeringText(fs));
    pc::NewLine();
    pc::PrintLine(">>> Current Arbitrary Magnitude Data ..........");
    if (s.total == 0) {
        pc::NewLine();
        pc::Color(12, 1);
        pc::PrintLine("... no data specified yet...");
        pc::Color(14, 1);
        pc::NewLine();
    } else {
        pc::Color(11, 1);
        pc::PrintTab(20);
        pc::PrintLine("Band #         Number of points specified");
        pc::Color(14, 1);
        for (int b = 1; b <= spec.BandCount; ++b) {
            // The row is noted before printing, since PrintLine moves the cursor to the next one.
            // PaintAttribute then recolours the finished row for bands 2, 4 and so on, which gives
            // the table its stripes.
            const int row = pc::CsrLin();
            pc::PrintTab(20);
            pc::PrintLine(pc::UsingText("  ##                #######",
                                        {b, static_cast<float>(PointCount(s.points, b))}));
            if (b % 2 == 0) PaintAttribute(row, 20, row, 60, 95);
        }
    }
    pc::PrintLine(">>> Filter frequency band specifications.......");
    pc::Color(11, 1);
    pc::PrintTab(12);
    pc::PrintLine("        LOW EDGE       HIGH EDGE");
    pc::PrintTab(12);
    pc::PrintLine("BAND      (Hz)           (Hz)        TYPE      WEIGHT");
    pc::Color(14, 1);
    for (int b = 1; b <= spec.BandCount; ++b) {
        const auto i = static_cast<std::size_t>(b);
        // Edges are stored as fractions of the sampling frequency, in pairs from index 1: band 2
        // has its low edge at 3 and its high edge at 4. With a sampling frequency of 8000, a
        // stored 0.25 is shown as 2000 Hz.
        const float lo = spec.BandEdges[2 * i - 1] * fs;
        const float hi = spec.BandEdges[2 * i] * fs;
        const int row = pc::CsrLin();
        pc::PrintTab(12);
        // The picture is put together for each row because EngFormat chooses the number field from
        // the value itself. A desired value of exactly 1 reads PASS, any other reads STOP.
        pc::PrintLine(pc::UsingText(" ##   " + EngFormat(lo) + "   " + EngFormat(hi) +
                                        "    \\  \\  " + "  ####.#####",
                                    {b, lo, hi, spec.BandDesired[i] == 1 ? "PASS" : "STOP",
                                     spec.BandWeights[i]}));
        if (b % 2 == 0) PaintAttribute(row, 12, row, 67, 95);
    }
    // Puts the cursor on the bottom row for the wait, away from the tables, whose length depends
    // on the band count.
    pc::Locate(25, 1);
    WaitForKey(WaitForKeyForm::NoDots);
}

}  // namespace velkor::nibarlow
