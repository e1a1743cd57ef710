// The multiband design: its three-field form, the band table and the
// summary with its checks.
#include <string>

#include "fir_equiripple/equiripple_sizes.h"
#include "fir_equiripple/yorvinta/screens.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "suite/codes.h"

namespace velkor::yorvinta {

// Each pass of the loop runs form, form check, band table, summary and table check. Esc in the
// table or a failed check starts again at the form, which shows the block's current values; Esc in
// the form itself leaves for the title.
Next MultibandForm(YorvintaState& s) {
    SpecExtension& spec = s.block.spec;
    s.type = kBandMultiband;
    spec.BandTypeName = BandTypeName(kBandMultiband);
    // StartYorvinta reads 0 as no specification; the type is written only when
    // ChainToDesiredMagnitude leaves.
    s.block.SpecBandType = 0;
    for (;;) {
        pc::Color(15, 1);
        pc::Cls();
        pc::Color(14, 1);
        PrintCentered(">> MULTIBAND EQUIRIPPLE FIR FILTER DESIGN  <<", 3);
        pc::Color(15, 1);
        pc::NewLine();
        pc::NewLine();
        const std::string labels[] = {
            "            Sampling Frequency (HZ)",
            "   Filter length (range: 4 to" +
                pc::NumberText(static_cast<float>(kMaxEquirippleLength)) + ")",
            "    Number of bands (range: 2 to 7)"};
        float values[] = {spec.SamplingFrequency, static_cast<float>(spec.FirLength),
                          static_cast<float>(spec.BandCount)};
        if (EditMultibandParameters(labels, values) == pc::kKeyEsc) return Next::Title;
        spec.SamplingFrequency = values[0];
        const int length = pc::CInt(values[1]);
        const int bands = pc::CInt(values[2]);
        // Stored before the check, so a refused entry is shown again for correction. The check
        // itself gets the int values, not these narrowed copies.
        spec.FirLength = static_cast<int16_t>(length);
        spec.BandCount = static_cast<int16_t>(bands);
        const std::string problem = CheckMultibandForm(spec.SamplingFrequency, length, bands);
        if (!problem.empty()) {
            ShowErrorBox(problem, 13);
            continue;
        }
        spec.BandEdges[1] = 0;
        // Must follow the check, since bands is used as an index: 3 bands set BandEdges[6].
        spec.BandEdges[static_cast<std::size_t>(2 * bands)] = spec.SamplingFrequency / 2;
        if (EditBandTable(s) == pc::kKeyEsc) continue;

        pc::Color(15, 1);
        pc::Cls();
        pc::Color(14, 1);
        PrintCentered("SPECIFICATIONS FOR" + pc::NumberText(static_cast<float>(bands)) +
                          " BAND EQUIRIPPLE FIR FILTER OF LENGTH" +
                          pc::NumberText(static_cast<float>(length)),
                      1);
        pc::Color(15, 1);
        pc::NewLine();
        pc::PrintTab(20);
        pc::PrintLine("Sampling Frequency (Hz) = " + NumberToText(spec.SamplingFrequency, -1));
        pc::NewLine();
        BandTableHeading();
        for (int b = 1; b <= bands; ++b) {
            // Read before printing, because PrintBandRow ends the line and the highlight for even
            // bands needs the row just printed.
            const int row = pc::CsrLin();
            PrintBandRow(s, b);
            if (b % 2 == 0) PaintAttribute(row, 5, row, 75, 95);
            // Five bands with blank lines span 9 rows, but seven would span 13 and run into the
            // menu at row 16, so 6 or 7 bands are packed.
            if (bands < 6) pc::NewLine();
        }
        // Checked after the summary is drawn, so the error box appears with the offending values
        // on screen.
        const std::string bad = CheckMultibandTable(spec);
        if (!bad.empty()) {
            ShowErrorBox(bad, 20);
            continue;
        }
        return NextActionMenu(s, 16, 25);
    }
}

}  // namespace velkor::yorvinta
