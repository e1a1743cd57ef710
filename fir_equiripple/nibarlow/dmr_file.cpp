// SAVE TO DISK FILE: the points written to a desired-magnitude file in the
// data path.
#include <cctype>
#include <string>

#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/nibarlow/handover_io.h"
#include "fir_equiripple/nibarlow/screens.h"
#include "freq_response/log10_floor.h"
#include "lib/field_editor.h"
#include "lib/file_name_check.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "shell/datafiles.h"

namespace velkor::nibarlow {

namespace {

// A DMR name names a file in the data path: no drive, no folder, no wildcard.
bool PlainFileName(const std::string& name) {
    return ValidFileName(name) != 0 && name.find_first_of(":\\/*?") == std::string::npos;
}

}  // namespace

void WriteDmrFile(NibarlowState& s) {
    if (s.total == 0) {
        ShowMessage(s, "...no magnitude response points specified...", 15);
        return;
    }
    const SpecExtension& spec = s.block.spec;
    pc::Color(14, 1);
    pc::Cls();
    ShowEscHint();
    PrintCenteredRow("SAVING DMR VALUES TO A DISK FILE", 2);
    PrintCenteredRow("[File will be on path " + DataPath(s) + "]", 5);
    std::string digits = "000" + std::to_string(spec.FirLength);
    digits = digits.substr(digits.size() - 4);
    pc::Color(12, 1);
    PrintCenteredRow("{ We suggest that the file name be of the form EQR" + digits + "@.DMR }", 7);
    PrintCenteredRow("{ where @ is a sequence letter from A to Z }", 8);
    pc::Color(14, 1);
    pc::Locate(10, 25);
    pc::PrintItem(">> File name ? ");
    const EditFieldResult name = EditField(s.fileName, 12, {.verticalKeysEnd = false});
    if (name.key == pc::kKeyEsc) return;
    std::string upper = pc::Trim(name.text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!PlainFileName(upper)) {
        ShowMessage(s, "...invalid file name...", 12);
        return;
    }
    s.fileName = upper;
    pc::Locate(15, 1);
    pc::Color(14, 1);
    pc::PrintLine(">> Label for inclusion in file : ");
    pc::NewLine();
    const EditFieldResult label = EditField(s.label, 78);
    if (label.key == pc::kKeyEsc) return;
    s.label = label.text;

    DmrBlock dmr;
    dmr.label = s.label;
    dmr.samplingFrequency = SamplingFrequency(s);
    for (int b = 1; b <= spec.BandCount; ++b) {
        std::vector<DmrPoint>& band = dmr.bands.emplace_back();
        const auto bi = static_cast<std::size_t>(b);
        for (int k = 1; k <= PointCount(s.points, b); ++k) {
            const auto ki = static_cast<std::size_t>(k);
            band.push_back({s.points.freq[bi][ki], 20 * Log10Floor(s.points.mag[bi][ki])});
        }
    }
    std::string text;
    Status st = FormatDmrFile(dmr, text);
    if (st.ok) st = CreateDataFile(DataPath(s) + s.fileName, text);
    if (!st.ok) {
        // Nothing written stands for these points.
        s.fileIsPoints = false;
        ShowMessage(s, "...file not written: " + st.message + "...", 12);
        return;
    }
    s.unsaved = 0;
    s.fileIsPoints = true;
}

}  // namespace velkor::nibarlow
