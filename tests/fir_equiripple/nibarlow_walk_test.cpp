// Walks of the desired-magnitude program's file input and its review and
// edit screens. Each walk ends at the chain to the exchange program, whose
// block must carry the grid of the points the walk left (the kernel's grid of
// the same table) and the DMR file's name only while the points are that
// file's content.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e_util.h"
#include "fir_equiripple/dense_grid.h"
#include "fir_equiripple/desired_point_edit.h"
#include "fir_equiripple/equiripple_sizes.h"
#include "platform/number_format.h"
#include "suite/handover.h"

namespace velkor {
namespace {

// The lowpass the specification program hands on: 8 kHz, 1000/1500 Hz,
// length 35, weights 1 and 27.97; the same band edges in Hz at 16 kHz.
SpecExtension Lowpass(float fs) {
    SpecExtension s;
    s.SamplingFrequency = fs;
    s.FirLength = 35;
    s.BandCount = 2;
    s.BandTypeName = "LOWPASS";
    s.BandEdges = {0, 0, 1000 / fs, 1500 / fs, 0.5f};
    s.BandDesired = {0, 1, 0};
    s.BandWeights = {0, 1, 27.9695683f};
    return s;
}

std::string Block(const SpecExtension& spec) {
    HandOver b;
    b.spec = spec;
    b.SpecBandType = 1;
    b.LastBandType = 1;
    b.DesignTypeCode = "EQR";
    b.DataPath = "C:\\";
    return DumpHandOver(b);
}

struct Point {
    float f;   // fraction of the sampling frequency
    float db;  // as in the file
};
using Bands = std::vector<std::vector<Point>>;

// A DMR file as the writer lays it out.
std::string DmrText(const std::string& firstLine, const std::string& fs, const Bands& bands) {
    std::string t = firstLine + "\r\n" + fs + "\r\n";
    for (const auto& band : bands) {
        t += std::to_string(band.size()) + "\r\n";
        for (const Point& p : band) t += pc::NumberTextExact(p.f) + "," + pc::NumberTextExact(p.db) + "\r\n";
    }
    return t;
}

// The table the points give: fractions as they are, magnitudes from dB.
DesiredPointTable Table(const Bands& bands) {
    DesiredPointTable t;
    for (std::size_t b = 0; b < bands.size(); ++b)
        for (const Point& p : bands[b]) AppendPoint(t, static_cast<int>(b + 1), p.f, MagnitudeFromDb(p.db));
    return t;
}

// Band 1 0, 500 and 1000 Hz (700 dB is kept at 600); band 2 1500 and 4000 Hz
// (-1000 dB kept at -600).
const Bands kShaped = {{{0, 0}, {0.0625f, 700}, {0.125f, -3}}, {{0.1875f, -1000}, {0.5f, -40}}};
const std::string kShapedFile = DmrText("\"<DMR>\",\"SHAPED PASSBAND\"", "8000", kShaped);

// Keys: the SPECIFY menu from the main screen; its DISK FILE INPUT while the
// table is empty (the menu opens on KEYBOARD INPUT) and while it holds
// points (the menu opens on REVIEW / EDIT; "CONTINUE ?" opens on NO); Esc
// out of the menu; PROCEED without compensation.
const std::string kSpecify = "{Down}{Enter}";
const std::string kFileInput = "{Down}{Enter}";
const std::string kFileInputAgain = "{Up}{Enter}{Down}{Enter}";
const std::string kYes = "{Down}{Enter}";
const std::string kNoSave = "{Esc}{Up}{Enter}";  // "SAVE TO A FILE ?" opens on YES
const std::string kProceed = "{Enter}{Enter}";
// The good file A.DMR read: "USE THIS FILE ?" opens on NO the first time.
const std::string kReadShaped = kSpecify + kFileInput + "a.dmr{Enter}" + kYes;

class NibarlowFileWalk : public e2e::WalkTest {
  protected:
    const e2e::Run& From(const std::string& keys, const SpecExtension& spec = Lowpass(8000)) {
        this->spec = spec;
        return WalkWithBlock("nibarlow", Block(spec), {.keys = keys, .env = {e2e::StopAt("OBLANTIR")}});
    }
    void Put(const std::string& name, const std::string& text) { e2e::Touch(folder + "/" + name, text); }
    // The chain's grid against the kernel's on the same table, and the name.
    void ExpectHandOver(const DesiredPointTable& points, const std::string& dmrName) {
        ASSERT_EQ(e2e::ChainTarget(run.log), "OBLANTIR") << run.log.substr(run.log.size() > 4000 ? run.log.size() - 4000 : 0);
        const auto block = e2e::ChainedBlock(run.log);
        ASSERT_TRUE(block.has_value());
        EquirippleExtension want;
        SizeEquirippleArrays(want, spec.FirLength);
        GridBandRange ranges;
        ASSERT_TRUE(BuildDenseGrid(spec, points, want, ranges).ok);
        EXPECT_EQ(block->equi.GridFrequency, want.GridFrequency);
        EXPECT_EQ(block->equi.GridDesired, want.GridDesired);
        EXPECT_EQ(block->equi.GridWeight, want.GridWeight);
        EXPECT_EQ(block->equi.ExtremalIndex, want.ExtremalIndex);
        EXPECT_EQ(block->ExcitationFileName, dmrName);
        EXPECT_EQ(block->ZohCompensated, 0);
    }
    bool Shows(const std::string& text) const { return e2e::Has(screens, text); }
    const e2e::LoggedScreen& LastScreenWith(const std::string& part) {
        for (std::size_t i = screens.size(); i-- > 0;)
            if (e2e::Has(screens[i].Text(), part)) return screens[i];
        return ScreenWith(part);
    }
    SpecExtension spec;
};

TEST_F(NibarlowFileWalk, AFileReadInHandsItsPointsAndItsNameOn) {
    Put("A.DMR", kShapedFile);
    // A read-only file is read as any other.
    ASSERT_EQ(::chmod((folder + "/A.DMR").c_str(), 0444), 0);
    From(kReadShaped + "{Esc}" + kProceed);
    ASSERT_EQ(run.status, 0) << run.log;
    const e2e::LoggedScreen& name = ScreenWith(">> File name");
    EXPECT_EQ(name.At(8, 28, 24), "File must be on path C:\\");
    EXPECT_EQ(name.At(25, 34, 16), "Type Esc to Exit");
    const e2e::LoggedScreen& label = ScreenWith(" USE THIS FILE ? ");
    EXPECT_EQ(label.At(13, 1, 21), ">> Label in DMR file:");
    EXPECT_EQ(label.At(15, 1, 15), "SHAPED PASSBAND");
    // Read, not typed: nothing to save.
    EXPECT_FALSE(Shows("Changes have been made"));
    ExpectHandOver(Table(kShaped), "A.DMR");
}

TEST_F(NibarlowFileWalk, TheFileQuestionsOpenOnTheAnswerGivenLast) {
    Put("A.DMR", kShapedFile);
    // B.DMR's first line carries no label: the label in hand stays. C.DMR's
    // label is empty.
    const Bands b = {{{0, -1}, {0.125f, -2}}, {{0.1875f, -50}, {0.5f, -60}}};
    const Bands c = {{{0, -3}, {0.125f, -4}}, {{0.1875f, -70}, {0.5f, -80}}};
    Put("B.DMR", DmrText("\"<DMR>\"", "8000", b));
    Put("C.DMR", DmrText("\"<DMR>\",\"\"", "8000", c));
    // NO keeps the table empty; then YES; "CONTINUE ?" opens on NO but its
    // YES is what "USE THIS FILE ?" opens on next.
    const std::string keys = kSpecify + kFileInput + "a.dmr{Enter}{Enter}" + kFileInput +
                             "a.dmr{Enter}" + kYes + kFileInputAgain + "b.dmr{Enter}{Enter}";
    From(keys + "{Esc}" + kProceed);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Shows("If you continue those values will be lost."));
    EXPECT_EQ(LastScreenWith(" USE THIS FILE ? ").At(15, 1, 15), "SHAPED PASSBAND");
    ExpectHandOver(Table(b), "B.DMR");

    From(keys + kFileInputAgain + "c.dmr{Enter}{Enter}" + "{Esc}" + kProceed);
    const e2e::LoggedScreen& label = LastScreenWith(" USE THIS FILE ? ");
    EXPECT_EQ(label.At(13, 1, 21), ">> Label in DMR file:");
    EXPECT_EQ(label.At(15, 1, 15), std::string(15, ' '));
    ExpectHandOver(Table(c), "C.DMR");
}

TEST_F(NibarlowFileWalk, AFileSavedIsReadBackAsWritten) {
    // Band 1 typed in linear units, 1 and 0.5 at its edges; band 2 takes its
    // constant 0, saved as -600 dB. Esc at the name prompt changes nothing;
    // then the file is read back.
    const std::string typed = kSpecify + "{Enter}" + "{Down}{Enter}1{Enter}0.5{Enter}{Esc}" + "{Esc}";
    const std::string saved = "{Down}{Enter}x.dmr{Enter}round trip{Enter}";
    From(typed + saved + kFileInputAgain + "{Esc}" + kFileInputAgain + "x.dmr{Enter}{Enter}" + "{Esc}" +
         kProceed);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ReadFile(folder + "/X.DMR"),
              "\"<DMR>\",\"round trip\"\r\n8000\r\n2\r\n0,0\r\n.125,-6.0205994\r\n2\r\n"
              ".1875,-600\r\n.5,-600\r\n");
    EXPECT_EQ(LastScreenWith(" USE THIS FILE ? ").At(15, 1, 10), "round trip");
    EXPECT_FALSE(Shows("Changes have been made"));
    const Bands back = {{{0, 0}, {0.125f, -6.0205994f}}, {{0.1875f, -600}, {0.5f, -600}}};
    ExpectHandOver(Table(back), "X.DMR");
}

TEST_F(NibarlowFileWalk, AnotherSamplingFrequencyScalesOrKeepsThePoints) {
    // Edges at 1000 and 1500 Hz: fractions .125 / .1875 at 8 kHz, half that
    // at 16 kHz. The box opens on the answer last given, YES: its second item.
    const Bands at8 = {{{0, 0}, {0.0625f, -1}, {0.125f, -2}}, {{0.1875f, -50}, {0.5f, -60}}};
    const Bands halved = {{{0, 0}, {0.03125f, -1}, {0.0625f, -2}}, {{0.09375f, -50}, {0.5f, -60}}};
    struct Case {
        const char* what;
        float designFs;
        const char* fileFs;
        const char* answer;
        Bands points;  // what the table takes; none when refused
        const char* name;
        bool refused;
    };
    const Case cases[] = {
        {"16 kHz file scaled to 8 kHz", 8000, "16000", "{Enter}", at8, "A.DMR", false},
        {"16 kHz file as absolute at 8 kHz", 8000, "16000", "{Up}{Enter}", {}, "", true},
        {"8 kHz file as absolute at 16 kHz", 16000, "8000", "{Up}{Enter}", halved, "", false},
        {"8 kHz file scaled to 16 kHz", 16000, "8000", "{Enter}", {}, "", true},
        {"Esc at the question", 16000, "8000", "{Esc}", {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("A.DMR", DmrText("\"<DMR>\",\"RATES\"", c.fileFs, at8));
        const bool absolute = std::string(c.answer) == "{Up}{Enter}" && !c.refused;
        // Points taken as absolute frequencies are not the file's: the save question.
        From(kReadShaped + c.answer + (c.refused ? "x" : "") + (absolute ? kNoSave : "{Esc}") +
                 kProceed,
             Lowpass(c.designFs));
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(Shows("Sampling Frequencies are Different"));
        EXPECT_TRUE(Shows("Scale DMR points to new Sampling Frequency"));
        EXPECT_EQ(Shows("Band edge frequencies in this file do not agree"), c.refused);
        EXPECT_EQ(Shows("Changes have been made"), absolute);
        ExpectHandOver(Table(c.points), c.name);
    }
}

TEST_F(NibarlowFileWalk, EndPointsCloseToTheEdgesAreSetOntoThem) {
    // Band 1's lower edge is compared absolutely, every other edge relatively.
    struct Case {
        const char* what;
        float f1, f2, f3;  // band 1's first, band 1's last, band 2's first point
        bool accepted;
    };
    const Case cases[] = {
        {"exact", 0, 0.125f, 0.1875f, true},
        {"band 2 low edge off by 1E-7", 0, 0.125f, 0.18750002f, true},
        {"band 2 low edge off by 2E-6", 0, 0.125f, 0.187500375f, false},
        {"band 1 high edge off by 4E-7", 0, 0.12500005f, 0.1875f, true},
        {"band 1 low edge 1E-7 above 0", 1E-7f, 0.125f, 0.1875f, true},
        {"band 1 low edge 2E-6 above 0", 2E-6f, 0.125f, 0.1875f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bands file = {{{c.f1, 0}, {0.0625f, -1}, {c.f2, -2}}, {{c.f3, -50}, {0.5f, -60}}};
        Put("A.DMR", DmrText("\"<DMR>\",\"EDGES\"", "8000", file));
        From(kReadShaped + (c.accepted ? "" : "x") + "{Esc}" + kProceed);
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(Shows("Band edge frequencies in this file do not agree"), !c.accepted);
        if (!c.accepted) {
            const e2e::LoggedScreen& refusal = ScreenWith("with current band edge values--data are not accepted.");
            EXPECT_EQ(refusal.At(22, 10, 23), "strike a key when ready");
            ExpectHandOver({}, "");
            continue;
        }
        const Bands snapped = {{{0, 0}, {0.0625f, -1}, {0.125f, -2}}, {{0.1875f, -50}, {0.5f, -60}}};
        ExpectHandOver(Table(snapped), "A.DMR");
    }
}

TEST_F(NibarlowFileWalk, FilesThatCannotBeUsedAreRefused) {
    // A.DMR is read first; the second read is refused. Before "USE THIS FILE ?"
    // the table stays A's (and so does the name handed on); after it the
    // table is left empty.
    std::vector<Point> many;
    for (int k = 0; k <= 200; ++k) many.push_back({0.125f * static_cast<float>(k) / 200, -1});
    const std::string band2 = "2\r\n.1875,-50\r\n.5,-60\r\n";
    struct Case {
        const char* what;
        const char* typed;
        std::string text;  // the file B.DMR; none when empty
        const char* message;
        bool asked;  // "USE THIS FILE ?" comes before the refusal
    };
    const Case cases[] = {
        {"missing", "none.dmr", "", "... file not found...", false},
        {"not a DMR file", "b.dmr", "\"<E>X\"\r\n1\r\n", "...invalid file...", false},
        {"first line malformed", "b.dmr", "\"<DMR>\",\"X\",3\r\n8000\r\n", "...invalid file...", false},
        {"drive", "c:b.dmr", "", "...invalid file name...", false},
        {"folder", "sub\\b.dmr", "", "...invalid file name...", false},
        {"wildcard", "*.dmr", "", "...invalid file name...", false},
        {"ends after the label", "b.dmr", "\"<DMR>\",\"X\"\r\n", "...end of file encountered...", true},
        {"ends in band 2", "b.dmr", "\"<DMR>\",\"X\"\r\n8000\r\n2\r\n0,0\r\n.125,0\r\n2\r\n.1875,-50\r\n",
         "...end of file encountered...", true},
        {"point not a number", "b.dmr", "\"<DMR>\",\"X\"\r\n8000\r\n2\r\n0,0\r\n.125,x\r\n" + band2,
         "...invalid file...", true},
        {"negative count", "b.dmr", "\"<DMR>\",\"X\"\r\n8000\r\n-1\r\n" + band2, "...invalid file...", true},
        {"count past any table", "b.dmr", "\"<DMR>\",\"X\"\r\n8000\r\n40000\r\n0,0\r\n", "...invalid file...", true},
        {"201 points", "b.dmr", DmrText("\"<DMR>\",\"X\"", "8000", {many, {{0.1875f, -50}, {0.5f, -60}}}),
         "...more than 200 points in a band...", true},
        {"descending", "b.dmr", "\"<DMR>\",\"X\"\r\n8000\r\n3\r\n0,0\r\n.1,0\r\n.05,0\r\n" + band2,
         "...frequencies not ascending within a band...", true},
        {"a frequency twice", "b.dmr", "\"<DMR>\",\"X\"\r\n8000\r\n3\r\n0,0\r\n0,0\r\n.125,0\r\n" + band2,
         "...frequencies not ascending within a band...", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("A.DMR", kShapedFile);
        ::unlink((folder + "/B.DMR").c_str());
        if (!c.text.empty()) Put("B.DMR", c.text);
        // "USE THIS FILE ?" opens on the YES given to A.DMR.
        From(kReadShaped + kFileInputAgain + c.typed + "{Enter}" + (c.asked ? "{Enter}" : "") + "x" +
             "{Esc}" + kProceed);
        ASSERT_EQ(run.status, 0) << run.log;
        const std::size_t again = e2e::Find(screens, "If you continue those values will be lost.");
        EXPECT_NE(e2e::Find(screens, c.message, again), e2e::npos);
        if (c.asked) ExpectHandOver({}, "");
        else ExpectHandOver(Table(kShaped), "A.DMR");
    }
}

// Keys of the review: REVIEW / EDIT from the menu once points are in; YES
// to "Do you wish to make a change ?" (it opens on the answer given last),
// then the unit and the option.
const std::string kReview = "{Enter}";
const std::string kChangeYes = "{Down}{Enter}";
const std::string kDb = "{Enter}";
const std::string kLinear = "{Down}{Enter}";
const std::string kChange = "{Enter}";
const std::string kDelete = "{Down}{Enter}";
const std::string kInsert = "{Down}{Down}{Enter}";

TEST_F(NibarlowFileWalk, ReviewWithoutPointsSaysSo) {
    From(kSpecify + "{Down}{Down}{Enter}x{Esc}" + kProceed);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Shows("...no magnitude response points specified..."));
    ExpectHandOver({}, "");
}

TEST_F(NibarlowFileWalk, ABandOf25PointsShowsThreePages) {
    std::vector<Point> band1;
    for (int k = 0; k < 25; ++k) band1.push_back({0.125f * static_cast<float>(k) / 24, -0.5f * static_cast<float>(k)});
    const Bands points = {band1, {{0.1875f, -50}, {0.5f, -60}}};
    Put("A.DMR", DmrText("\"<DMR>\",\"PAGES\"", "8000", points));
    From(kReadShaped + kReview + "{Enter}{Enter}{Enter}{Enter}{Esc}" + kProceed);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t page1 = e2e::Find(screens, "Do you wish to make a change ?");
    ASSERT_NE(page1, e2e::npos);
    const e2e::LoggedScreen& p1 = screens[page1];
    EXPECT_EQ(p1.At(1, 1, 12), "-- Band 1 --");
    EXPECT_EQ(p1.At(2, 1, 10), " 25 points");
    EXPECT_EQ(p1.At(1, 16, 49), "---  DATA DISPLAY FOR VERIFICATION & EDITING  ---");
    EXPECT_EQ(p1.At(3, 12, 7), "POINT #");
    EXPECT_EQ(p1.At(3, 25, 14), "FREQUENCY (Hz)");
    EXPECT_EQ(p1.At(3, 44, 26), "DESIRED MAGNITUDE RESPONSE");
    EXPECT_EQ(p1.At(4, 46, 20), "(Linear)        (dB)");
    // Point k at 1000 (k - 1) / 24 Hz and -(k - 1) / 2 dB.
    EXPECT_EQ(p1.lines[5], "              1           0.00000            1.00000         0.000");
    EXPECT_EQ(p1.lines[6], "              2           41.6667            0.94406        -0.500");
    EXPECT_EQ(p1.At(15, 14, 2), "10");
    const std::size_t page2 = e2e::Find(screens, "Do you wish to make a change ?", page1 + 1);
    ASSERT_NE(page2, e2e::npos);
    EXPECT_EQ(screens[page2].At(6, 14, 2), "11");
    EXPECT_EQ(screens[page2].At(15, 14, 2), "20");
    const std::size_t page3 = e2e::Find(screens, "Do you wish to make a change ?", page2 + 1);
    ASSERT_NE(page3, e2e::npos);
    EXPECT_EQ(screens[page3].At(6, 14, 2), "21");
    EXPECT_EQ(screens[page3].lines[9], "             25           1.00000E+03        0.25119       -12.000");
    EXPECT_EQ(screens[page3].lines[10], "");
    const std::size_t band2 = e2e::Find(screens, "Do you wish to make a change ?", page3 + 1);
    ASSERT_NE(band2, e2e::npos);
    EXPECT_EQ(screens[band2].At(1, 1, 12), "-- Band 2 --");
    EXPECT_EQ(screens[band2].At(2, 1, 9), " 2 points");
    EXPECT_EQ(e2e::Find(screens, "Do you wish to make a change ?", band2 + 1), e2e::npos);
    ExpectHandOver(Table(points), "A.DMR");
}

TEST_F(NibarlowFileWalk, ChangeMovesAndReValuesPoints) {
    Put("A.DMR", kShapedFile);
    const std::string keys =
        // Esc at the unit box and at the options: the question again.
        kReadShaped + kReview + kChangeYes + "{Esc}" + "{Enter}" + kDb + "{Esc}" + "{Enter}" + kDb +
        kChange +
        // Point 5 is not on the page; 2000 Hz is not between 0 and 1000 Hz.
        "5{Enter}x" + "2{Enter}" + "2000{Enter}x" + "250{Enter}" + "-6{Enter}" +
        // The last point: its magnitude only; Esc leaves it as it was.
        "{Enter}" + kDb + kChange + "3{Enter}{Esc}" +
        "{Enter}" + kDb + kChange + "3{Enter}-10{Enter}" +
        // Linear: a negative magnitude is refused and changes nothing.
        "{Enter}" + kLinear + kChange + "2{Enter}{Enter}-0.1{Enter}x" +
        // NO for this page, then band 2.
        "{Up}{Enter}{Enter}" + kNoSave + kProceed;
    From(keys);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(e2e::FindLine(screens, 18, ">> Which point # to correct ? 5"), e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 18, "...invalid entry...strike a key when ready"), e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 25, "         Select point using left column numbering.  Type Esc to exit."), e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 19, "** Current frequency value =  500.000     ...new value (Hz)"), e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 25, "          Type new value, or ENTER for no change.  Type Esc to exit."), e2e::npos);
    EXPECT_TRUE(Shows("...frequency value out of order..."));
    EXPECT_NE(e2e::FindLine(screens, 20, "** Current magnitude value =  600  ...new value (dB) ?"), e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 19, "** Current magnitude value = -3  ...new value (dB) ?"), e2e::npos);
    EXPECT_TRUE(Shows(" ...new value (linear) ? "));
    EXPECT_TRUE(Shows("Changes have been made to the desired magnitude response values."));
    const Bands changed = {{{0, 0}, {0.03125f, -6}, {0.125f, -10}}, kShaped[1]};
    ExpectHandOver(Table(changed), "");
}

TEST_F(NibarlowFileWalk, AChangeThatChangesNothingAsksToSaveButKeepsTheFile) {
    Put("A.DMR", kShapedFile);
    From(kReadShaped + kReview + kChangeYes + kDb + kChange + "2{Enter}{Enter}{Enter}" +
         "{Up}{Enter}{Enter}" + kNoSave + kProceed);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Shows("Changes have been made to the desired magnitude response values."));
    ExpectHandOver(Table(kShaped), "A.DMR");
}

TEST_F(NibarlowFileWalk, DeleteKeepsTheEdgesAndInsertSortsTheNewPoint) {
    Put("A.DMR", kShapedFile);
    const std::string keys =
        kReadShaped + kReview + kChangeYes + kDb + kDelete +
        // The edges are refused; Esc; then point 2 goes.
        "1{Enter}x3{Enter}x{Esc}" + "{Enter}" + kDb + kDelete + "2{Enter}" +
        // Empty, out of band, the upper edge again; then 750 Hz at -4 dB.
        "{Enter}" + kDb + kInsert + "{Enter}x2000{Enter}x1000{Enter}x" +
        "{Enter}" + kDb + kInsert + "750{Enter}-4{Enter}" +
        // Esc at the magnitude adds nothing.
        "{Enter}" + kDb + kInsert + "250{Enter}{Esc}" + "{Up}{Enter}{Enter}" + kNoSave + kProceed;
    From(keys);
    ASSERT_EQ(run.status, 0) << run.log;
    // Message boxes show over the prompt row; lines are compared without
    // their trailing blanks.
    EXPECT_NE(e2e::FindLine(screens, 18, ">> Which point # to delet can't delete band edges"), e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 18, ">> Which point # to delete ? 3"), e2e::npos);
    const std::size_t deleted = e2e::FindLine(screens, 2, " 2 points");
    ASSERT_NE(deleted, e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 19, "...out of band...strike a key when ready"), e2e::npos);
    EXPECT_NE(e2e::FindLine(screens, 19, "...invalid entry...strike a key when ready"), e2e::npos);
    EXPECT_TRUE(Shows("..duplicate frequency value..use CHANGE Point option.."));
    EXPECT_NE(e2e::FindLine(screens, 20, " Desired magnitude response (dB) -4"), e2e::npos);
    const std::size_t inserted = e2e::FindLine(screens, 2, " 3 points", deleted);
    ASSERT_NE(inserted, e2e::npos);
    EXPECT_EQ(screens[inserted].lines[6], "              2           750.000            0.63096        -4.000");
    const Bands changed = {{{0, 0}, {750.0f / 8000, -4}, {0.125f, -3}}, kShaped[1]};
    ExpectHandOver(Table(changed), "");
}

TEST_F(NibarlowFileWalk, AFullBandTakesNoFurtherPoint) {
    std::vector<Point> band1;
    for (int k = 0; k < kMaxPointsPerBand; ++k)
        band1.push_back({0.125f * static_cast<float>(k) / (kMaxPointsPerBand - 1), 0});
    const Bands points = {band1, {{0.1875f, -50}, {0.5f, -60}}};
    Put("A.DMR", DmrText("\"<DMR>\",\"FULL\"", "8000", points));
    // Twenty pages of band 1, one of band 2.
    std::string pages;
    for (int p = 2; p <= 20; ++p) pages += "{Enter}";
    From(kReadShaped + kReview + kChangeYes + kDb + kInsert + "x" + "{Up}{Enter}" + pages +
         "{Enter}{Esc}" + kProceed);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Shows("...no room for more points in this band..."));
    EXPECT_NE(e2e::FindLine(screens, 2, " 200 points"), e2e::npos);
    ExpectHandOver(Table(points), "A.DMR");
}

TEST(NibarlowLook, TheReviewTableInATerminalMatchesTheHeadlessScreen) {
    std::vector<Point> band1;
    for (int k = 0; k < 12; ++k) band1.push_back({0.125f * static_cast<float>(k) / 11, -static_cast<float>(k)});
    const std::string folder = e2e::NewFolder("look");
    e2e::Touch(folder + "/A.DMR", DmrText("\"<DMR>\",\"LOOK\"", "8000", {band1, kShaped[1]}));
    const e2e::TtyLook look = e2e::LookInTerminal(
        "blockfeed",
        e2e::WithBlock("nibarlow", Block(Lowpass(8000)), {.keys = kReadShaped + kReview, .folder = folder}),
        "Do you wish to make a change ?");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    EXPECT_EQ(look.error, "");
    EXPECT_EQ(look.got, look.want);
    EXPECT_NE(look.want.find("---  DATA DISPLAY FOR VERIFICATION & EDITING  ---"), std::string::npos);
    EXPECT_NE(look.want.find("             10           818.182            0.35481        -9.000"),
              std::string::npos);
}

}  // namespace
}  // namespace velkor
