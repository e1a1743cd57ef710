// REVIEW / EDIT: every band's points, ten to a page, and the changes made
// from a page: a point re-valued or moved between its neighbours, an
// interior point deleted, a new point inserted.
#include <algorithm>
#include <string>

#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/nibarlow/screens.h"
#include "freq_response/log10_floor.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace velkor::nibarlow {

namespace {

constexpr int kPageSize = 10;
constexpr const char* kSelectPoint = "Select point using left column numbering.  Type Esc to exit.";

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// The points first .. last of band b shown on one page.
struct Page {
    int band = 1;
    int first = 1;
    int last = 1;
};

// What a page's answer leads to.
enum class Next {
    Question,   // the change question again
    Page,       // the page shown again
    Band,       // the band shown again from its first page
    NextPage,   // the following page, band or the end
};

float FrequencyHz(const NibarlowState& s, int b, int k) {
    return s.points.freq[Index(b)][Index(k)] * s.block.spec.SamplingFrequency;
}

float Decibels(float mag) { return 20 * Log10Floor(mag); }

void ShowPage(const NibarlowState& s, const Page& p) {
    const int n = PointCount(s.points, p.band);
    pc::Color(15, 1);
    pc::Cls();
    pc::Color(0, 2);
    pc::PrintLine("-- Band" + pc::PrintForm(static_cast<float>(p.band)) + "--");
    pc::PrintLine(pc::PrintForm(static_cast<float>(n)) + "points");
    pc::Color(14, 1);
    PrintCenteredRow("---  DATA DISPLAY FOR VERIFICATION & EDITING  ---", 1);
    pc::NewLine();
    pc::Color(11, 1);
    pc::PrintTab(12);
    pc::PrintItem("POINT #");
    pc::PrintTab(25);
    pc::PrintItem("FREQUENCY (Hz)");
    pc::PrintTab(44);
    pc::PrintLine("DESIRED MAGNITUDE RESPONSE");
    pc::PrintTab(46);
    pc::PrintLine("(Linear)        (dB)");
    pc::NewLine();
    for (int k = p.first; k <= p.last; ++k) {
        const float hz = FrequencyHz(s, p.band, k);
        const float mag = s.points.mag[Index(p.band)][Index(k)];
        pc::Color(15, k % 2 == 0 ? 5 : 1);
        pc::PrintTab(14);
        pc::PrintLine(pc::UsingText("##          " + EngFormat(hz) + "     ####.#####      ####.### ",
                                    {k, hz, mag, Decibels(mag)}));
    }
    pc::Color(15, 1);
}

// The number of a point of the page typed at row 18 after the prompt; 0
// after Esc. Any other number is refused on the same row.
int AskPointNumber(const char* prompt, const Page& p) {
    for (;;) {
        pc::Locate(18, 1);
        pc::PrintItem(prompt);
        const EditFieldResult typed = EditField("", 4);
        if (typed.key == pc::kKeyEsc) return 0;
        const float v = pc::ValSingle(typed.text);
        if (v >= static_cast<float>(p.first) - 0.5f && v <= static_cast<float>(p.last) + 0.5f) {
            const int k = pc::CInt(v);
            if (k >= p.first && k <= p.last) return k;
        }
        pc::Locate(18, 1);
        ShowPromptLine(kInvalidEntry);
    }
}

// A magnitude typed in the screen's unit into mag; false when it is refused.
// Empty leaves mag as it is.
bool TypedMagnitude(const NibarlowState& s, const std::string& text, float& mag) {
    if (pc::Trim(text).empty()) return true;
    const float v = pc::ValSingle(text);
    if (!s.linear) {
        mag = MagnitudeFromDb(v);
        return true;
    }
    if (v < 0) return false;
    mag = v;
    return true;
}

// A change of the table: the unsaved flag set, and the points no longer a
// file's content when anything really changed.
void Changed(NibarlowState& s, bool really) {
    s.unsaved = -1;
    if (really) s.pointsFile.clear();
}

Next ChangePoint(NibarlowState& s, const Page& p) {
    ShowBottomLine(kSelectPoint, 78);
    const int k = AskPointNumber(">> Which point # to correct ? ", p);
    if (k == 0) return Next::Question;
    const int b = p.band;
    const int n = PointCount(s.points, b);
    const float fs = s.block.spec.SamplingFrequency;
    // The change is made on a copy and takes effect whole, or not after Esc.
    DesiredPointTable work = s.points;
    int row = 19;
    if (k != 1 && k != n) {
        ShowBottomLine("Type new value, or ENTER for no change.  Type Esc to exit.", 78);
        for (;;) {
            pc::Locate(19, 1);
            pc::PrintItem("** Current frequency value = " + EngineeringText(FrequencyHz(s, b, k)) +
                          " ...new value (Hz) ");
            const EditFieldResult typed = EditField("", 14);
            if (typed.key == pc::kKeyEsc) return Next::Question;
            if (pc::Trim(typed.text).empty()) break;
            if (MovePoint(work, b, k, pc::ValSingle(typed.text) / fs) == PointChange::Done) break;
            ShowMessage(s, "...frequency value out of order...", 20);
        }
        row = 20;
    }
    float& mag = work.mag[Index(b)][Index(k)];
    pc::Locate(row, 1);
    pc::PrintItem("** Current magnitude value = " +
                  (s.linear ? pc::PrintForm(mag) + " ...new value (linear) ? "
                            : pc::PrintForm(Decibels(mag)) + " ...new value (dB) ? "));
    const EditFieldResult typed = EditField("", 14);
    if (typed.key == pc::kKeyEsc) return Next::Question;
    if (!TypedMagnitude(s, typed.text, mag)) {
        ShowMessage(s, kInvalidEntry, 20);
        return Next::Page;
    }
    const bool really = work.freq[Index(b)][Index(k)] != s.points.freq[Index(b)][Index(k)] ||
                        mag != s.points.mag[Index(b)][Index(k)];
    s.points = work;
    Changed(s, really);
    return Next::Page;
}

Next DeleteOnePoint(NibarlowState& s, const Page& p) {
    ShowBottomLine(kSelectPoint, 78);
    for (;;) {
        const int k = AskPointNumber(">> Which point # to delete ? ", p);
        if (k == 0) {
            ClearWindow(25, 1, 25, 80, 31);
            return Next::Question;
        }
        if (DeletePoint(s.points, p.band, k) == PointChange::Done) break;
        ShowMessage(s, " can't delete band edges ", 18);
    }
    s.total = TotalPoints(s.points, s.block.spec.BandCount);
    Changed(s, true);
    return Next::Band;
}

Next InsertOnePoint(NibarlowState& s, const Page& p) {
    const int b = p.band;
    const int n = PointCount(s.points, b);
    if (n >= kMaxPointsPerBand) {
        ShowMessage(s, kTooManyPoints, 18);
        return Next::Question;
    }
    const SpecExtension& spec = s.block.spec;
    const float fs = spec.SamplingFrequency;
    const float lo = spec.BandEdges[Index(2 * b - 1)] * fs;
    const float hi = spec.BandEdges[Index(2 * b)] * fs;
    // The prompts scroll below the page, never over it.
    pc::ViewPrint(18, 24);
    float f = 0;
    for (;;) {
        pc::Locate(18, 1);
        FrequencyPrompt(s);
        const EditFieldResult typed = EditField("", 16);
        pc::NewLine();
        if (typed.key == pc::kKeyEsc) {
            pc::ViewPrintAll();
            return Next::Question;
        }
        if (pc::Trim(typed.text).empty()) {
            ShowPromptLine(kInvalidEntry);
            continue;
        }
        const float hz = pc::ValSingle(typed.text);
        if (hz < lo || hz > hi) {
            ShowPromptLine(kOutOfBand);
            continue;
        }
        f = hz / fs;
        // The edges are points of the band whatever their last digit.
        if (hz == lo || hz == hi || FindPoint(s.points, b, f) != 0) {
            pc::ViewPrintAll();
            ShowMessage(s, "..duplicate frequency value..use CHANGE Point option..", 18);
            return Next::Band;
        }
        break;
    }
    pc::NewLine();
    float mag = 0;
    const bool typed = EnterDmrValue(s, mag);
    pc::ViewPrintAll();
    if (!typed) return Next::Question;
    InsertPoint(s.points, b, f, mag);
    s.total = TotalPoints(s.points, spec.BandCount);
    Changed(s, true);
    return Next::Band;
}

// One page: the change question until the user goes on or a change needs
// the page or the band shown again.
Next ReviewPage(NibarlowState& s, const Page& p) {
    ShowPage(s, p);
    for (;;) {
        ClearWindow(18, 1, 24, 80, 31);
        pc::Locate(19, 23);
        const std::string question[] = {"Do you wish to make a change ?", "NO", "YES"};
        s.changeAnswer = ChoiceBox(question, s.save,
                                   {.centre = true, .close = ChoiceBoxClose::Restore,
                                    .background = 4, .choice = s.changeAnswer});
        if (s.changeAnswer != 2) return Next::NextPage;
        if (!ChooseMagnitudeScale(s, 19)) continue;
        pc::Locate(18, 15);
        const std::string options[] = {"EDITING OPTIONS", "CHANGE - the value of an existing point",
                                       "DELETE - an existing point",
                                       "INSERT - a new desired magnitude response point"};
        const int option = ChoiceBox(options, s.save,
                                     {.allowEsc = true, .close = ChoiceBoxClose::Restore,
                                      .background = 4});
        Next next = Next::Question;
        if (option == 1) next = ChangePoint(s, p);
        else if (option == 2) next = DeleteOnePoint(s, p);
        else if (option == 3) next = InsertOnePoint(s, p);
        if (next != Next::Question) return next;
    }
}

}  // namespace

void ReviewEditDmrPoints(NibarlowState& s) {
    if (s.total == 0) {
        ShowMessage(s, "...no magnitude response points specified...", 15);
        return;
    }
    const int bands = s.block.spec.BandCount < kMaxBands ? s.block.spec.BandCount : kMaxBands;
    for (int b = 1; b <= bands; ++b) {
        int first = 1;
        while (first <= PointCount(s.points, b)) {
            const int last = std::min(first + kPageSize - 1, PointCount(s.points, b));
            switch (ReviewPage(s, {b, first, last})) {
                case Next::NextPage:
                    first += kPageSize;
                    break;
                case Next::Band:
                    first = 1;
                    break;
                case Next::Page:
                case Next::Question:
                    break;
            }
        }
    }
}

}  // namespace velkor::nibarlow
