// SAVE TO DISK FILE and DISK FILE INPUT: the points written to and read
// from a desired-magnitude file in the data path.
#include <string>

#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/nibarlow/dmr_points.h"
#include "fir_equiripple/nibarlow/handover_io.h"
#include "fir_equiripple/nibarlow/screens.h"
#include "freq_response/log10_floor.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "shell/datafiles.h"
#include "shell/doshelpers.h"

namespace velkor::nibarlow {

namespace {

// The points of the table dropped after a file that could not be used.
void DropPoints(NibarlowState& s) {
    // The label and the typed file name stay, so only what describes the points themselves is
    // reset.
    ClearPoints(s.points);
    s.total = 0;
    s.unsaved = 0;
    s.pointsFile.clear();
}

// "Band edge frequencies ... not accepted." in a magenta panel, and the wait.
void ShowEdgeDisagreement() {
    ClearWindow(18, 10, 22, 71, 94);
    pc::Color(14, 5);
    PrintCenteredRow("Band edge frequencies in this file do not agree", 19);
    PrintCenteredRow("with current band edge values--data are not accepted.", 20);
    pc::Locate(22, 10);
    WaitForKey(WaitForKeyForm::NoDots);
    pc::Color(15, 1);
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
    // Keeps the last four digits: 65 becomes "00065" and then "0065", while 1234 becomes "0001234"
    // and then "1234".
    digits = digits.substr(digits.size() - 4);
    pc::Color(12, 1);
    PrintCenteredRow("{ We suggest that the file name be of the form EQR" + digits + "@.DMR }", 7);
    PrintCenteredRow("{ where @ is a sequence letter from A to Z }", 8);
    pc::Color(14, 1);
    pc::Locate(10, 25);
    pc::PrintItem(">> File name ? ");
    const EditFieldResult name = EditField(s.fileName, 12, {.verticalKeysEnd = false});
    // Esc here leaves the state untouched. Esc at the label further down keeps the new file name
    // but neither writes a file nor clears the unsaved mark.
    if (name.key == pc::kKeyEsc) return;
    const std::string upper = DmrFileName(name.text);
    // The checked, upper-case name is what gets stored; an invalid entry leaves the previous file
    // name in place for the next attempt.
    if (upper.empty()) {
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
        // Each band gets an entry even when it has no points, because a band is known by its
        // position: band b is at index b - 1.
        std::vector<DmrPoint>& band = dmr.bands.emplace_back();
        const auto bi = static_cast<std::size_t>(b);
        for (int k = 1; k <= PointCount(s.points, b); ++k) {
            const auto ki = static_cast<std::size_t>(k);
            // The table holds linear magnitudes and the file holds dB, so 0.1 is written as about
            // -20. Frequencies go out as the table has them, as fractions of the sampling
            // frequency written with the block.
            band.push_back({s.points.freq[bi][ki], 20 * Log10Floor(s.points.mag[bi][ki])});
        }
    }
    std::string text;
    Status st = FormatDmrFile(dmr, text);
    // The file is created only after the whole text has been formatted, so a formatting error
    // leaves the disk alone.
    if (st.ok) st = CreateDataFile(DataPath(s) + s.fileName, text);
    if (!st.ok) {
        // A file is replaced only once its new content is complete: whatever
        // file the points came from is still theirs.
        ShowMessage(s, "...file not written: " + st.message + "...", 12);
        return;
    }
    // Only a completed write clears the unsaved mark and ties the points to this file.
    s.unsaved = 0;
    s.pointsFile = s.fileName;
}

// False means only that Esc was typed at the file name. Refusals and a declined file return true
// just as a successful read does, so the caller cannot take true as a sign that points were
// loaded.
bool ReadDmrFile(NibarlowState& s) {
    const SpecExtension& spec = s.block.spec;
    ClearWindow(7, 15, 11, 66, 110);
    ShowEscHint();
    pc::Color(14, 6);
    PrintCenteredRow("File must be on path " + DataPath(s), 8);
    pc::Color(15, 6);
    pc::Locate(10, 26);
    pc::PrintItem(">> File name ");
    const EditFieldResult typed = EditField("", 12, {.verticalKeysEnd = false});
    pc::Color(15, 1);
    if (typed.key == pc::kKeyEsc) return false;
    const std::string name = DmrFileName(typed.text);
    if (name.empty()) {
        ShowMessage(s, "...invalid file name...", 21);
        return true;
    }
    // Kept before the file is looked for, so a name that is not found still becomes the current
    // file name, which WriteDmrFile offers as its default.
    s.fileName = name;
    const std::string dosName = DataPath(s) + name;
    if (FileExists(s.dos, dosName) == 0) {
        ShowMessage(s, "... file not found...", 21);
        return true;
    }
    std::string text;
    if (const Status st = LoadDataFile(dosName, text); !st.ok) {
        ShowMessage(s, "...file not read: " + st.message + "...", 21);
        return true;
    }
    // The whole file is parsed at once, but its faults are reported in the order of the dialogue.
    // stoppedAt tells how far the parse got, and each later stage checks it before using the part
    // it needs.
    const DmrFileSteps file = ReadDmrFileSteps(text, static_cast<std::size_t>(spec.BandCount));
    // Without a recognised start and label there is nothing to show the user, so the file is
    // refused before the table is touched.
    if (file.stoppedAt == DmrReadStep::NotDmr || file.stoppedAt == DmrReadStep::Label) {
        ShowMessage(s, "...invalid file...", 21);
        return true;
    }
    // A first line without a label keeps the label in hand.
    if (file.labelGiven) s.label = file.dmr.label;
    ClearWindow(13, 1, 16, 80, 110);
    pc::Color(14, 6);
    pc::Locate(13, 1);
    pc::PrintItem(">> Label in DMR file:");
    pc::Color(15, 6);
    pc::Locate(15, 1);
    pc::PrintItem(s.label);
    pc::Color(15, 1);
    ClearWindow(25, 1, 25, 80, 31);
    pc::Locate(18, 29);
    const std::string use[] = {" USE THIS FILE ? ", "NO", "YES"};
    // Both boxes of this function share one remembered answer. YES is choice 2, so the box about
    // sampling frequencies starts on its second entry, scaling.
    s.sharedAnswer = ChoiceBox(use, s.save,
                               {.centre = true, .close = ChoiceBoxClose::Restore, .background = 6,
                                .choice = s.sharedAnswer});
    // Declining keeps the points already in the table, but the label shown from the file stays in
    // s.label.
    if (s.sharedAnswer != 2) return true;

    // From here on the table holds the file's points or none.
    if (file.stoppedAt == DmrReadStep::SamplingFrequency) {
        DropPoints(s);
        ShowMessage(s, file.endedEarly ? "...end of file encountered..." : "...invalid file...", 19);
        return true;
    }
    const float fileRate = file.dmr.samplingFrequency;
    // A factor of 1 takes the fractions as they are. That fits equal sampling frequencies and also
    // scaling, where each point keeps its place relative to the new rate.
    float r = 1;
    bool absolute = false;
    if (fileRate != SamplingFrequency(s)) {
        pc::Locate(15, 21);
        const std::string rates[] = {"Sampling Frequencies are Different",
                                     "Use DMR points as Absolute Frequencies",
                                     "Scale DMR points to new Sampling Frequency"};
        s.sharedAnswer = ChoiceBox(rates, s.save,
                                   {.centre = true, .allowEsc = true,
                                    .close = ChoiceBoxClose::Restore, .background = 7,
                                    .choice = s.sharedAnswer});
        if (s.sharedAnswer == 0) return true;
        absolute = s.sharedAnswer == 1;
        // Absolute use keeps the Hz values. With a file rate of 8000 and a current rate of 10000,
        // r is 0.8, and a point at 0.25, which is 2000 Hz, moves to 0.2, again 2000 Hz.
        if (absolute) r = fileRate / SamplingFrequency(s);
    }
    // Faults in the points themselves are reported only here, after the rate question, so the
    // table never receives part of a file.
    if (file.stoppedAt != DmrReadStep::Complete) {
        DropPoints(s);
        ShowMessage(s, file.endedEarly ? "...end of file encountered..." : "...invalid file...", 19);
        return true;
    }
    // A refusal has already emptied the table; DropPoints is still needed to reset the total, the
    // unsaved mark and the file name that belonged to the old points.
    switch (TakeDmrPoints(file.dmr, spec, r, s.points)) {
        case DmrTake::Taken:
            break;
        case DmrTake::TooManyPoints:
            DropPoints(s);
            ShowMessage(s, "...more than 200 points in a band...", 19);
            return true;
        case DmrTake::NotAscending:
            DropPoints(s);
            ShowMessage(s, "...frequencies not ascending within a band...", 19);
            return true;
        case DmrTake::EdgesDisagree:
            DropPoints(s);
            ShowEdgeDisagreement();
            return true;
    }
    s.total = TotalPoints(s.points, spec.BandCount);
    // Points taken as absolute frequencies are no longer the file's
    // fractions: they are to be saved before the file can stand for them.
    s.unsaved = absolute ? -1 : 0;
    s.pointsFile = absolute ? "" : name;
    return true;
}

}  // namespace velkor::nibarlow
