// The time-response program's computations walked end to end: impulse, step,
// sine and forced responses in floating point (canonic in both forms, merged,
// FIR) against scipy, and in fixed point against the independent model of
// fixed_reference.py, bit for bit; the saved block's text.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "galunder_walk_util.h"

namespace {

using galunder_walk::GalunderWalk;
using galunder_walk::kSaveFromItem6;
using galunder_walk::Reference;
using galunder_walk::SavedBlocks;
using velkor::ResponseKind;

// The lines of the last time-response block of a file: its header line, then
// the lines after it.
std::vector<std::string> LastBlockLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("\"<T>", 0) == 0 || line.rfind("\"<I>", 0) == 0 || line.rfind("\"<U>", 0) == 0 ||
            line.rfind("\"<P>", 0) == 0)
            lines.clear();
        lines.push_back(line);
    }
    return lines;
}

int Items(const std::string& line) {
    std::istringstream in(line);
    std::string item;
    int n = 0;
    while (in >> item) ++n;
    return n;
}

struct FloatCase {
    const char* reference;
    const char* file;
    const char* action;
    const char* excitation;
    const char* keys;  // from the start to the snapshot mode; the run is free-running
    int count;
    ResponseKind kind;
    const char* formText;
    const char* topology;  // a FIR file keeps the start's "M"
};

// Floating point: the saved samples within 4e-6 of the peak of scipy's
// response to the same float32 coefficients and inputs.
TEST_F(GalunderWalk, FloatingPointResponsesMatchScipy) {
    const FloatCase cases[] = {
        {"BUTTR04A impulse", "BUTTR04A.FDF", "IR", "",
         "{Enter}{Enter}" "{Enter}{Enter}{Down}{Enter}"           // coefficients; canonic topology
         "{Down}{Down}{Enter}" "{Enter}{Enter}" "{Enter}{Enter}",  // NEW impulse; first form; numeric
         120, ResponseKind::Impulse, ", A1 <> 1", "C"},
        {"BUTTR04A sine", "BUTTR04A.FDF", "IR", "",
         "{Enter}{Enter}" "{Enter}{Enter}{Down}{Enter}"
         "{Down}{Down}{Enter}" "{Down}{Down}{Enter}{Enter}700{Enter}" "{Down}{Enter}{Enter}",  // second form
         200, ResponseKind::Sinusoidal, ", A1 =  1", "C"},
        {"BUTTR05A forced", "BUTTR05A.FDF", "TR", "RAMP300.EXC",
         "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "0.5{Enter}" "{Enter}",  // merged, scaled by 0.5
         300, ResponseKind::Forced, ", A1 =  1", "M"},
        {"FIR21A impulse", "FIR21A.FDF", "IR", "", "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "{Enter}{Enter}",
         40, ResponseKind::Impulse, "", "M"},
        {"FIR21A sine", "FIR21A.FDF", "IR", "",
         "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "{Down}{Down}{Enter}{Enter}900{Enter}",
         200, ResponseKind::Sinusoidal, "", "M"},
        {"FIR21A forced", "FIR21A.FDF", "TR", "RAMP300.EXC", "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "{Enter}",
         300, ResponseKind::Forced, "", "M"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.reference);
        SetUp();
        Copy(c.file);
        if (*c.excitation) Copy(c.excitation);
        Galunder(c.file,
                 std::string(c.keys) + "{Down}{Enter}{Poll " + std::to_string(c.count) + "}{Esc}" + kSaveFromItem6 +
                     "{Esc}",
                 c.action, c.excitation);
        const auto blocks = SavedBlocks(folder + "/" + c.file);
        ASSERT_EQ(blocks.size(), 1u) << run.log;
        const velkor::TimeResponseBlock& b = blocks[0];
        EXPECT_EQ(b.kind, c.kind);
        EXPECT_EQ(b.formText, c.formText);
        EXPECT_EQ(b.topology, c.topology);
        EXPECT_EQ(b.coefficientWordlength, 24);
        EXPECT_EQ(b.computationWordlength, 24);
        if (c.kind == ResponseKind::Sinusoidal) {
            EXPECT_FLOAT_EQ(b.sineFrequency, std::string(c.reference).find("FIR") == 0 ? 900.0f : 700.0f);
            EXPECT_FLOAT_EQ(b.sineLevel, 1.0f);
        }
        if (c.kind == ResponseKind::Forced) {
            EXPECT_EQ(b.excitationFile, std::string("C:\\") + c.excitation);
            EXPECT_FLOAT_EQ(b.excitationScale, std::string(c.file) == "BUTTR05A.FDF" ? 0.5f : 1.0f);
        }
        const std::vector<double> want = Reference(c.reference);
        ASSERT_EQ(b.samples.size(), want.size());
        double peak = 0;
        for (double v : want) peak = std::max(peak, std::fabs(v));
        for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(b.samples[i], want[i], 4e-6 * peak) << "sample " << i;
    }
}

struct FixedCase {
    const char* reference;
    const char* file;
    const char* action;
    std::string keys;  // from the start to the snapshot mode
    int b;
    int count;
    bool detect;  // overflows detected: one tone per overflowed sample
};

// Fixed point: every saved sample times S equals the model's output integer.
TEST_F(GalunderWalk, FixedPointResponsesEqualTheModelBitForBit) {
    // COEFFICIENTS rounded to c bits; ARITHMETIC fixed point, then the form.
    auto rounded = [](int c) { return "{Enter}{Down}{Enter}" + std::to_string(c) + "{Enter}"; };
    const std::string fixed = "{Enter}{Down}{Enter}";
    const FixedCase cases[] = {
        {"fx BUTTR05A b15 merged FACT2BD impulse", "BUTTR05A.FDF", "IR",
         rounded(15) + fixed + "15{Enter}u{Enter}s{Enter}rd{Enter}m{Enter}"
         "{Down}{Down}{Enter}" "{Enter}{Enter}" "{Enter}",  // NEW impulse, FACT2BD
         15, 200, false},
        {"fx BUTTR04A b12 canonic1 FACT2ALL step", "BUTTR04A.FDF", "IR",
         "{Enter}{Enter}" + fixed + "12{Enter}s{Enter}d{Enter}tr{Enter}c{Enter}"
         "{Down}{Down}{Enter}" "{Down}{Enter}{Enter}" "{Enter}" "{Down}{Enter}",  // step, first form, FACT2ALL
         12, 200, false},
        {"fx BUTTR05A b23 canonic2 FACT2BD sine", "BUTTR05A.FDF", "IR",
         rounded(23) + fixed + "23{Enter}s{Enter}d{Enter}sm{Enter}c{Enter}"
         "{Down}{Down}{Enter}" "{Down}{Down}{Enter}{Enter}1500{Enter}" "{Down}{Enter}" "{Enter}",
         23, 200, false},
        {"fx BUTTR05A b15 canonic1 lower impulse", "BUTTR05A.FDF", "IR",
         rounded(12) + fixed + "15{Enter}s{Enter}s{Enter}rd{Enter}c{Enter}"
         "{Down}{Down}{Enter}" "{Enter}{Enter}" "{Enter}" "{Down}{Enter}",  // first form, lower placement
         15, 150, false},
        {"fx BUTTR04A b15 merged lower forced", "BUTTR04A.FDF", "TR",
         rounded(10) + fixed + "15{Enter}u{Enter}s{Enter}tr{Enter}m{Enter}"
         "{Down}{Down}{Enter}" "{Enter}" "{Down}{Enter}",  // the default factor .25; lower placement
         15, 300, false},
        {"fx FIR21A b4 impulse", "FIR21A.FDF", "IR",
         "{Enter}{Enter}" + fixed + "4{Enter}u{Enter}s{Enter}rd{Enter}" "{Down}{Down}{Enter}" "{Enter}{Enter}", 4, 40, false},
        {"fx FIR21A b12 lower step", "FIR21A.FDF", "IR",
         rounded(8) + fixed + "12{Enter}s{Enter}d{Enter}tr{Enter}" "{Down}{Down}{Enter}" "{Down}{Enter}{Enter}" "{Down}{Enter}",
         12, 60, false},
        {"fx FIR03B b15 lower impulse", "FIR03B.FDF", "IR",
         rounded(14) + fixed + "15{Enter}u{Enter}s{Enter}rd{Enter}" "{Down}{Down}{Enter}" "{Enter}{Enter}" "{Down}{Enter}",
         15, 10, false},
        {"fx BUTTR05A b15 merged FACT2BD step", "BUTTR05A.FDF", "IR",
         rounded(15) + fixed + "15{Enter}u{Enter}s{Enter}rd{Enter}m{Enter}"
         "{Enter}{Down}{Enter}"                             // OVERFLOW: detect and report
         "{Down}{Enter}" "{Down}{Enter}{Enter}" "{Enter}",  // NEW step, FACT2BD
         15, 200, true},
        {"fx BUTTR04A b8 merged FACT2ALL step", "BUTTR04A.FDF", "IR",
         rounded(8) + fixed + "8{Enter}s{Enter}s{Enter}sm{Enter}m{Enter}"
         "{Down}{Down}{Enter}" "{Down}{Enter}{Enter}" "{Down}{Enter}",  // step, FACT2ALL
         8, 120, false},
        {"fx BUTTR05A b12 merged FACT2BD sine", "BUTTR05A.FDF", "IR",
         rounded(12) + fixed + "12{Enter}u{Enter}d{Enter}rd{Enter}m{Enter}"
         "{Down}{Down}{Enter}" "{Down}{Down}{Enter}{Enter}2000{Enter}" "{Enter}",  // sine, FACT2BD
         12, 200, false},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.reference);
        SetUp();
        Copy(c.file);
        const std::string& keys = c.keys;
        const bool forced = std::string(c.action) == "TR";
        if (forced) Copy("RAMP300.EXC");
        Galunder(c.file,
                 keys + "{Down}{Enter}{Poll " + std::to_string(c.count) + "}{Esc}" + kSaveFromItem6 + "{Esc}",
                 c.action, forced ? "RAMP300.EXC" : "");
        const auto blocks = SavedBlocks(folder + "/" + c.file);
        ASSERT_EQ(blocks.size(), 1u) << run.log;
        EXPECT_EQ(blocks[0].computationWordlength, c.b);
        const std::vector<double> want = Reference(c.reference);
        ASSERT_EQ(blocks[0].samples.size(), want.size());
        const double s = std::ldexp(1.0, c.b);
        int mismatches = 0;
        for (std::size_t i = 0; i < want.size(); ++i)
            if (blocks[0].samples[i] * s != want[i] && ++mismatches < 5)
                ADD_FAILURE() << "sample " << i << ": " << blocks[0].samples[i] * s << " want " << want[i];
        EXPECT_EQ(mismatches, 0);
        if (c.detect) {
            int overflowed = 0;
            for (double n : Reference(std::string(c.reference) + " flags")) overflowed += n > 0;
            EXPECT_GT(overflowed, 0);
            EXPECT_EQ(e2e::Tones(run.log), overflowed);
        }
    }
}

// The block's text as the readers take it: the form text at fixed
// characters of the header, 65 samples on the first line of the number run
// and 64 on each further one, the closing 0 after the last.
TEST_F(GalunderWalk, SavedBlockText) {
    struct Case {
        const char* file;
        const char* action;
        const char* keys;
        int count;
        std::size_t formAt;  // 1-based character of the form text's "A1"
        const char* form;
    } cases[] = {
        {"BUTTR04A.FDF", "IR", "{Enter}{Enter}" "{Enter}{Enter}{Down}{Enter}" "{Down}{Down}{Enter}" "{Enter}{Enter}" "{Enter}{Enter}",
         151, 23, "A1 <> 1"},  // <I>
        {"BUTTR04A.FDF", "IR", "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "{Down}{Enter}{Enter}" "{Enter}", 64, 20,
         "A1 =  1"},  // <U>
        {"BUTTR04A.FDF", "IR", "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "{Down}{Down}{Enter}{Enter}100{Enter}" "{Enter}",
         65, 26, "A1 =  1"},  // <P>
        {"BUTTR04A.FDF", "TR", "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "{Enter}" "{Enter}", 128, 20, "A1 =  1"},  // <T>
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.formAt) + " " + std::to_string(c.count));
        SetUp();
        Copy(c.file);
        Copy("RAMP300.EXC");
        Galunder(c.file,
                 std::string(c.keys) + "{Down}{Enter}{Poll " + std::to_string(c.count) + "}{Esc}" + kSaveFromItem6 +
                     "{Esc}",
                 c.action, "RAMP300.EXC");
        const std::vector<std::string> lines = LastBlockLines(e2e::ReadFile(folder + "/" + c.file));
        ASSERT_GE(lines.size(), 3u) << run.log;
        EXPECT_EQ(lines[0].substr(c.formAt - 1, 7), c.form) << lines[0];
        EXPECT_EQ(lines[0].substr(c.formAt + 6), ", for coefficient wordlength:\",24") << lines[0];
        // The header, the excitation or sine line for those kinds, the parameters, the number run.
        const std::size_t run = std::string(c.action) == "TR" || c.formAt == 26 ? 3 : 2;
        ASSERT_GT(lines.size(), run) << lines[0];
        std::vector<int> items;
        for (std::size_t i = run; i < lines.size(); ++i) items.push_back(Items(lines[i]));
        std::vector<int> want;
        for (int left = c.count; left > 0;) {
            const int on = want.empty() ? std::min(left, 65) : std::min(left, 64);
            want.push_back(on);
            left -= on;
        }
        // The closing 0 stands with the last sample, or alone after a multiple of 64.
        if ((c.count - 1) % 64 == 0) want.push_back(1);
        else ++want.back();
        EXPECT_EQ(items, want);
        EXPECT_EQ(lines.back().substr(lines.back().size() - 3), " 0 ") << lines.back();
        if (std::string(c.action) == "TR") {
            EXPECT_EQ(lines[1], "\"C:\\RAMP300.EXC\"");
            EXPECT_EQ(lines[2], std::to_string(c.count - 1) + ",24,1,\"M\",\"S\",\"RD\",\"U\",\"(none)\"");
        }
    }
}

// A FIR response is saved without a form text; a second Save finds the
// buffer empty.
TEST_F(GalunderWalk, FirBlockTextAndASecondSave) {
    Copy("FIR21A.FDF");
    Galunder("FIR21A.FDF", "{Enter}{Enter}" "{Down}{Down}{Down}{Enter}" "{Enter}{Enter}" "{Down}{Enter}{Poll 30}{Esc}" +
                               kSaveFromItem6 + "{Up}{Enter}x" "{Esc}");
    const std::vector<std::string> lines = LastBlockLines(e2e::ReadFile(folder + "/FIR21A.FDF"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "\"<I>Impulse Response, for coefficient wordlength:\",24");
    ScreenWith("..No samples in buffer..");
    EXPECT_EQ(SavedBlocks(folder + "/FIR21A.FDF").size(), 1u);
}

}  // namespace
