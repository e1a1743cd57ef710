// Keyboard entry of the desired-magnitude points, band by band, and the
// prompt helpers the entry screens share.
#include <cmath>
#include <string>

#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/nibarlow/screens.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace velkor::nibarlow {

namespace {

// Caps only the advice shown on the screen. The limit that refuses points is kMaxPointsPerBand.
constexpr int kAdvisoryLimit = 100;

std::string Upper(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The band's points typed in Hz; false when the band takes its default points.
bool EnterBand(NibarlowState& s, int b, float lo, float hi) {
    DesiredPointTable& t = s.points;
    const auto bi = static_cast<std::size_t>(b);
    // Points from an earlier entry are dropped at once, so leaving at a band edge does not bring
    // them back.
    t.count[bi] = 0;
    pc::Color(11, 1);
    pc::PrintLine("...specify values for band edges first...");
    pc::Color(15, 1);
    for (const float edge : {lo, hi}) {
        FrequencyPrompt(s);
        pc::PrintLine(pc::PrintForm(edge));
        float mag = 0;
        // Esc at either edge gives up the whole band, perhaps with the low edge already in the
        // table. The caller then sets the default points.
        if (!EnterDmrValue(s, mag)) return false;
        AppendPoint(t, b, edge, mag);
    }
    for (;;) {
        FrequencyPrompt(s);
        const EditFieldResult typed = EditField("", 16);
        pc::NewLine();
        if (typed.key == pc::kKeyEsc) break;
        if (pc::Trim(typed.text).empty()) {
            ShowPromptLine(kInvalidEntry);
            continue;
        }
        const float f = pc::ValSingle(typed.text);
        // Both edges count as inside the band.
        if (f < lo || f > hi) {
            ShowPromptLine(kOutOfBand);
            continue;
        }
        const int existing = FindPoint(t, b, f);
        // A full band refuses only new frequencies; one that is already there can still be given
        // another magnitude.
        if (existing == 0 && PointCount(t, b) >= kMaxPointsPerBand) {
            ShowPromptLine(kTooManyPoints);
            continue;
        }
        pc::NewLine();
        float mag = 0;
        // Esc at the magnitude drops just the frequency typed last. The points entered before it
        // are kept, and the band counts as entered.
        if (!EnterDmrValue(s, mag)) break;
        if (existing != 0) t.mag[bi][static_cast<std::size_t>(existing)] = mag;
        else AppendPoint(t, b, f, mag);
    }
    // Points may be typed in any order, and the two edges come first, so the band has to be sorted
    // before it is used.
    SortBand(t, b);
    const float fs = s.block.spec.SamplingFrequency;
    // The band is held in Hz while it is typed, so that range checks and look-ups compare like
    // with like. Only now does it become fractions: 1000 Hz at a rate of 8000 is stored as 0.125.
    for (int k = 1; k <= PointCount(t, b); ++k) t.freq[bi][static_cast<std::size_t>(k)] /= fs;
    return true;
}

}  // namespace

void FrequencyPrompt(const NibarlowState& s) {
    if (s.linear) pc::PrintTab(5);
    pc::PrintItem(" .................Frequency (Hz) ");
}

bool ChooseMagnitudeScale(NibarlowState& s, int row) {
    pc::Locate(row, 31);
    const std::string units[] = {"Magnitude Scale", "dB", "Linear"};
    const int unit = ChoiceBox(units, s.save,
                               {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Restore,
                                .background = 4, .choice = s.linear ? 2 : 1});
    // Esc leaves the scale chosen earlier unchanged.
    if (unit == 0) return false;
    s.linear = unit == 2;
    return true;
}

void ShowBottomLine(std::string_view text, int attribute) {
    ClearWindow(25, 1, 25, 80, 31);
    PrintCenteredRow(text, 25);
    PaintAttribute(25, 1, 25, 80, attribute);
}

void ShowEscHint() {
    // Only the row is kept and the column goes back to 1, so a caller that needs another column
    // must set it afterwards.
    const int row = pc::CsrLin();
    for (int c = 1; c <= 80; ++c) StoreCharRun(25, c, " ", pc::ScreenAttr(25, c));
    StoreCharRun(25, 34, "Type Esc to Exit", pc::ScreenAttr(25, 34));
    PaintAttribute(25, 1, 25, 80, 78);
    pc::Locate(row, 1);
}

void ShowPromptLine(std::string_view text) {
    const int row = pc::CsrLin();
    pc::Locate(row, 1);
    pc::PrintItem(text);
    WaitForKey(WaitForKeyForm::NoDots);
    pc::Locate(row, 1);
    // Blanks out 79 columns, so a message must not be longer than that, and the next prompt reuses
    // the same row.
    pc::PrintItem(std::string(79, ' '));
    pc::Locate(row, 1);
}

// Asks until the entry is valid or Esc is typed. On Esc it returns false and leaves mag as it was.
bool EnterDmrValue(NibarlowState& s, float& mag) {
    for (;;) {
        const int row = pc::CsrLin();
        pc::Locate(row, 1);
        pc::PrintItem(std::string(" Desired magnitude response ") + (s.linear ? "(Linear)" : "(dB)") +
                      " ");
        const EditFieldResult typed = EditField("", 10);
        if (typed.key == pc::kKeyEsc) {
            pc::NewLine();
            return false;
        }
        const std::string text = Upper(pc::Trim(typed.text));
        pc::NewLine();
        if (text.empty()) {
            ShowPromptLine(kInvalidEntry);
            continue;
        }
        const float v = pc::ValSingle(text);
        // A negative value is refused only on the linear scale; in dB it is simply a magnitude
        // below 1.
        if (s.linear && v < 0) {
            ShowPromptLine(kInvalidEntry);
            continue;
        }
        // The table holds linear magnitudes whichever scale was typed, so -20 dB is stored as
        // about 0.1.
        mag = s.linear ? v : MagnitudeFromDb(v);
        pc::NewLine();
        return true;
    }
}

void EnterDmrPoints(NibarlowState& s) {
    const SpecExtension& spec = s.block.spec;
    const float fs = spec.SamplingFrequency;
    for (int b = 1; b <= spec.BandCount; ++b) {
        const auto bi = static_cast<std::size_t>(b);
        // Edges are stored in pairs as fractions of the sampling frequency, counted from 1: band 1
        // uses entries 1 and 2, band 2 entries 3 and 4.
        const float lo = spec.BandEdges[2 * bi - 1] * fs;
        const float hi = spec.BandEdges[2 * bi] * fs;
        pc::Color(15, 1);
        pc::Cls();
        pc::Color(14, 1);
        pc::Locate(1, 19);
        pc::PrintItem("MAGNITUDE RESPONSE SPECIFICATION FOR ");
        pc::Color(11, 1);
        pc::PrintLine("BAND" + pc::PrintForm(static_cast<float>(b)));
        pc::Color(14, 1);
        pc::Locate(2, 32);
        pc::PrintLine(spec.BandDesired[bi] == 0 ? "** STOP BAND **" : "** PASS BAND **");
        pc::PrintLine("-- Band edges (Hz):  Low Edge =" + pc::PrintForm(lo) + ", High Edge =" +
                      pc::PrintForm(hi));
        pc::NewLine();
        pc::PrintLine(" * Band edges must be included if any values are specified for this band.");
        pc::PrintLine(" * Frequency values can be in any order, but must be in this band.");
        // The advice grows with the filter length and the band's share of the sampling frequency.
        // A length of 64 and a band of 1000 Hz at 8000 give 528 * 1000 / 8000 = 66; a band of 2000
        // Hz gives 132 and is cut to 100.
        float advisory =
            static_cast<float>(16 * (spec.FirLength / 2) + 16) * (hi - lo) / fs;
        if (advisory > kAdvisoryLimit) advisory = kAdvisoryLimit;
        pc::PrintTab(11);
        pc::PrintLine("ADVISORY: The number of specified points should be <=" +
                      pc::PrintForm(std::floor(advisory)));
        pc::Color(15, 1);
        // Stays false when Esc is typed at the scale box or at a band edge, and the band then gets
        // its default points below.
        bool entered = false;
        if (ChooseMagnitudeScale(s, 13)) {
            ShowBottomLine("Type Esc to end input for this band.", 63);
            PaintAttribute(1, 1, 8, 80, 95);
            // Entry scrolls in rows 9 to 23, so the band's heading above and the Esc hint on row
            // 25 stay visible.
            pc::ViewPrint(9, 23);
            pc::Color(15, 1);
            pc::Cls();
            pc::NewLine();
            entered = EnterBand(s, b, lo, hi);
            pc::ViewPrintAll();
        }
        if (!entered) SetDefaultPoints(s.points, b, lo / fs, hi / fs, spec.BandDesired[bi]);
    }
    // The total is taken over all bands once they are complete, so it includes default points as
    // well as typed ones.
    s.total = TotalPoints(s.points, spec.BandCount);
    s.unsaved = s.total != 0 ? -1 : 0;
    // The points no longer come from a file, even if one had been read before.
    s.pointsFile.clear();
}

}  // namespace velkor::nibarlow
