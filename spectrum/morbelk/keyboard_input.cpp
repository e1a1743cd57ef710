// Item 1 with the keyboard as the source: the count, the paged table of the
// samples, Accept (the block to transform) and the new excitation file.
// The typed samples become the block only at Accept: until then the block,
// its flags and its spectrum stay as they were.
#include <algorithm>
#include <string>
#include <vector>

#include "lib/lowlevel.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "shell/datafiles.h"
#include "spectrum/morbelk/input.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/program_texts.h"
#include "spectrum/sample_block.h"
#include "spectrum/transform_prep.h"
#include "suite/codes.h"

namespace velkor::morbelk {
namespace {

// The count of samples to type, 1..8192; 0 after Esc.
int AskCount() {
    // Asks again, with a tone, until the count is in range or Esc is hit. Zero can therefore mean
    // Esc without being mistaken for a typed count.
    for (;;) {
        ClearWindow(9, 15, 12, 65, 110);
        pc::Color(14, 6);
        PrintCentered("KEYBOARD INPUT OF DATA VALUES", 9);
        PutAt(11, 22, " Number of input data samples ");
        const EditFieldResult r = EditField("", 4);
        if (r.key == pc::kKeyEsc) return 0;
        const int n = pc::CInt(pc::Val(r.text));
        if (n >= 1 && n <= kMaxSpectrumSamples) return n;
        RejectionTone();
    }
}

// The text a sample shows in the table: empty for 0 in entry mode.
std::string SampleText(float v, bool entryMode) {
    // A zero looks like a sample not yet typed while entering, even if 0 was typed; when verifying
    // it is shown as a number.
    if (entryMode && v == 0.0f) return "";
    std::string t = pc::NumberText(v);
    // Drops the leading blank so that the number starts at the left edge of its edit field.
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    return t;
}

const std::string kTableHelp = std::string(" <") + '\x11' + '\xc4' + ">=edit, <" + '\x19' + " or " + '\x11' +
                               '\xc4' + '\xd9' + ">=accept, <" + '\x18' +
                               ">=redo, <PgDn>,<PgUp>,<Home>,<End>, <Esc>=exit";

// Rows first..last of the current page; returns the key that ended it.
int EditSampleValues(std::vector<float>& values, int first, int last, bool entryMode) {
    // The rows start where the caller left the cursor, so the headings must be printed first. It
    // is read before the help line is drawn.
    const int r0 = pc::CsrLin();
    ClearWindow(25, 1, 25, 80, 31);
    PutAt(25, 1, kTableHelp);
    PaintAttribute(25, 1, 25, 80, 78);
    for (int i = first; i <= last; ++i) {
        pc::Locate(r0 + i - first, 30);
        pc::PrintItem(pc::FormatUsing(pc::NumberText(static_cast<float>(i)), "####") + "  ......  " +
                      SampleText(values[static_cast<std::size_t>(i)], entryMode));
    }
    // Counts rows on the page from 1: with first = 20, row 3 edits values[22].
    int j = 1;
    const int rows = last - first + 1;
    for (;;) {
        float& v = values[static_cast<std::size_t>(first + j - 1)];
        const EditFieldResult r = EditAt(r0 + j - 1, 44, SampleText(v, entryMode), 14, true);
        // Esc comes before the store, so the text in the current field is dropped, while rows
        // finished earlier keep their new values.
        if (r.key == pc::kKeyEsc) return r.key;
        // Stored before the key is looked at, so moving up or turning the page keeps what was
        // typed.
        v = pc::ValSingle(r.text);
        if (r.key == pc::kKeyUp) {
            // On the first row this stays on that row.
            j = std::max(j - 1, 1);
        } else if (r.key == pc::kKeyPgDn || r.key == pc::kKeyPgUp) {
            return r.key;
        } else if (++j > rows) {
            return r.key;
        }
    }
}

// Shows the samples page by page and edits them in place. Whatever ends it, the changes are
// already in the caller's vector; whether they become the block is decided in KeyboardInput.
void ShowSampleTable(std::vector<float>& values, int n, const std::string& title, bool entryMode) {
    const int pages = SamplePageCount(n);
    int page = 1;
    for (;;) {
        const SamplePage p = SamplePageRows(n, page);
        pc::Color(15, 1);
        pc::Cls();
        pc::Locate(1, 40 - pc::CInt(static_cast<double>(title.size()) / 2.0));
        pc::PrintLine(title);
        pc::PrintTab(26);
        pc::PrintLine("Time Sample       Time Sample");
        pc::PrintTab(29);
        pc::PrintLine("Index             Value");
        PaintAttribute(1, 1, 3, 80, 94);
        const int key = EditSampleValues(values, p.first, p.last, entryMode);
        if (key == pc::kKeyEsc) return;
        if (key == pc::kKeyPgUp) {
            // On the first page this shows the same page again.
            page = std::max(page - 1, 1);
        } else if (++page > pages) {
            return;
        }
    }
}

// Writes the accepted samples to a new excitation file in the data directory.
void SaveDialogue(MorbelkState& s) {
    const SpectrumState& st = s.spectrum;
    pc::Color(15, 1);
    pc::Cls();
    PrintCentered("The time sample values input from the keyboard", 5);
    PrintCentered("can be written to a new file (not added to an existing file.", 6);
    PrintCentered("The file will be placed in the folowing directory:", 9);
    PrintCentered(s.dataPath, 11);
    PutAt(13, 1, ">> Enter file name: ");
    const EditFieldResult name = EditField("", 12);
    if (name.key == pc::kKeyEsc || name.text.empty()) return;
    // The path and the name are joined without a separator, so the data path must bring its own.
    const std::string full = s.dataPath + name.text;
    if (!NewFileNameAccepted(s, full, name.text, false)) return;
    PutAt(15, 1, "Data values will be written to");
    pc::NewLine();
    pc::PrintLine(MakeTitleLine(full));
    if (AskYesNo(s, " SAVE KEYBOARD INPUT TO FILE ? ", 18, 23, 1) != 2) return;
    std::string label;
    for (;;) {
        ClearWindow(15, 1, 17, 80, 31);
        pc::Color(15, 1);
        PutAt(15, 1, ">>Identifying label to include in output file (hit Esc key for no label)  ?");
        pc::NewLine();
        const EditFieldResult r = EditField("", 79);
        label = r.key == pc::kKeyEsc ? "" : r.text;
        // A label with a double quote is refused and asked for again. Esc gives an empty label,
        // which passes.
        if (label.find('"') == std::string::npos) break;
        RejectionTone();
    }
    ExcitationFile file;
    file.label = label;
    file.count = st.SampleCount;
    // Takes SampleCount values and so leaves out the extra zero at the end: 100 typed samples are
    // 101 elements in the state, but 100 go to the file.
    file.samples.assign(st.SampleValues.begin(), st.SampleValues.begin() + st.SampleCount);
    std::string text;
    // The whole text is made before anything is written, so a formatting error ends here without a
    // call to write the file.
    if (const Status f = FormatExcitationFile(file, text); !f.ok) {
        ShowMessage(s, " " + f.message.substr(0, 74) + " ", 20);
        return;
    }
    WriteWholeFile(s, full, text);
}

}  // namespace

// Asks for the count, then runs a menu over a local vector until the samples are accepted or
// cancelled. Going in and out of the tables changes that vector alone, so cancelling needs no
// undoing.
void KeyboardInput(MorbelkState& s) {
    SpectrumState& st = s.spectrum;
    const int n = AskCount();
    if (n == 0) return;
    std::vector<float> values(static_cast<std::size_t>(n) + 1, 0.0f);
    // The item proposed next, so that the menu leads from entering to verifying to accepting.
    int next = 1;
    for (;;) {
        pc::Cls();
        PrintCentered(MenuModeTitle(st, s.actionCode), 1);
        const int item = Choose(s,
                                {"SELECT NEXT ACTION", "Enter data values", "Verify / Edit data values",
                                 "Accept entered data values", "Cancel entry of data values"},
                                10, 25, next, {.allowEsc = false, .close = ChoiceBoxClose::Leave});
        switch (item) {
            case 1:
                ShowSampleTable(values, n, "ENTRY OF VALUES FOR TIME DATA SAMPLES", true);
                next = 2;
                break;
            case 2:
                ShowSampleTable(values, n, "VERIFICATION / EDITING OF TIME SAMPLE VALUES", false);
                next = 3;
                break;
            case 3: {
                const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
                // Both extremes at zero mean that no sample differs from zero. The extra element
                // can't upset this: samples that are all 5 give 0 and 5 and are accepted.
                if (*lo == 0.0f && *hi == 0.0f) {
                    ShowMessage(s, " No data has been entered ", 20);
                    return;
                }
                // Leaves the local vector without its samples, so this case must end in a return
                // and not go back to the menu.
                st.SampleValues = std::move(values);
                st.SampleCount = static_cast<int16_t>(n);
                st.SelectedCount = static_cast<int16_t>(n);
                // Typed samples are taken whole, so 100 of them give the range 0 to 99.
                st.BlockFirst = 0;
                st.BlockLast = static_cast<int16_t>(n - 1);
                // Neither "IIR" nor "FIR", so the hard copy header prints no filter lines for
                // typed data.
                st.SourceKind.clear();
                st.ResponseKind = "ELSE";
                st.DataPresent = kTrue;
                st.SpectrumComputed = kFalse;
                st.Windowed = kFalse;
                s.remembered.saveKeyboard =
                    AskYesNo(s, " SAVE KEYBOARD INPUT TO FILE ? ", 10, 23, s.remembered.saveKeyboard,
                             {.allowEsc = false, .close = ChoiceBoxClose::Clear});
                // Runs after the state is filled, because the dialogue takes the samples from
                // there. The block stays accepted even if saving is given up.
                if (s.remembered.saveKeyboard == 2) SaveDialogue(s);
                return;
            }
            default:
                PutAt(16, 19, "....Any data values entered will be lost..");
                // A yes drops the local vector and leaves the earlier block in place; otherwise
                // the menu returns with the values intact.
                if (AskYesNo(s, " Continue ? ", 18, 33, 1, {.allowEsc = false, .close = ChoiceBoxClose::Clear}) ==
                    2)
                    return;
                next = 4;
                break;
        }
    }
}

}  // namespace velkor::morbelk
