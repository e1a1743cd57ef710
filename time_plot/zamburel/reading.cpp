/*
 * Finds out what kind of data file the block names and brings one sequence of samples into the
 * state. MainPass loads the text, takes the kind from its first tagged line, asks for the category
 * and passes the text to one of three readers: stored responses, FIR coefficients or excitation
 * samples. A reader that returns Read has set the samples, their count, their largest magnitude
 * and both index ranges, which plotting relies on. The other outcomes tell the main loop to try
 * again or to leave.
 */
#include "time_plot/zamburel/reading.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "shell/datafiles.h"
#include "time_plot/sample_values.h"
#include "time_plot/zamburel/handover_io.h"
#include "time_plot/zamburel/screens.h"

namespace velkor::zamburel {
namespace {

void ShowReading() { PutColoured(10, 1, "...reading file...", 26); }
void EraseReading() { PutAt(10, 1, std::string(20, ' ')); }

// The samples of a block, cut to what the plotter holds.
void TakeSamples(ZamburelState& s, const std::vector<float>& samples) {
    ShowReading();
    // Samples beyond kMaxPlotSamples are dropped, and the largest magnitude is taken from the kept
    // ones. An empty block leaves a count of 0 and a last index of -1, which PlotLoop turns into
    // the error exit.
    s.sampleCount = static_cast<int>(std::min<std::size_t>(samples.size(), kMaxPlotSamples));
    s.samples.assign(samples.begin(), samples.begin() + s.sampleCount);
    s.maxMagnitude = MaxMagnitude(s.samples);
    EraseReading();
    s.dataFirst = 0;
    s.dataLast = s.sampleCount - 1;
    s.plotFirst = s.dataFirst;
    s.plotLast = s.dataLast;
}

std::string FormTextOf(const std::string& formText) {
    // Looks for the separator at the very start only: ", abc" becomes "abc", while "a, b" stays
    // whole.
    return formText.rfind(", ", 0) == 0 ? formText.substr(2) : formText;
}

// Fills the description before the user has agreed to the block. The count set here is the block's
// full length, for display; TakeSamples later replaces it with the number kept. The source kind
// must already be known, as FIR data get no form text.
void Describe(ZamburelState& s, const TimeResponseBlock& b) {
    const bool fir = s.sourceKind == "FIR";
    // The quantization text still in the state goes in as an argument, so the results are
    // collected in t before any field is replaced.
    const ArithmeticTexts t = DescribeArithmetic(b.topology, b.accumulation, b.quantization, b.overflow, b.scaling,
                                                 fir, s.quantizationText);
    s.topologyText = t.topology;
    s.accumulationText = t.accumulation;
    s.quantizationText = t.quantization;
    s.overflowText = t.overflow;
    s.scalingText = t.scaling;
    s.formText = fir ? "" : FormTextOf(b.formText);
    s.coefficientWordlength = b.coefficientWordlength;
    s.computationWordlength = b.computationWordlength;
    s.sampleCount = static_cast<int>(b.samples.size());
    s.dataFirst = 0;
}

// The description lines of a block from row 15 on, column 20.
int DescriptionLines(const ZamburelState& s, int row) {
    if (s.computationWordlength > s.coefficientWordlength)
        PutAt(row++, 20, "Coefficient wordlength:" + Num(s.coefficientWordlength) + "bits plus sign.");
    PutAt(row++, 20, s.computationWordlength == 24
                         ? std::string("Floating point computation")
                         : "Computation wordlength:" + Num(s.computationWordlength) + "bits plus sign.");
    return row;
}

int ShowTimeBlock(ZamburelState& s) {
    // The window must hold the longest case: with two wordlength lines the last text falls on row
    // 20, inside the frame that ends at 21.
    SaveRegion(13, 10, 21, 70, s.save);
    ClearWindow(13, 10, 21, 70, 110);
    pc::Color(14, 6);
    PutAt(14, 10, "*  Time Response:" + Num(s.sampleCount) + "samples beginning at" + Num(s.dataFirst));
    int row = DescriptionLines(s, 15);
    PutAt(row++, 20, "Excitation samples from file " + BareName(s.block.ExcitationFileName));
    PutAt(row++, 30, " with scale factor" + Num(s.excitationScale));
    PutAt(row++, 20, s.formText + "; " + s.topologyText + "; " + s.scalingText);
    PutAt(row, 20, s.accumulationText + s.quantizationText + s.overflowText);
    pc::Color(15, 1);
    // The question box uses s.save for its own background, which would overwrite the region saved
    // above. The copy keeps that region for the restore.
    ScreenSaveBuffer keep = s.save;
    const int answer = YesNo(s, " Do you wish to plot this response ? ", 7, 19, true);
    RestoreRegion(13, 10, 21, 70, keep);
    return answer;
}

int ShowImpulseBlock(ZamburelState& s) {
    // One row shorter in the frame than the forced response, which has two more lines about its
    // excitation; here the last text falls on row 18 at most.
    SaveRegion(13, 10, 20, 70, s.save);
    ClearWindow(13, 10, 20, 70, 110);
    pc::Color(14, 6);
    PutAt(14, 10, s.responseLabel + Num(s.sampleCount) + "samples beginning at " + Num(s.dataFirst));
    int row = DescriptionLines(s, 15);
    PutAt(row++, 20, s.formText + "; " + s.topologyText + "; " + s.scalingText);
    PutAt(row, 20, s.accumulationText + s.quantizationText + s.overflowText);
    pc::Color(15, 1);
    ScreenSaveBuffer keep = s.save;
    const int answer = YesNo(s, " Do you wish to plot this response ? ", 5, 19, true);
    RestoreRegion(13, 10, 20, 70, keep);
    return answer;
}

// The stored responses: the forced ones, or the impulse and step ones.
PassOutcome StoredResponse(ZamburelState& s, const std::string& text) {
    FilterDataFile file;
    const Status st = ReadFilterDataFile(text, file);
    if (!st.ok) {
        // Cut to 78 characters so that the message fits the width of the screen.
        ShowMessage(s, st.message.substr(0, 78), 20);
        return PassOutcome::ErrorExit;
    }
    // Fixed before the loop, because responseKind is rewritten below for each impulse or step
    // block shown.
    const bool time = s.responseKind == "T";
    PutColoured(20, 34, "...looking...", 26);
    for (const AppendedBlock& a : file.appended) {
        const auto* b = std::get_if<TimeResponseBlock>(&a);
        if (b == nullptr) continue;
        const bool forced = b->kind == ResponseKind::Forced;
        const bool impulseOrStep = b->kind == ResponseKind::Impulse || b->kind == ResponseKind::Step;
        if (time ? !forced : !impulseOrStep) continue;
        Describe(s, *b);
        int answer = 0;
        if (time) {
            std::string name = b->excitationFile;
            // The cast to unsigned char is needed: toupper is undefined for negative values, which
            // a plain char above 127 can have.
            for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // Name and scale are stored before the question, because the window reads them from
            // the state. A declined block therefore leaves its values behind until another forced
            // response replaces them.
            StoreExcitationFileName(s, name);
            s.excitationScale = b->excitationScale;
            answer = ShowTimeBlock(s);
        } else {
            const bool impulse = b->kind == ResponseKind::Impulse;
            s.responseKind = impulse ? "I" : "S";
            s.responseLabel = impulse ? "Impulse response:" : "Step response:";
            answer = ShowImpulseBlock(s);
        }
        // Esc leaves the program, YES takes the block, and NO goes on to the next matching block
        // in the file.
        if (answer == 0) return PassOutcome::NormalExit;
        if (answer == 1) {
            TakeSamples(s, b->samples);
            return PassOutcome::Read;
        }
        PutColoured(20, 34, "...looking...", 26);
    }
    // Reached also when the user declined each matching block. Again makes the main loop start a
    // new pass with the category and response questions.
    ShowMessage(s, time ? "Can't find time response" : "Can't find impulse/step response", 20);
    return PassOutcome::Again;
}

PassOutcome FirCoefficients(ZamburelState& s, const std::string& text) {
    FilterDataFile file;
    const Status st = ReadFilterDesign(text, file);
    if (!st.ok) {
        ShowMessage(s, st.message.substr(0, 78), 20);
        return PassOutcome::ErrorExit;
    }
    pc::Cls();
    pc::PrintLine("");
    PutColoured(2, 17, "-- PLOTTING OF FIR FILTER IMPULSE RESPONSE --", 14);
    pc::Locate(4, 1);
    pc::PrintLine(MakeTitleLine(DataFileName(s)));
    // Coefficients stored with any other wordlength end in the error exit.
    if (file.design.wordlength != 24) return PassOutcome::ErrorExit;
    const int n = file.firSpec.length;
    const std::vector<float>& taps = file.design.taps;
    // The file holds half of a symmetric response, rounded up to include the middle tap. Length 5
    // uses 3 taps and gives t0 t1 t2 t1 t0, with t2 written twice to the same place; length 4 uses
    // 2 and gives t0 t1 t1 t0.
    const int h = (n + 1) / 2;
    // Keeps the mirroring loop from reading past the taps when the file has fewer than the length
    // calls for.
    if (n <= 0 || static_cast<int>(taps.size()) < h) return PassOutcome::ErrorExit;
    ShowReading();
    s.samples.assign(static_cast<std::size_t>(n), 0.0f);
    for (int i = 0; i < h; ++i) {
        s.samples[static_cast<std::size_t>(i)] = taps[static_cast<std::size_t>(i)];
        s.samples[static_cast<std::size_t>(n - 1 - i)] = taps[static_cast<std::size_t>(i)];
    }
    s.maxMagnitude = MaxMagnitude(s.samples);
    EraseReading();
    s.responseKind = "I";
    s.coefficientWordlength = 24;
    s.sampleCount = n;
    s.dataFirst = 0;
    s.dataLast = n - 1;
    s.plotFirst = 0;
    s.plotLast = n - 1;
    return PassOutcome::Read;
}

PassOutcome ExcitationSamples(ZamburelState& s, const std::string& text) {
    ExcitationFile file;
    const Status st = ReadExcitationFile(text, file);
    if (!st.ok) {
        ShowMessage(s, st.message.substr(0, 78), 20);
        return PassOutcome::ErrorExit;
    }
    s.userLabel = file.label;
    PutAt(5, 1, s.userLabel.empty() ? "...(no label in file)..." : "...label in file...");
    PutColoured(6, 1, s.userLabel, 12);
    // NO leaves the program just as Esc does, as there is no further block to offer.
    if (YesNo(s, "Do you wish to plot these samples ?", 10, 20, true) != 1) return PassOutcome::NormalExit;
    TakeSamples(s, file.samples);
    return PassOutcome::Read;
}

}  // namespace

// The first tagged line decides, even when it is too short to hold a kind. "x<..FIR 12" gives
// "FIR"; a tagged line of four characters gives an empty kind, and later lines are not looked at.
std::string TaggedKind(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Without this a file with CR LF line ends could carry the CR into a short kind.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() >= 2 && line[1] == '<') {
            if (line.size() >= 3 && line[2] == 'E') return "USER";
            return std::string(line.size() > 4 ? line.substr(4, 3) : std::string_view());
        }
        at = end + 1;
    }
    return "";
}

PassOutcome MainPass(ZamburelState& s) {
    pc::SetScreenMode(pc::GraphicsMode::Text);
    ShowPassHeading(s, true);
    std::string text;
    if (!LoadDataFile(DataFileName(s), text).ok) return PassOutcome::ErrorExit;
    s.sourceKind = TaggedKind(text);
    if (s.sourceKind == "FIR") {
        const int c = Choose(s,
                             {" SELECT DATA CATEGORY FOR PLOTTING ", "Impulse Response using Coefficients",
                              "Computed Impulse/Step or Forced Time Response"},
                             11, 16, s.categoryChoice, true);
        if (c == 0) return PassOutcome::NormalExit;
        // Kept so that the box opens on the same item in the next pass; Esc leaves the earlier
        // choice in place.
        s.categoryChoice = c;
        s.dataCategory = c == 1 ? "FIRcoeff" : "IRTR";
    } else if (s.sourceKind == "IIR") {
        s.dataCategory = "IRTR";
    } else if (s.sourceKind == "USER") {
        s.dataCategory = "USER";
    } else {
        return PassOutcome::ErrorExit;
    }
    if (s.dataCategory == "FIRcoeff") return FirCoefficients(s, text);
    if (s.dataCategory == "USER") return ExcitationSamples(s, text);
    const int r = Choose(s, {" Time or Impulse/Step response ? ", "Time", "Impulse / Step"}, 10, 21,
                         s.responseChoice, true);
    if (r == 0) return PassOutcome::NormalExit;
    s.responseChoice = r;
    // "I" covers both impulse and step at this point; StoredResponse narrows it to "I" or "S" from
    // the block it shows.
    s.responseKind = r == 1 ? "T" : "I";
    return StoredResponse(s, text);
}

void ErrorExit(ZamburelState& s) {
    ShowMessage(s, "***ERROR: Can't find data in " + BareName(DataFileName(s)) +
                       "...returning to VELKOR command level. ",
                10);
    ReturnToShell(s);
}

}  // namespace velkor::zamburel
