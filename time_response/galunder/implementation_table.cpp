/*
 * Turns the working coefficients into rows of text and shows them page by page or sends them to
 * the printer. FormatCoefficientWord makes the integer and hex texts of one value,
 * ImplementationRows collects the rows in groups, and ShowImplementation picks the device and does
 * the paging. Groups stay whole because the IIR pages break between sections, while FIR pages
 * break by cursor row. The functions read the response state without changing it.
 */
#include "time_response/galunder/implementation_table.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "lib/dialogs.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "time_response/galunder/describe.h"

namespace velkor::galunder {

// The hex digits come from the magnitude, which is then complemented for a negative value. With b
// = 15, v = 16384 gives r = 0.5 and hex 4000; v = -16384 gives digits 004000, inverted to FFBFFF,
// plus one FFC000, and its last four digits are C000.
CoefficientWord FormatCoefficientWord(int b, float v) {
    CoefficientWord w;
    const double r = static_cast<double>(v) / std::ldexp(1.0, b);
    // The signs do not matter here: -1 and -2 return early too, with both integer and hex left
    // empty and no " *2" mark.
    if (std::fabs(r) == 1 || std::fabs(r) == 2) {
        w.mark = "   ";
        return w;
    }
    w.mark = std::fabs(r) > 1 ? " *2" : "   ";
    w.integer = pc::PrintForm(v);
    w.integer.pop_back();  // the number text without the print form's trailing blank
    if (w.integer.size() < 8) w.integer.insert(0, 8 - w.integer.size(), ' ');
    // The cast drops a fraction toward zero, and six hex digits keep the low 24 bits of the
    // magnitude.
    long magnitude = std::labs(static_cast<long>(v));
    std::array<int, 6> digit{};
    for (int i = 5; i >= 0; --i) {
        digit[static_cast<std::size_t>(i)] = static_cast<int>(magnitude % 16);
        magnitude /= 16;
    }
    // Zero also takes this branch and comes out right: its digits all become F, and the added one
    // carries through all six back to 0.
    if (!(r > 0)) {
        for (int& d : digit) d = 15 - d;
        for (int i = 5; i >= 0; --i) {
            if (digit[static_cast<std::size_t>(i)] == 15) {
                digit[static_cast<std::size_t>(i)] = 0;
                continue;
            }
            ++digit[static_cast<std::size_t>(i)];
            break;
        }
    }
    std::string hex;
    for (int d : digit) hex += "0123456789ABCDEF"[d];
    // Sign bit plus b bits, rounded up to whole digits: b = 15 gives 4 digits, b = 16 gives 5.
    // Since six digits are held, b must not exceed 23, or the substr start would fall below 0.
    const int n = (b + 1 + 3) / 4;
    w.hex = hex.substr(static_cast<std::size_t>(6 - n));
    return w;
}

std::vector<std::vector<std::string>> ImplementationRows(const TimeResponseState& st) {
    std::vector<std::vector<std::string>> groups;
    const int b = st.ComputationWordlength;
    const double unit = std::ldexp(1.0, b);
    const float lowTop = std::ldexp(1.0f, st.CoefficientWordlength);
    if (st.IsFir != 0) {
        for (int n = 0; n < st.FirTapCount; ++n) {
            const float v = st.FirCoefficientScaled(n);
            CoefficientWord w = FormatCoefficientWord(b, v);
            // The integer is a number in its numeric field; a coefficient of
            // exactly 1 or 2 leaves the field blank.
            const std::string integer = w.integer.empty() ? std::string(8, ' ') : pc::UsingText("########", {v});
            groups.push_back({pc::UsingText("H(####)     ##.#######     ", {static_cast<float>(n), static_cast<double>(v) / unit}) +
                              integer + pc::UsingText("        & &  ", {w.hex, w.mark})});
        }
        return groups;
    }
    const bool all = st.ScalingOption == "FACT2ALL";
    const bool bd = st.ScalingOption == "FACT2BD";
    const bool firstForm = st.BiquadTopology == "C" && st.AForm == 1;
    const bool lower = st.CoefficientPlacement == "LOWER";
    // Points at the group being filled. Adding a group may move the earlier ones in memory, so it
    // is set anew from emplace_back before row is called.
    std::vector<std::string>* rows = nullptr;
    auto row = [&](const char* label, int k, float v, bool halved, bool note) {
        CoefficientWord w = FormatCoefficientWord(b, v);
        std::string text = std::string(label) +
                           pc::UsingText(halved ? "(##)/2   ##.#######    \\      \\         &"
                                                : "(##)     ##.#######    \\      \\         &",
                                         {static_cast<float>(k), static_cast<double>(v) / unit, w.integer, w.hex});
        // The limits are those of a signed word of CoefficientWordlength bits plus sign: at 15
        // bits, values above 32767 or below -32768 get the note.
        if (note && lower && (v > lowTop - 1 || v < -lowTop)) text += " <-- scale this by 1/2";
        rows->push_back(text);
    };
    for (int k = 1; k <= st.SecondOrderCount; ++k) {
        rows = &groups.emplace_back();
        if (firstForm) row(" A1", k, st.WorkA1(k), all, false);
        row(" A2", k, st.WorkA2(k), all, false);
        row("A2D", k, st.WorkA2D(k), all || bd, true);
        row("A2E", k, st.WorkA2E(k), all, false);
        row("  B", k, st.WorkB(k), all || bd, true);
        row("  C", k, st.WorkC(k), all, false);
    }
    // The first-order section is numbered after the second-order ones. It has no A2D or B row, and
    // its labels carry no /2 under either scaling option.
    if (st.FirstOrderCount > 0) {
        const int k = st.SectionCount;
        rows = &groups.emplace_back();
        if (firstForm) row(" A1", k, st.WorkA1(k), false, false);
        row(" A2", k, st.WorkA2(k), false, false);
        row("A2E", k, st.WorkA2E(k), false, false);
        row("  C", k, st.WorkC(k), false, false);
    }
    return groups;
}

// Six rows for each of 3 sections make 18, five rows for each of 4 make 20; both fit the 21 rows
// of the table window.
int ImplementationSectionsPerPage(const TimeResponseState& st) {
    return st.BiquadTopology == "C" && st.AForm == 1 ? 3 : 4;
}

namespace {

std::string NoteLine(const TimeResponseState& st) {
    if (st.ScalingOption == "FACT2BD")
        return std::string(8, ' ') + "--- The B() and A2D() coefficients have been scaled by 1/2 ---";
    if (st.ScalingOption == "FACT2ALL") return std::string(15, ' ') + "--- All coefficients have been scaled by 1/2 ---";
    return "";
}

const char* kNote = " [NOTE: all coefficient values are with respect to the computation wordlength]";
const char* kColumns = "         COEFF#        DECIMAL       INTEGER     HEX(2's-complement)";

}  // namespace

void ShowImplementation(GalunderState& s) {
    TimeResponseState& st = s.tr();
    // Index 0 means that no samples are held, which is also the state a plot leaves behind.
    if (st.TimeIndex == 0) {
        MessageBox("..Coefficient values not fully defined yet..", s.save, {.row = 22, .form = MessageBoxForm::Magenta});
        return;
    }
    static const std::array<std::string, 3> kBox = {"SELECT OUTPUT DEVICE", "Screen", "Printer"};
    pc::Locate(10, 28);
    const int device = ChoiceBox(kBox, s.save, {.centre = true, .allowEsc = true, .background = 0});
    if (device == 0) return;
    const std::vector<std::vector<std::string>> groups = ImplementationRows(st);
    if (device == 2) {
        // The check repeats until it reports -1; 27 gives up without printing.
        for (;;) {
            const int ready = PrinterCheckDialog(s.save);
            if (ready == 27) return;
            if (ready == -1) break;
        }
        std::string out = "\r\n" + FileTitleText(s.block.DataFileName) + "\r\n\r\n" + DescribeParametersText(st) +
                          "\r\n" + kNote + "\r\n" + NoteLine(st) + "\r\n\r\n" + kColumns + "\r\n";
        for (const auto& rows : groups)
            for (const std::string& r : rows) out += std::string(9, ' ') + r + "\r\n";
        pc::PrinterWrite(out);
        pc::Locate(24, 1);
        WaitForKey();
        return;
    }
    pc::Color(15, 5);
    pc::Cls();
    pc::PrintLine(kNote);
    pc::PrintLine(NoteLine(st));
    pc::PrintLine(kColumns);
    pc::Locate(25, 20);
    pc::PrintItem("ESC to stop...any other key to continue");
    PaintAttribute(25, 1, 25, 80, 63);
    pc::Color(15, 1);
    // The table gets rows 4 to 24 to itself, so clearing between pages leaves the headings and the
    // key line standing.
    pc::ViewPrint(4, 24);
    pc::Cls();
    const bool fir = st.IsFir != 0;
    const int perPage = ImplementationSectionsPerPage(st);
    bool escaped = false;
    for (std::size_t g = 0; g < groups.size() && !escaped; ++g) {
        for (const std::string& r : groups[g]) {
            pc::PrintTab(10);
            pc::PrintLine(r);
        }
        const bool more = g + 1 < groups.size();
        int key = 0;
        // No pause follows the last group here, because the wait after the loop serves it.
        if (fir && more && pc::CsrLin() >= 24) {
            key = pc::WaitKey();
        } else if (!fir && more && static_cast<int>(g + 1) <= st.SecondOrderCount && (g + 1) % perPage == 0) {
            // A page of whole sections.
            pc::Locate(24, 1);
            key = WaitForKey();
        } else {
            continue;
        }
        if (key == pc::kKeyEsc) {
            // Esc ends the loop and also skips the final wait, so one key is enough to leave.
            escaped = true;
        } else {
            pc::Cls();
        }
    }
    pc::Locate(24, 1);
    if (!escaped) WaitForKey();
    // The full window must be back before the clear, or the headings would remain.
    pc::ViewPrintAll();
    pc::Cls();
}

}  // namespace velkor::galunder
