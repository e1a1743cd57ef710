// Item 1 with a file as the source: an excitation file, or the kind, the
// block and the index range of a stored time response. What the block's
// header says becomes the program's state only when its samples are read,
// so an abandoned selection leaves the state describing the block whose
// spectrum is kept.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "lib/lowlevel.h"
#include "lib/param_table.h"
#include "lib/print_centered.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "shell/datafiles.h"
#include "spectrum/morbelk/block_facts.h"
#include "spectrum/morbelk/handover_io.h"
#include "spectrum/morbelk/input.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/sample_block.h"
#include "spectrum/transform_prep.h"
#include "suite/codes.h"

namespace velkor::morbelk {
namespace {

// The block a selection would take, held apart from the state until read.
struct PendingBlock {
    // Decides which header facts SelectBlock shows and stores; "USER" marks an excitation file.
    std::string sourceKind;    // "USER", "IIR" or "FIR"
    std::string responseKind;  // "ELSE", "T", "I", "S", "P"
    float samplingFrequency = 0;
    SpectrumResponseInfo info;
    std::string fileLabel;
    // Not owned: it points into the file object of the calling function, which must live until
    // SelectBlock has copied the range.
    const std::vector<float>* samples = nullptr;
    int sampleCount = 0;  // the samples held, at most the file limit
};

// Cuts the message to 78 characters, shows it and leaves for the shell. It does not return, so
// callers need no error path after it.
[[noreturn]] void Fatal(MorbelkState& s, const std::string& text) {
    ShowMessage(s, text.substr(0, 78), 10);
    ReturnToShell(s);
}

[[noreturn]] void NoData(MorbelkState& s) {
    Fatal(s, "***ERROR: Can't find data in " + WithoutPath(s.dataFileName) +
                 "...returning to VELKOR command level. ");
}

// The first line with "<" as its second character, or "".
std::string FirstTagLine(const std::string& text) {
    // Walks the text line by line, accepts both "\n" and "\r\n" ends, and takes a last line
    // without an end as well. The length test guards the look at the second character.
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() >= 2 && line[1] == '<') return line;
        at = end + 1;
    }
    return "";
}

// The range of the block and its samples read into the state. False after Esc.
bool SelectBlock(MorbelkState& s, const PendingBlock& b) {
    SpectrumState& st = s.spectrum;
    // Indexes count from 0, so 1000 samples offer 0 to 999.
    const int lastIndex = b.sampleCount - 1;
    const std::array<std::string, 2> labels = {"Sample index for beginning of block ",
                                               "      Sample index for end of block "};
    // Only an inconsistent range comes round again; Esc and a completed read both leave the
    // function.
    for (;;) {
        pc::Color(15, 1);
        pc::Cls();
        if (b.sourceKind == "USER") {
            pc::PrintLine("...label in file...");
            pc::Color(12, 1);
            PrintCentered(b.fileLabel, 2);
            pc::Color(15, 1);
        }
        PrintCentered("** Any block of data between indexes" + std::string(" 0") + " and" +
                          pc::NumberText(static_cast<float>(lastIndex)) + " may be input to the FFT.",
                      5);
        pc::Locate(8, 1);
        st.DataPresent = kFalse;
        std::array<float, 2> v = {0.0f, static_cast<float>(lastIndex)};
        const ParamTableResult edit = ParamTableEdit(labels, v, {.labelColumn = 5, .engineering = false});
        if (edit.escaped) return false;
        // The test is for edited values, since the untouched table already holds the full range.
        if (edit.changed && !BlockRangeConsistent(v[0], v[1], lastIndex)) {
            ShowMessage(s, "INCONSISTENT VALUES", 12);
            continue;
        }
        if (!edit.changed) v = {0.0f, static_cast<float>(lastIndex)};
        const BlockRange range = SelectedBlock(v[0], v[1], kMaxSpectrumSamples);
        pc::NewLine();
        pc::Color(26, 1);
        pc::PrintLine("...reading file...");
        pc::Color(15, 1);

        // One element more than the count, left at zero: 256 selected samples give 257 elements.
        // KeyboardInput builds its vector the same way.
        st.SampleValues.assign(static_cast<std::size_t>(range.count) + 1, 0.0f);
        // Copies the samples, so the state no longer depends on the file object once this is done.
        std::copy_n(b.samples->begin() + range.first, range.count, st.SampleValues.begin());
        // The size of the whole block in the file; SelectedCount below is the part of it that was
        // taken.
        st.SampleCount = static_cast<int16_t>(b.sampleCount);
        st.BlockFirst = range.first;
        st.BlockLast = range.last;
        st.SelectedCount = range.count;
        st.SourceKind = b.sourceKind;
        st.ResponseKind = b.responseKind;
        // An excitation file brings no sampling frequency in its PendingBlock, where the field
        // stays 0, so the frequency already in the state is kept.
        if (b.sourceKind != "USER") st.DataSamplingFrequency = b.samplingFrequency;
        st.ResponseInfo = b.info;
        st.FileLabel = b.fileLabel;
        // Done here and not when the block is found, so a forced response that was looked at and
        // declined does not reach the hand-over block.
        if (b.responseKind == "T") RecordExcitationFile(s, b.info.ExcitationName);
        st.DataPresent = kTrue;
        // The spectrum and the window belonged to the previous samples, so both flags fall with
        // the new block.
        st.SpectrumComputed = kFalse;
        st.Windowed = kFalse;
        return true;
    }
}

// Indexed by the menu item less one, so the order must follow the items offered in ResponseInput.
const char* const kMissing[] = {"Can't find time response", "Can't find impulse/step response",
                                "Can't find sinusoidal response"};

// Menu item 2 covers two kinds. The default stands for item 3, because the caller has already left
// on 0.
bool KindMatches(int item, ResponseKind kind) {
    switch (item) {
        case 1:
            return kind == ResponseKind::Forced;
        case 2:
            return kind == ResponseKind::Impulse || kind == ResponseKind::Step;
        default:
            return kind == ResponseKind::Sinusoidal;
    }
}

// Reads the whole filter file, asks which kind of response is wanted, then offers the matching
// blocks one after another until one is taken, the user leaves or the blocks run out. The samples
// reach the state through SelectBlock alone.
void ResponseInput(MorbelkState& s, const std::string& text, const std::string& kind) {
    FilterDataFile file;
    if (const Status r = ReadFilterDataFile(text, file); !r.ok) Fatal(s, " " + r.message + " ");
    const bool fir = file.kind == FilterKind::Fir;
    // Recorded before the first question, so the shell gets the order even when no response is
    // chosen.
    RecordFilterOrder(s, fir ? file.firSpec.length : file.iirSpec.order);
    const float fs = fir ? file.firSpec.samplingFrequency : file.iirSpec.samplingFrequency;
    // Written as a negation so that a value that is not a number is refused too, which a test for
    // fs <= 0 would let through.
    if (!(fs > 0))
        Fatal(s, " The sampling frequency in " + WithoutPath(s.dataFileName) + " is not positive ");

    const int item = Choose(s, {" Time, Impulse/Step, or Sinusoidal Response ? ", "Time", "Impulse / Step", "Sinusoidal"},
                            5, 15, s.remembered.responseKind);
    // Leaving here keeps the remembered choice as it was.
    if (item == 0) return;
    s.remembered.responseKind = item;
    // Kept outside the loop so that the search goes on where it stopped. With forced, step and
    // forced blocks, declining the first leads to index 2, and declining that one ends in the
    // message.
    std::size_t at = 0;
    for (;;) {
        const TimeResponseBlock* found = nullptr;
        for (; at < file.appended.size(); ++at) {
            pc::Color(26, 1);
            PutAt(20, 34, "...looking...");
            pc::Color(15, 1);
            // The appended blocks can be of several types; one that is not a time response gives
            // null and is passed over.
            const auto* t = std::get_if<TimeResponseBlock>(&file.appended[at]);
            if (t != nullptr && KindMatches(item, t->kind)) {
                found = t;
                break;
            }
        }
        if (found == nullptr) {
            ShowMessage(s, kMissing[item - 1], 20);
            return;
        }
        // Moves past the block now, or a declined one would be found again.
        ++at;
        PendingBlock b;
        b.sourceKind = kind;
        b.responseKind = ResponseKindLetter(found->kind);
        b.samplingFrequency = fs;
        b.info = ResponseInfoOf(*found, fir, s.spectrum.ResponseInfo.QuantizationText);
        b.samples = &found->samples;
        // Caps the count at the limit for samples used, so the index range offered later ends
        // there as well.
        b.sampleCount = static_cast<int>(std::min<std::size_t>(found->samples.size(), kMaxExcitationSamplesUsed));
        const bool impulseOrStep = b.responseKind == "I" || b.responseKind == "S";
        ClearWindow(13, 11, b.responseKind == "T" ? 21 : 20, 71, 110);
        pc::Color(14, 6);
        pc::Locate(14, 1);
        for (const SummaryLine& l : BlockSummaryLines(b.info, b.responseKind, b.sampleCount)) {
            pc::PrintTab(l.column);
            pc::PrintLine(l.text);
        }
        pc::Color(15, 1);
        const int answer =
            AskYesNo(s, " Do you wish to process this response ? ", impulseOrStep ? 4 : 5, 19, 1);
        // 0 leaves the item and 2 takes the block; the remaining answer goes round to the next
        // match.
        if (answer == 0) return;
        if (answer == 2) {
            // The result is not needed: after Esc in the range table the item ends just as after a
            // read, without going back to the search.
            SelectBlock(s, b);
            return;
        }
    }
}

}  // namespace

// Loads the file and lets its first tag line decide the path: an excitation file goes straight to
// SelectBlock, a filter file to ResponseInput. A file that can't be read or has no known tag ends
// the program through Fatal or NoData.
void FileInput(MorbelkState& s) {
    pc::Color(15, 1);
    pc::Cls();
    std::string text;
    if (const Status r = LoadDataFile(s.dataFileName, text); !r.ok) Fatal(s, " " + r.message + " ");
    const std::string tagLine = FirstTagLine(text);
    if (tagLine.empty()) NoData(s);
    if (tagLine.substr(1, 2) == "<E") {
        ExcitationFile file;
        if (const Status r = ReadExcitationFile(text, file); !r.ok) Fatal(s, " " + r.message + " ");
        PendingBlock b;
        b.sourceKind = "USER";
        b.responseKind = "ELSE";
        // SelectBlock stores this info back, so starting from the current one leaves the response
        // facts unchanged for an excitation file.
        b.info = s.spectrum.ResponseInfo;
        b.fileLabel = file.label;
        b.samples = &file.samples;
        b.sampleCount = static_cast<int>(file.samples.size());
        SelectBlock(s, b);
        return;
    }
    // The kind is the fifth to seventh characters, so a shorter line has none and falls into the
    // refusal below.
    const std::string kind = tagLine.size() >= 7 ? tagLine.substr(4, 3) : "";
    if (kind != "IIR" && kind != "FIR") NoData(s);
    ResponseInput(s, text, kind);
}

}  // namespace velkor::morbelk
