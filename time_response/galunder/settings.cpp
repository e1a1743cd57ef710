/*
 * Carries out two menu choices, how the coefficients are represented and which arithmetic the
 * response run uses, and writes the result into the shared time-response state. Both ask through
 * choice boxes and treat a wordlength of 24 as the mark of floating point, since the fixed-point
 * entries stop at 23. The coefficient choice reads the design file afresh, so rounding starts from
 * the file's values and not from values rounded before. The arithmetic choice loops a form editor
 * with a validity check until the texts pass or Esc is pressed.
 */
#include "time_response/galunder/settings.h"

#include <cctype>
#include <cmath>

#include "freq_response/quantize_value.h"
#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/print_centered.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "time_response/compfxfp/fixed_arithmetic.h"
#include "time_response/galunder/program_flow.h"

namespace velkor::galunder {

namespace {

// Index 0 is unused so that labels, texts and form rows share the numbers 1 to 5. Row 5 applies to
// IIR filters and is left out by a count of 4.
const std::array<std::string, 6> kFormLabels = {
    "",
    "COMPUTATIONAL WORDLENGTH: (2 to 23 bits, not including sign)...............",
    "2's- COMPLEMENT ADDITION: Unsaturated or Saturated....................(U/S)",
    "            ACCUMULATION: Single or Double length.....................(S/D)",
    "            QUANTIZATION: 2's-Comp Round/Trunc or Sign/Mag Trunc.(RD/TR/SM)",
    "        BIQUAD STRUCTURE: Merged or Canonic form......................(M/C)",
};

// The cast to unsigned char is needed because toupper is undefined for the negative values a
// signed char can hold.
std::string Upper(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

std::string NoLeadingBlank(std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    return t;
}

// The wordlength dialog of a fixed-point coefficient choice: c, or 0 on Esc.
int AskCoefficientWordlength() {
    for (;;) {
        ClearWindow(17, 14, 21, 66, 32);
        pc::Color(0, 2);
        pc::Locate(18, 15);
        pc::PrintItem("Specify wordlength in bits (not including sign bit)");
        pc::Locate(20, 15);
        pc::PrintItem("[Esc to Exit].........Wordlength (2 to 23) ? ");
        EditFieldResult r = EditField("", 2);
        if (r.key == pc::kKeyEsc) return 0;
        // Rounding comes before the range test, so the number tested is the whole number returned.
        double c = pc::RoundHalfEven(pc::Val(r.text));
        if (c >= 2 && c <= 23) return static_cast<int>(c);
        RejectionTone();
    }
}

}  // namespace

// Both questions and the file read come before the first write to st, so a cancel at either box
// leaves the earlier coefficients in use.
void ReadCoefficients(GalunderState& s) {
    TimeResponseState& st = s.tr();
    static const std::array<std::string, 3> kBox = {"COEFFICIENT WORDLENGTH", "Floating Point", "Fixed Point"};
    pc::Locate(14, 29);
    int choice = ChoiceBox(kBox, s.save, {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Leave,
                                          .background = 0});
    if (choice == 0) return;
    int c = 24;
    if (choice == 2) {
        c = AskCoefficientWordlength();
        if (c == 0) return;
    }
    FilterDataFile file;
    DesignRead r = ReadDesignFile(s.block.DataFileName, file);
    if (!r.status.ok) {
        MessageBox(" " + r.status.message + " ", s.save, {.row = 22, .form = MessageBoxForm::Magenta});
        return;
    }
    st.CoefficientWordlength = static_cast<int16_t>(c);
    // The scale is 2 to the power c, for example 32768 for 15 bits. It must be set before q runs,
    // because q reads it through st.
    st.CoefficientScale = std::ldexp(1.0f, c);
    st.StopReason = "";
    st.TimeIndex = 0;
    st.ScalingOption = "(none)";
    const bool fixed = c != 24;
    auto q = [&](float v) { return fixed ? QuantizeValue(v, st.CoefficientScale) : v; };
    // Sections count from 1 in the state but from 0 in the file data, hence the k - 1.
    if (IsIir(st)) {
        for (int k = 1; k <= st.SectionCount; ++k) {
            const Section& sec = file.design.sections[static_cast<std::size_t>(k - 1)];
            st.SectionA(k) = q(sec.A);
            st.SectionD(k) = q(sec.D);
            st.SectionE(k) = q(sec.E);
            st.SectionB(k) = q(sec.B);
            st.SectionC(k) = q(sec.C);
        }
    } else {
        // The file supplies the first half of a symmetric filter and each value is mirrored. With
        // 5 taps and a half length of 3, indexes 0, 1 and 2 also fill 4, 3 and 2, the centre being
        // written twice with the same value. Rounding once per pair keeps the symmetry exact.
        const int n = st.FirTapCount;
        for (int i = 0; i < st.FirHalfLength; ++i) {
            float h = q(file.design.taps[static_cast<std::size_t>(i)]);
            st.FirCoefficient(i) = h;
            st.FirCoefficient(n - 1 - i) = h;
        }
    }
    st.CoefficientState = fixed ? "R" : "F";
}

// The letters are compared in capitals, which the editor supplies. The topology is judged for a
// count of 5 or more, so an FIR form is not held up by it.
bool ArithmeticFormValid(const std::array<std::string, 6>& t, int count) {
    double b = pc::Val(t[1]);
    if (b < 2 || b > 23) return false;
    if (t[2] != "U" && t[2] != "S") return false;
    if (t[3] != "S" && t[3] != "D") return false;
    if (t[4] != "RD" && t[4] != "TR" && t[4] != "SM") return false;
    if (count >= 5 && t[5] != "M" && t[5] != "C") return false;
    return true;
}

// The cursor row on entry becomes the form's first row, so the caller must place the cursor before
// each call. Accepted fields go straight into text, and Esc does not undo those already accepted;
// the caller has to keep a copy.
int EditParameterForm(int count, const std::array<std::string, 6>& labels, int maxLength,
                      std::array<std::string, 6>& text) {
    std::size_t longest = 0;
    for (int i = 1; i <= count; ++i) longest = std::max(longest, labels[static_cast<std::size_t>(i)].size());
    // The longest label is 75 characters, so the values start in column 78 with two blanks before
    // them, and two-character entries still fit in the row.
    const int v = static_cast<int>(longest) + 3;
    const int r0 = pc::CsrLin();
    ClearWindow(25, 1, 25, 80, 31);
    pc::Locate(25, 5);
    PrintAttr("Type new values...use normal editing and cursor keys... <Esc> = Cancel", 31);
    PaintAttribute(25, 1, 25, 80, 78);
    // Draws all the rows, at the start and again after the last field, when the entries have been
    // turned to capitals.
    auto display = [&] {
        for (int i = 1; i <= count; ++i) {
            const std::string& label = labels[static_cast<std::size_t>(i)];
            pc::Locate(r0 + i - 1, 1);
            std::size_t colon = label.find(':');
            if (colon != std::string::npos) {
                pc::Color(14, 1);
                pc::PrintItem(label.substr(0, colon));
                pc::Color(15, 1);
                pc::PrintItem(label.substr(colon));
            } else {
                pc::Color(15, 1);
                pc::PrintItem(label);
            }
            // The text stands in the value column, where the editor edits it.
            ClearWindow(r0 + i - 1, pc::Pos(), r0 + i - 1, 80, kKeepAttribute);
            pc::Locate(r0 + i - 1, v);
            pc::PrintItem(text[static_cast<std::size_t>(i)]);
        }
    };
    display();
    int key = 0;
    int i = 1;
    for (;;) {
        pc::Locate(r0 + i - 1, v);
        pc::Color(15, 1);
        EditFieldResult r = EditField(text[static_cast<std::size_t>(i)], maxLength, {.verticalKeysEnd = true});
        key = r.key;
        std::string edited = Upper(r.text);
        // Esc leaves before the current field is stored. An emptied field keeps its former text,
        // Up on the first row stays there, and Enter or Down on the last row ends the form.
        if (key == pc::kKeyEsc) break;
        if (!edited.empty()) text[static_cast<std::size_t>(i)] = edited;
        if (key == pc::kKeyUp) {
            if (i > 1) --i;
        } else if (key == pc::kKeyEnter || key == pc::kKeyDown) {
            ++i;
            if (i > count) {
                display();
                break;
            }
        }
    }
    ClearWindow(25, 2, 25, 80, kKeepAttribute);
    pc::Locate(r0, 2);
    return key;
}

void SetArithmetic(GalunderState& s) {
    TimeResponseState& st = s.tr();
    static const std::array<std::string, 3> kBox = {"SELECT COMPUTATIONAL WORDLENGTH", "Floating Point (32 bits)",
                                                    "Fixed Point (2 to 23 Bits+Sign)"};
    pc::Locate(15, 23);
    int choice = ChoiceBox(kBox, s.save, {.centre = true, .allowEsc = true, .close = ChoiceBoxClose::Leave,
                                          .background = 0});
    if (choice == 0) return;
    if (choice == 1) {
        std::string topology;
        if (IsIir(st)) {
            static const std::array<std::string, 3> kTopology = {"CHOOSE TOPOLOGY", "Merged Biquads",
                                                                 "Canonic Form Biquads"};
            pc::Locate(19, 28);
            int t = ChoiceBox(kTopology, s.save, {.centre = true, .close = ChoiceBoxClose::Leave, .background = 5});
            topology = t == 2 ? "C" : "M";
        }
        SetFloatingPointArithmetic(st, topology);
        return;
    }
    // The type becomes fixed point before the form opens. Esc there only puts the form's texts
    // back; the code below still applies them, so it does not return to the former arithmetic.
    st.ArithmeticType = "FX";
    pc::Color(14, 1);
    pc::Cls();
    PrintCentered("SELECTION OF ARITHMETIC CHARACTERISTICS", 2);
    // A wordlength of 24 comes from floating point and would fail the form's check, so 15 is
    // offered instead.
    if (st.ComputationWordlength == 24) st.ComputationWordlength = 15;
    std::array<std::string, 6>& text = st.ArithmeticFormText;
    text[1] = NoLeadingBlank(pc::NumberText(static_cast<float>(st.ComputationWordlength)));
    text[2] = st.AdditionMode;
    text[3] = st.AccumulationMode;
    text[4] = st.QuantizationMode;
    text[5] = st.BiquadTopology;
    // Taken after the texts are filled from the current settings, so Esc restores those settings
    // and not an older form.
    const std::array<std::string, 6> copy = text;
    const int count = IsIir(st) ? 5 : 4;
    for (;;) {
        pc::Locate(8, 1);
        int key = EditParameterForm(count, kFormLabels, 2, text);
        if (key == pc::kKeyEsc) {
            text = copy;
            break;
        }
        // A failed check keeps the faulty texts in the form, so the user corrects them in place
        // instead of starting again.
        if (ArithmeticFormValid(text, count)) break;
        pc::Locate(8 + count, 1);
        MessageBox(" Parameter Entry Error", s.save, {.row = 8 + count, .form = MessageBoxForm::Magenta});
    }
    const int16_t b = static_cast<int16_t>(pc::RoundHalfEven(pc::Val(text[1])));
    Status ok = SetFixedPointArithmetic(st, b, text[2], text[3], text[4], IsIir(st) ? text[5] : "");
    if (!ok.ok) {
        // A kept former setting the kernels refuse (a topology never chosen):
        // leave the arithmetic fixed point with the wordlength the form shows.
        st.StopReason = "";
        st.TimeIndex = 0;
    }
}

}  // namespace velkor::galunder
