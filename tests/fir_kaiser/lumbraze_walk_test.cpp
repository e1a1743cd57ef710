// LUMBRAZE walked from the shell: the four band types with a computed and a
// specified length, each stored file read back and its taps compared with
// scipy's; the entry screens' refusals; the length failures; the
// equal-transition adjustment; the chains out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "e2e_util.h"
#include "shell/datafiles.h"

namespace {

using e2e::Has;
using e2e::npos;

// A fresh start of the shell, then "Kaiser Window FIR".
const std::string kSetUp = "C{Enter}{Enter}{Enter}{Enter}";
// Fits only a folder without a saved configuration, where the set-up questions come first.
const std::string kKaiser = kSetUp + "K{Enter}";

// The values are kept as text because they are typed as keys, which lets a case enter signs or
// refused values. In mode "C" the form takes all edges of the type and the attenuation; in mode
// "S" the length stands in for the outer edges, so a band-pass has three fields instead of five.
struct Design {
    int type = 1;  // 1 low-pass .. 4 band-stop
    std::string fs = "10000";
    std::string mode = "C";
    std::string n;                    // mode "S"
    std::vector<std::string> fields;  // the form's fields as typed
};

// From the sampling-frequency screen to the specification summary.
std::string ToSummary(const Design& d) {
    // The low-pass with 1000, 1500 and 60 becomes 10000, C, a bare Enter for the type, then the
    // three fields, each followed by Enter.
    std::string k = d.fs + "{Enter}" + d.mode + "{Enter}";
    // The length screen appears only in mode "S"; typing a length in mode "C" would push each
    // later key one screen too far.
    if (d.mode == "S") k += d.n + "{Enter}";
    // The type menu starts on low-pass, so band-stop, type 4, takes three steps down.
    for (int i = 1; i < d.type; ++i) k += "{Down}";
    k += "{Enter}";
    for (const std::string& f : d.fields) k += f + "{Enter}";
    return k;
}

// ACCEPT, the proposed name, then Esc on the stored-design screen.
const std::string kStoreAndLeave = "{Enter}{Enter}{Esc}";

// Holds the full set of taps, while a stored file has only the first half and the centre; the
// comparison mirrors the index.
struct Reference {
    int n = 0;
    double beta = 0;
    std::vector<double> taps;  // all N
};

std::map<std::string, Reference> LoadWalkReferences() {
    std::ifstream file(std::string(VELKOR_TEST_DATA) + "/lumbraze_walks.txt");
    std::map<std::string, Reference> refs;
    // The name of the current walk outlives the line, so one design's taps may spread over several
    // lines.
    std::string last;
    for (std::string line; std::getline(file, line);) {
        std::istringstream in(line);
        std::string key;
        in >> key;
        // A walk line holds name, length, a count and beta. The count is read only to step past
        // it.
        if (key == "walk") {
            int count = 0;
            in >> last;
            in >> refs[last].n >> count >> refs[last].beta;
        } else if (key == "taps") {
            for (double v; in >> v;) refs[last].taps.push_back(v);
        }
    }
    return refs;
}

// Length 73 with letter A gives KSR0073A.FDF. The length must have no more than four digits,
// because 4 - digits.size() is unsigned and would wrap round.
std::string FileName(int n, char letter = 'A') {
    std::string digits = std::to_string(n);
    digits.insert(0, 4 - digits.size(), '0');
    return "KSR" + digits + letter + ".FDF";
}

// The file index's record 6 (KSR): its list line.
std::string KsrRecord(const std::string& folder) {
    const std::string index = e2e::ReadFile(folder + "/FILES.INX");
    // Records are 1024 bytes long, so the sixth begins at byte 5120. A shorter or absent index
    // gives an empty string instead of an out-of-range substr.
    if (index.size() < 6 * 1024) return "";
    const std::string record = index.substr(5 * 1024, 1024);
    return record.substr(0, record.find('\r'));
}

// Runs the program through the shell and reads back what it left in the test's folder. Walks
// within one test share that folder, so stored files, the index and the configuration carry over
// from one walk to the next.
class LumbrazeWalk : public e2e::WalkTest {
  protected:
    // The shell's start in the test's folder: the set-up the first time, then
    // the saved directory confirmed.
    std::string Start() const {
        // The configuration file tells the two starts apart. Using the set-up keys a second time
        // would send the wrong keys to the shell.
        return e2e::ReadFile(folder + "/VELKOR25.CFG").empty() ? kKaiser : "{Enter}{Enter}K{Enter}";
    }
    // The printed date and time are fixed.
    const e2e::Run& Kaiser(const std::string& keys) {
        // The stop is set at the shell, to which the program chains when it is left. The fixed
        // date and time make listings repeatable.
        return Walk("velkor25", {.keys = Start() + keys,
                                 .env = {e2e::StopAt("VELKOR25"),
                                         {"VELKOR_DATE", "06-15-1992"},
                                         {"VELKOR_CLOCK", "10:30:00"}}});
    }
    // The file the walk stored last, read back.
    velkor::FilterDataFile StoredLatest() {
        std::string name = Field("LatestDesignFile");
        // The test folder stands for the root of drive C, so the drive prefix is removed before
        // the name is joined to it.
        if (name.rfind("C:\\", 0) == 0) name.erase(0, 3);
        return Stored(name);
    }
    // The stored file of the walk, read back.
    velkor::FilterDataFile Stored(const std::string& name) {
        velkor::FilterDataFile f;
        // A read failure is recorded, but the structure is returned all the same, so callers check
        // the sizes before they index into it.
        const velkor::Status s = velkor::ReadFilterDataFile(e2e::ReadFile(folder + "/" + name), f);
        EXPECT_TRUE(s.ok) << name << ": " << s.message;
        return f;
    }
};

TEST_F(LumbrazeWalk, EveryTypeInBothModesStoresTheTapsOfScipy) {
    const std::map<std::string, Reference> refs = LoadWalkReferences();
    struct Case {
        const char* name;
        Design d;
        const char* typeName;
        std::vector<const char*> kinds;
    } cases[] = {
        {"C-lowpass", {1, "10000", "C", "", {"1000", "1500", "60"}}, "LOWPASS", {"PASS", "STOP"}},
        {"C-highpass", {2, "10000", "C", "", {"1000", "1500", "60"}}, "HIGHPASS", {"STOP", "PASS"}},
        {"C-bandpass",
         {3, "10000", "C", "", {"800", "1000", "2000", "2200", "50"}},
         "BANDPASS",
         {"STOP", "PASS", "STOP"}},
        {"C-bandstop",
         {4, "10000", "C", "", {"1000", "1300", "2000", "2300", "70"}},
         "BANDSTOP",
         {"PASS", "STOP", "PASS"}},
        {"S-lowpass", {1, "10000", "S", "73", {"1000", "60"}}, "LOWPASS", {"PASS", "STOP"}},
        {"S-highpass", {2, "8000", "S", "51", {"2000", "40"}}, "HIGHPASS", {"STOP", "PASS"}},
        {"S-bandpass",
         {3, "10000", "S", "101", {"1000", "2000", "60"}},
         "BANDPASS",
         {"STOP", "PASS", "STOP"}},
        {"S-bandstop",
         {4, "10000", "S", "81", {"1500", "2500", "50"}},
         "BANDSTOP",
         {"PASS", "STOP", "PASS"}},
    };
    std::map<int, int> stored;  // designs stored per length so far, in this folder
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // at() throws for a name that is not in the reference file, where operator[] on a
        // non-const map would compare against an empty design.
        const Reference& ref = refs.at(c.name);
        Kaiser(ToSummary(c.d) + kStoreAndLeave);
        ASSERT_EQ(run.status, 0) << run.log;
        // The letter counts the designs of one length: the three 73-tap designs get A, B and C,
        // while 147 starts again at A.
        const char letter = static_cast<char>('A' + stored[ref.n]++);
        const std::string name = FileName(ref.n, letter);
        EXPECT_EQ(Field("LatestDesignFile"), "C:\\" + name);
        EXPECT_EQ(Field("DesignTypeCode"), "KSR");
        EXPECT_EQ(Field("FilterOrder"), std::to_string(ref.n));
        const velkor::FilterDataFile f = Stored(name);
        EXPECT_EQ(f.kind, velkor::FilterKind::Fir);
        EXPECT_EQ(f.firSpec.method, "Kaiser Window Linear Phase");
        EXPECT_EQ(f.firSpec.typeName, c.typeName);
        EXPECT_EQ(f.firSpec.length, ref.n);
        ASSERT_EQ(f.firSpec.bands.size(), c.kinds.size());
        for (std::size_t b = 0; b < c.kinds.size(); ++b) {
            EXPECT_EQ(f.firSpec.bands[b].kind, c.kinds[b]) << b;
            EXPECT_EQ(f.firSpec.bands[b].weight, 1.0f) << b;
        }
        EXPECT_EQ(f.firSpec.bands.front().low, 0.0f);
        EXPECT_EQ(f.firSpec.bands.back().high, 0.5f);
        // For 73 taps the file holds 73 / 2 + 1 = 37. This must hold before the loop below indexes
        // the stored taps.
        ASSERT_EQ(f.design.taps.size(), static_cast<std::size_t>(ref.n / 2 + 1));
        double largest = 0, worst = 0;
        for (int i = 0; i < ref.n; ++i) {
            // With 73 taps, i = 36 is the centre and reads itself, i = 37 reads 35 and i = 72
            // reads 0. Comparing all N also confirms that the reference is symmetric.
            const int k = i < ref.n / 2 + 1 ? i : ref.n - 1 - i;  // the mirror of the first half
            largest = std::max(largest, std::fabs(ref.taps[static_cast<std::size_t>(i)]));
            worst = std::max(worst, std::fabs(f.design.taps[static_cast<std::size_t>(k)] -
                                              ref.taps[static_cast<std::size_t>(i)]));
        }
        EXPECT_LE(worst, 1e-6 * largest);
        // The index records every accepted proposal in record 6.
        EXPECT_TRUE(Has(KsrRecord(folder), std::string(" ") + name.substr(3, 5)))
            << KsrRecord(folder);
    }
    // The leading 8 is the number of entries, one for each accepted proposal, in the order they
    // were stored.
    EXPECT_EQ(KsrRecord(folder), "8,\" 0073A 0073B 0147A 0145A 0073C 0051A 0101A 0081A\"");
}

TEST_F(LumbrazeWalk, TheWorkedLowpassExample) {
    Kaiser(ToSummary({1, "10000", "C", "", {"1000", "1500", "60"}}) + kStoreAndLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const velkor::FilterDataFile f = Stored("KSR0073A.FDF");
    ASSERT_EQ(f.design.taps.size(), 37u);
    EXPECT_EQ(f.design.taps[36], 0.25f);
    EXPECT_NEAR(f.design.taps[35], 0.224634, 1e-6);
    EXPECT_NEAR(f.design.taps[34], 0.157900, 1e-6);
    float dc = 0;
    for (int i = 0; i < 36; ++i) dc += f.design.taps[static_cast<std::size_t>(i)];
    // The same sum over all 73 taps as in the coefficient test, here taken from the file, which
    // shows that the written digits keep enough precision.
    EXPECT_NEAR(2 * dc + f.design.taps[36], 1.00035, 1e-5);
    ASSERT_EQ(f.firSpec.bands.size(), 2u);
    // The file holds edges divided by the sampling rate, 1000 / 10000, and the text reads back to
    // exactly the same 32-bit value.
    EXPECT_EQ(f.firSpec.bands[0].high, 0.1f);
    EXPECT_EQ(f.firSpec.bands[1].low, 0.15f);
    for (const auto& b : f.firSpec.bands) EXPECT_NEAR(b.deviation, 0.001, 1e-9);
    EXPECT_NEAR(f.firSpec.bands[0].loss, 0.008686, 1e-6);
    EXPECT_NEAR(f.firSpec.bands[1].loss, 60, 1e-4);
    // The file as written: the header, the band lines and the run with its closing 0.
    const std::string text = e2e::ReadFile(folder + "/KSR0073A.FDF");
    EXPECT_EQ(text.substr(0, 62),
              "\"<S>FIR Filter Specifications -- Kaiser Window Linear Phase\"\r\n");
    EXPECT_TRUE(Has(
        text, "\"<C>Coefficients (first half only...rest by symmetry) for wordlength \",24\r\n"));
    EXPECT_TRUE(Has(text, " .25  0 \r\n"));
    // The summary before ACCEPT.
    const e2e::LoggedScreen& summary = ScreenWith("SELECT NEXT ACTION");
    EXPECT_EQ(summary.lines[1],
              "      SPECIFICATIONS FOR A LOWPASS KAISER WINDOW FIR FILTER OF LENGTH 73");
    EXPECT_EQ(summary.lines[3], "                   Sampling Frequency (Hz) 10.0000E+03");
    EXPECT_EQ(summary.lines[5], "                      End of passband (Hz) 1.00000E+03");
    EXPECT_EQ(summary.lines[6], "                Beginning of stopband (Hz) 1.50000E+03");
    // Not the same digits as the .00868604 written as the pass band's loss in the data file; the
    // two texts agree only to about seven decimals, so one cannot stand in for the other.
    EXPECT_EQ(summary.lines[7], "         Maximum passband attenuation (dB) .008685916");
    EXPECT_EQ(summary.lines[8], "         Minimum stopband attenuation (dB) 60");
    // The stored-design screen names the file.
    const e2e::LoggedScreen& stored = ScreenWith("have been written to the filter data file");
    EXPECT_EQ(stored.lines[6], "                              FILE C:\\KSR0073A.FDF");
    // Lines count from 0, so lines[24] is row 25, the bottom of the screen.
    EXPECT_TRUE(Has(stored.lines[24], "VELKOR 2.5 -- Digital Filter Design and Analysis"));
}

TEST_F(LumbrazeWalk, HighpassOfTheSameEdgesMirrorsTheLowpass) {
    Kaiser(ToSummary({1, "10000", "C", "", {"1000", "1500", "60"}}) + kStoreAndLeave);
    ASSERT_EQ(run.status, 0);
    // The second walk runs in the same folder and also has 73 taps, so its file gets the letter B
    // and leaves the low-pass file in place.
    Kaiser(ToSummary({2, "10000", "C", "", {"1000", "1500", "60"}}) + kStoreAndLeave);
    ASSERT_EQ(run.status, 0);
    const velkor::FilterDataFile low = Stored("KSR0073A.FDF"), high = Stored("KSR0073B.FDF");
    ASSERT_EQ(high.design.taps.size(), 37u);
    EXPECT_EQ(high.design.taps[36], 0.75f);
    // A change of sign leaves the printed digits alone, so the equality survives the way through
    // the text file.
    for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(high.design.taps[i], -low.design.taps[i]) << i;
}

TEST_F(LumbrazeWalk, LengthThreeWritesTwoCoefficients) {
    Kaiser(ToSummary({1, "10000", "S", "3", {"100", "10"}}) + kStoreAndLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const velkor::FilterDataFile f = Stored("KSR0003A.FDF");
    // The shortest length allowed: one outer tap and the centre, (3 + 1) / 2 = 2.
    EXPECT_EQ(f.design.taps.size(), 2u);
}

TEST_F(LumbrazeWalk, EscOnTheFirstScreenReturnsToTheShellWithoutAFile) {
    Kaiser("{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_EQ(Field("DesignTypeCode"), "KSR");
    // The type code is set although nothing was designed, but no file name is handed back, and the
    // index still has the empty record from the set-up.
    EXPECT_EQ(Field("LatestDesignFile"), "");
    EXPECT_EQ(KsrRecord(folder), "0,\"\"");
}

TEST_F(LumbrazeWalk, RefusedEntriesOnTheFirstScreens) {
    // FS 0 and abc: the message on the prompt row, then 1 offered.
    Kaiser("0{Enter}{Enter}abc{Enter}{Enter}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    // Each search starts where the last one ended, so the three hits prove the order: refusal, the
    // prompt again with 1 offered, second refusal.
    std::size_t i =
        e2e::FindLine(screens, 7, "...invalid entry...try again...strike a key when ready");
    ASSERT_NE(i, npos) << run.log;
    i = e2e::FindLine(screens, 7, "                   Sampling Frequency (Hz) = 1", i);
    ASSERT_NE(i, npos);
    EXPECT_NE(
        e2e::FindLine(screens, 7, "...invalid entry...try again...strike a key when ready", i),
        npos);

    // Mode: only C or S, in either case.
    Kaiser("10000{Enter}x{Enter}{Enter}{Esc}{Esc}");
    EXPECT_NE(e2e::FindLine(screens, 12, "...invalid entry...try again...strike a key when ready"),
              npos)
        << run.log;

    // Lengths 8, 8193 and 4.5 refused, 7.4 taken as 7.
    Kaiser(
        "10000{Enter}s{Enter}8{Enter}{Enter}8193{Enter}{Enter}4.5{Enter}{Enter}7.4{Enter}{Enter}"
        "1000{Enter}60{Enter}{Enter}{Esc}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    // Counting the screens shows that 8, 8193 and 4.5 are each refused once and that 7.4 is not; a
    // search for the text would be content with one.
    std::size_t refusals = 0;
    for (const auto& s : screens)
        if (s.lines.size() > 13 &&
            s.lines[13] == "...invalid entry...try again...strike a key when ready")
            ++refusals;
    EXPECT_EQ(refusals, 3u) << run.log;
    EXPECT_NE(e2e::Find(screens, "PARAMETER SPECIFICATIONS FOR LOWPASS FILTER: LENGTH = 7"), npos);
}

TEST_F(LumbrazeWalk, SpecifiedLengthFormShowsOnlyTheEnteredEdges) {
    Kaiser("10000{Enter}S{Enter}73{Enter}{Enter}{Esc}{Esc}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const e2e::LoggedScreen& form =
        ScreenWith("PARAMETER SPECIFICATIONS FOR LOWPASS FILTER: LENGTH = 73");
    EXPECT_EQ(form.lines[0], "           PARAMETER SPECIFICATIONS FOR LOWPASS FILTER: LENGTH = 73");
    EXPECT_EQ(form.lines[2], "                  Sampling Frequency (Hz)    10.0000E+03");
    EXPECT_EQ(form.lines[4], "                     End of passband (Hz)    0");
    // The row of the stopband edge stays empty instead of closing up, so the attenuation keeps the
    // place it has in mode "C".
    EXPECT_EQ(form.lines[5], "");
    EXPECT_EQ(form.lines[6], "        Minimum stopband attenuation (dB)    60.0000");
}

TEST_F(LumbrazeWalk, NegativeAttenuationIsItsMagnitude) {
    Kaiser(ToSummary({1, "10000", "C", "", {"1000", "1500", "-60"}}) + kStoreAndLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    // The same 73 taps as with +60: the sign is dropped before the length is estimated, not just
    // on the screen.
    EXPECT_EQ(Stored("KSR0073A.FDF").firSpec.length, 73);
    EXPECT_TRUE(
        Has(ScreenWith("SELECT NEXT ACTION").Text(), "Minimum stopband attenuation (dB) 60"));
}

TEST_F(LumbrazeWalk, InconsistentEdgesShowTheFormAgainWithTheEnteredValues) {
    // Band-stop with fa2 at half the sampling rate.
    Kaiser(ToSummary({4, "10000", "C", "", {"1000", "1300", "5000", "5300", "60"}}) +
           "{Enter}{Esc}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    // The entered fa2 equals half of 10000 Hz, which the edge check refuses, as it does the 5300
    // Hz above it.
    const std::size_t box = e2e::Find(screens, "...edge frequencies inconsistent...");
    ASSERT_NE(box, npos) << run.log;
    EXPECT_TRUE(Has(screens[box].lines[11], "...edge frequencies inconsistent..."));
    EXPECT_TRUE(Has(screens[box].lines[12], "...strike a key when ready..."));
    // Starting one screen after the message makes sure this is the form shown again, not the one
    // the values were typed into.
    const std::size_t again = e2e::Find(screens, "PARAMETER SPECIFICATIONS FOR BANDSTOP", box + 1);
    ASSERT_NE(again, npos);
    EXPECT_EQ(screens[again].lines[6], "                     End of stopband (Hz)    5.00000E+03");
    EXPECT_EQ(screens[again].lines[7], "         Beginning of upper passband (Hz)    5.30000E+03");
    // In mode "S" the edges the length sets can leave the band.
    Kaiser(ToSummary({1, "10000", "S", "5", {"4000", "60"}}) + "{Enter}{Esc}{Esc}{Esc}");
    EXPECT_TRUE(Has(
        run.log, "...edge frequencies inconsistent...specified length too small to meet specs..."))
        << run.log;
}

TEST_F(LumbrazeWalk, LengthFailuresReturnToTheForm) {
    struct Case {
        Design d;
        const char* message;
    } cases[] = {
        {{1, "10000", "C", "", {"1000", "1004", "60"}},
         "********** Filter length of  9053  is too large."},
        {{1, "10000", "C", "", {"50", "4950", "10"}},
         "**** Filter length is less than 3; change specifications."},
        {{1, "10000", "C", "", {"1000", "1500", "701"}},
         "*** ERROR *** Attenuation must not exceed 700 dB"},
        {{1, "10000", "C", "", {"1000", "1500", "0"}},
         "*** ERROR *** Attenuation must be non-zero"},
    };
    for (const auto& c : cases) {
        // The first Enter answers the message; the Escs then lead back out from the form.
        Kaiser(ToSummary(c.d) + "{Enter}{Esc}{Esc}{Esc}");
        ASSERT_EQ(run.status, 0) << run.log;
        const std::size_t i = e2e::Find(screens, c.message);
        ASSERT_NE(i, npos) << c.message << "\n" << run.log;
        EXPECT_TRUE(Has(screens[i].Text(), "strike a key when ready"));
        EXPECT_NE(e2e::Find(screens, "PARAMETER SPECIFICATIONS FOR LOWPASS", i + 1), npos)
            << c.message;
        // A failed length must not reach the summary, where ACCEPT would offer to store a design
        // that was not computed.
        EXPECT_EQ(e2e::Find(screens, "SELECT NEXT ACTION"), npos) << c.message;
    }
}

TEST_F(LumbrazeWalk, RejectAndChangeGoStraightToTheForm) {
    const std::string design = ToSummary({1, "10000", "C", "", {"1000", "1500", "60"}});
    // REJECT: the form with the values, then a new attenuation.
    Kaiser(design + "{Down}{Enter}{Enter}{Enter}80{Enter}" + kStoreAndLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t first = e2e::Find(screens, "SELECT NEXT ACTION");
    const std::size_t form = e2e::Find(screens, "PARAMETER SPECIFICATIONS FOR LOWPASS", first);
    ASSERT_NE(form, npos);
    // The search starts at the summary because the sampling-frequency screen was shown once before
    // it. Only a second showing would be wrong.
    EXPECT_EQ(e2e::Find(screens, "Sampling Frequency Specification", first), npos);
    EXPECT_EQ(Stored("KSR0101A.FDF").firSpec.length, 101) << run.log;
    // CHANGE on the stored-design screen.
    Kaiser(design + "{Enter}{Enter}{Down}{Enter}{Enter}1200{Enter}{Enter}" + kStoreAndLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t stored = e2e::Find(screens, "have been written to the filter data file");
    EXPECT_EQ(e2e::Find(screens, "Sampling Frequency Specification", stored), npos);
    EXPECT_EQ(Stored("KSR0183A.FDF").firSpec.length, 183) << run.log;
    // Two files were stored in this walk; the field names the later one.
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\KSR0183A.FDF");
}

TEST_F(LumbrazeWalk, ComputeAndPlotHandsTheFileToTheResponseProgram) {
    // Walk is called directly because this way out leads to WESKARIN, while the helper sets its
    // stop at the shell.
    Walk("velkor25", {.keys = Start() + ToSummary({1, "10000", "C", "", {"1000", "1500", "60"}}) +
                              "{Enter}{Enter}{Down}{Down}{Enter}",
                      .env = {e2e::StopAt("WESKARIN")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "WESKARIN");
    EXPECT_EQ(Field("DesignTypeCode"), "KSR");
    EXPECT_EQ(Field("FilterOrder"), "73");
    // The response program gets the file under DataFileName; the latest-design field holds the
    // same name.
    EXPECT_EQ(Field("DataFileName"), "C:\\KSR0073A.FDF");
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\KSR0073A.FDF");
}

}  // namespace

namespace {

const std::string kNotAllowed = "  <-- Not allowed";

TEST_F(LumbrazeWalk, UnequalTransitionsOfferThreeAdjustments) {
    // The lower transition is 200 Hz wide and the upper one 300, so all three adjustments are
    // possible and each stays inside the band.
    const Design bp{3, "10000", "C", "", {"800", "1000", "2000", "2300", "60"}};
    struct Case {
        const char* key;
        std::vector<float> edges;  // e(1) .. e(6), fractions of fs
    } cases[] = {
        {"1", {0, 0.07f, 0.1f, 0.2f, 0.23f, 0.5f}},
        {"2", {0, 0.08f, 0.1f, 0.2f, 0.22f, 0.5f}},
        {"3", {0, 0.075f, 0.1f, 0.2f, 0.225f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Called by hand so that each choice begins as a new test would, not with what the
        // previous walk left behind.
        SetUp();
        // An accepted choice takes effect on the key alone; the Enter that follows it already
        // belongs to ACCEPT on the summary.
        Kaiser(ToSummary(bp) + c.key + kStoreAndLeave);
        ASSERT_EQ(run.status, 0) << run.log;
        const e2e::LoggedScreen& prompt = ScreenWith("Choice (1,2,3, or Esc)");
        EXPECT_EQ(prompt.lines[11],
                  " * Stopband edges MUST be adjusted to get equal width transition bands *");
        EXPECT_EQ(prompt.lines[13],
                  ">  Choose one of the following adjustments ... (Esc to redo specifications)");
        EXPECT_EQ(prompt.lines[15], "         1.        End of lower stopband (Hz) = 700");
        EXPECT_EQ(prompt.lines[17], "         2.  Beginning of upper stopband (Hz) = 2200");
        EXPECT_EQ(prompt.lines[19], "         3.        End of lower stopband (Hz) = 750");
        EXPECT_EQ(prompt.lines[20], "             Beginning of upper stopband (Hz) = 2250");
        EXPECT_EQ(prompt.lines[22], "....................Choice (1,2,3, or Esc)");
        EXPECT_TRUE(Has(prompt.lines[24], "VELKOR 2.5 -- Digital Filter Design and Analysis"));
        const velkor::FilterDataFile f = StoredLatest();
        ASSERT_EQ(f.firSpec.bands.size(), 3u);
        for (std::size_t b = 0; b < 3; ++b) {
            // Band b reads the pair at 2b and 2b + 1. Choice 1 moves only the end of band 0, to
            // 0.07, choice 2 only the start of band 2, to 0.22, and choice 3 both.
            EXPECT_FLOAT_EQ(f.firSpec.bands[b].low, c.edges[2 * b]) << b;
            EXPECT_FLOAT_EQ(f.firSpec.bands[b].high, c.edges[2 * b + 1]) << b;
        }
    }
}

}  // namespace

namespace {

TEST_F(LumbrazeWalk, AdjustmentsOutsideTheBandAreRefused) {
    // Option 1 would put fa1 at -800 Hz.
    Kaiser(ToSummary({3, "10000", "C", "", {"50", "100", "4000", "4900", "60"}}) +
           "1{Enter}4{Enter}x{Enter}{Esc}{Esc}{Esc}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t p = e2e::Find(screens, "Choice (1,2,3, or Esc)");
    ASSERT_NE(p, npos) << run.log;
    // A number has a place for its sign, blank when positive, which is why -800 follows the equals
    // sign directly while 700 on the other prompt has a space before it.
    EXPECT_EQ(screens[p].lines[15],
              "         1.        End of lower stopband (Hz) =-800 " + kNotAllowed);
    EXPECT_EQ(screens[p].lines[19],
              "         3.        End of lower stopband (Hz) =-375 " + kNotAllowed);
    // Each refused choice waits for a key, which is why an Enter follows 1, 4 and x in the script.
    // The prompt stays open after all three, so the Esc after them still reaches it.
    std::size_t refusals = 0;
    for (const auto& s : screens)
        if (s.lines.size() > 22 &&
            s.lines[22] == "...invalid entry...try again...strike a key when ready")
            ++refusals;
    EXPECT_EQ(refusals, 3u);  // 1, 4 and a letter
    // Esc: the form again, the edges as entered; no file.
    const std::size_t form = e2e::Find(screens, "PARAMETER SPECIFICATIONS FOR BANDPASS", p);
    ASSERT_NE(form, npos);
    // The refused option left the edges alone: the form shows 50 and 4900 as typed, not -800.
    EXPECT_EQ(screens[form].lines[4], "               End of lower stopband (Hz)    50.0000");
    EXPECT_EQ(screens[form].lines[7], "         Beginning of upper stopband (Hz)    4.90000E+03");
    EXPECT_EQ(e2e::Find(screens, "SELECT NEXT ACTION"), npos);

    // Exactly 0 is allowed, exactly half the sampling rate is not.
    SetUp();
    // The widths are 200 and 100, so option 2 gives 4800 + 200 = 5000, exactly half the sampling
    // rate, while option 1 gives 300 - 100 = 200.
    Kaiser(ToSummary({3, "10000", "C", "", {"100", "300", "4800", "4900", "60"}}) +
           "{Esc}{Esc}{Esc}{Esc}");
    const e2e::LoggedScreen& edge = ScreenWith("Choice (1,2,3, or Esc)");
    EXPECT_EQ(edge.lines[15], "         1.        End of lower stopband (Hz) = 200");
    EXPECT_EQ(edge.lines[17],
              "         2.  Beginning of upper stopband (Hz) = 5000 " + kNotAllowed);
    SetUp();
    // Both the upper width and fp1 are 300 here, so option 1 puts fa1 at exactly 0, which a stop
    // band starting at 0 Hz may have.
    Kaiser(ToSummary({3, "10000", "C", "", {"100", "300", "4000", "4300", "60"}}) +
           "{Esc}{Esc}{Esc}{Esc}");
    EXPECT_EQ(ScreenWith("Choice (1,2,3, or Esc)").lines[15],
              "         1.        End of lower stopband (Hz) = 0");
}

TEST_F(LumbrazeWalk, BandstopMovesItsPassbandEdges) {
    // The fields are fp1, fa1, fa2, fp2. The widths 200 and 300 have the mean 250, so the pass
    // edges go to 1000 - 250 and 2000 + 250 while the stop edges stay.
    Kaiser(ToSummary({4, "10000", "C", "", {"800", "1000", "2000", "2300", "60"}}) + "3" +
           kStoreAndLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const e2e::LoggedScreen& prompt = ScreenWith("Choice (1,2,3, or Esc)");
    EXPECT_EQ(prompt.lines[11],
              " * Passband edges MUST be adjusted to get equal width transition bands *");
    EXPECT_EQ(prompt.lines[13],
              ">  Choose one of the following adjustments ... (Type Esc to redo specifications)");
    EXPECT_EQ(prompt.lines[19], "         3.        End of lower passband (Hz) = 750");
    EXPECT_EQ(prompt.lines[20], "             Beginning of upper passband (Hz) = 2250");
    const velkor::FilterDataFile f = StoredLatest();
    ASSERT_EQ(f.firSpec.bands.size(), 3u);
    // The moved edges reach the stored file as fractions: the end of the first pass band and the
    // start of the last.
    EXPECT_FLOAT_EQ(f.firSpec.bands[0].high, 0.075f);
    EXPECT_FLOAT_EQ(f.firSpec.bands[2].low, 0.225f);
}

TEST_F(LumbrazeWalk, EqualWidthsNeedNoAdjustment) {
    struct Case {
        const char* what;
        Design d;
    } cases[] = {
        {"200 and 200.0005 Hz", {3, "10000", "C", "", {"800", "1000", "2000", "2200.0005", "60"}}},
        // A specified length makes the widths equal; at 1 MHz their 32-bit
        // values differ by more than 0.001 Hz.
        {"mode S at 1 MHz", {3, "1000000", "S", "73", {"123456.7", "234567.8", "60"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Kaiser(ToSummary(c.d) + kStoreAndLeave);
        ASSERT_EQ(run.status, 0) << run.log;
        // Searches the whole log, because the prompt must not appear on any screen of the walk.
        EXPECT_FALSE(Has(run.log, "MUST be adjusted"));
        EXPECT_EQ(StoredLatest().firSpec.bands.size(), 3u);
    }
}

}  // namespace

namespace {

// ACCEPT, the proposed name, DISPLAY / PRINT and the device (Screen or Printer).
const std::string kListOnScreen = "{Enter}{Enter}{Enter}{Enter}";
// The third Enter opens DISPLAY / PRINT, where Down moves from the screen to the printer.
const std::string kListOnPrinter = "{Enter}{Enter}{Enter}{Down}{Enter}";

// The coefficient rows ("    H(") of a screen, in order.
std::vector<std::string> TapRows(const e2e::LoggedScreen& s) {
    std::vector<std::string> rows;
    for (const std::string& l : s.lines)
        if (l.rfind("    H(", 0) == 0) rows.push_back(l);
    return rows;
}

TEST_F(LumbrazeWalk, ScreenListingOfTheWorkedExample) {
    // A key at the pause, after the table and at the end; then Esc to the shell.
    Kaiser(ToSummary({1, "10000", "C", "", {"1000", "1500", "60"}}) + kListOnScreen + "xxx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    // The pages that follow are reached as first + 1, so they are taken as the very next logged
    // screens.
    const std::size_t first = e2e::Find(screens, "FILTER COEFFICIENTS");
    ASSERT_NE(first, npos) << run.log;
    const e2e::LoggedScreen& page1 = screens[first];
    EXPECT_EQ(page1.lines[0].substr(0, 61),
              "                KAISER WINDOW FIR LOWPASS FILTER OF LENGTH 73");
    // Index 68 is column 69, the place of the date and, one row lower, of the time.
    EXPECT_EQ(page1.lines[0].substr(68), "06-15-1992");
    EXPECT_EQ(page1.lines[1].substr(68), "10:30:00");
    EXPECT_EQ(page1.lines[1].substr(0, 50), "                              FILE C:\\KSR0073A.FDF");
    EXPECT_EQ(page1.lines[3], "                         Sampling frequency  (Hz) 10.0000E+03");
    EXPECT_EQ(page1.lines[5], "                             End of passband (Hz) 1.00000E+03");
    EXPECT_EQ(page1.lines[6], "                       Beginning of stopband (Hz) 1.50000E+03");
    EXPECT_EQ(page1.lines[7], "                Maximum passband attenuation (dB) .008685916");
    EXPECT_EQ(page1.lines[8], "                Minimum stopband attenuation (dB) 60");
    EXPECT_EQ(page1.lines[10], "           LOW                 HIGH      REJECTION");
    EXPECT_EQ(page1.lines[11],
              "  BAND     EDGE      TYPE      EDGE      OR RIPPLE    DEVIATION    WEIGHT");
    EXPECT_EQ(page1.lines[13],
              "    1   0.00000      PASS   1.00000E+03  \u00b1 0.01 dB    1.00E-03    1.000E+00");
    EXPECT_EQ(page1.lines[14],
              "    2   1.50000E+03  STOP   5.00000E+03   60.00 dB    1.00E-03    1.000E+00");
    EXPECT_EQ(page1.lines[16], "                             FILTER COEFFICIENTS");
    EXPECT_EQ(page1.lines[24],
              " Esc to Stop, Any other key to Continue.       (Floating point Coefficients)");
    // 19 rows: 5 on the first page (rows 19 to 23), 14 after the pause.
    std::vector<std::string> rows = TapRows(page1);
    // 37 taps in two columns take 19 rows. The left column runs from H(0) to H(18) and the right
    // one from H(19) to H(36), so the last row has only its left half.
    ASSERT_EQ(rows.size(), 5u);
    // H(0) lies 36 taps from the centre, where the sinc argument 0.25 * 36 = 9 is whole and the
    // exact value is 0. The printed figure is rounding residue, so even a reordered calculation
    // can change this line.
    EXPECT_EQ(rows[0],
              "    H(   0) =  198.690E-21 = H(  72)      H(  19) =  0.00724372  = H(  53)");
    const std::vector<std::string> page2 = TapRows(screens[first + 1]);
    ASSERT_EQ(page2.size(), 14u);
    rows.insert(rows.end(), page2.begin(), page2.end());
    EXPECT_EQ(rows[17],
              "    H(  17) =  0.00551388  = H(  55)      H(  36) =  0.250000    = H(  36)");
    EXPECT_EQ(rows[18], "    H(  18) =  0.00894973  = H(  54)");
    const e2e::LoggedScreen& sums = ScreenWith("Filter response to d-c =");
    // The line breaks on both sides pin the whole line, so extra digits or text after the sum
    // would fail.
    EXPECT_TRUE(Has(sums.Text(), "\n                 Filter response to d-c = 1.000353\n"));
    EXPECT_TRUE(Has(sums.Text(), "\n    Filter response to worst case input = 1.693936\n"));
    // Back on the stored-design screen after the last key.
    EXPECT_NE(e2e::Find(screens, "have been written to the filter data file", first + 2), npos);
}

TEST_F(LumbrazeWalk, ListingOfLengthThreeHasOneRow) {
    // One key fewer than for 73 taps: the single row fits on the first page, so there is no pause
    // within the table.
    Kaiser(ToSummary({1, "10000", "S", "3", {"100", "10"}}) + kListOnScreen + "xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::vector<std::string> rows = TapRows(ScreenWith("FILTER COEFFICIENTS"));
    ASSERT_EQ(rows.size(), 1u);
    // The two taps share one row, and the centre tap is listed as its own mirror, H(1) = H(1).
    EXPECT_EQ(rows[0].substr(0, 36), "    H(   0) =  0.317743    = H(   2)");
    EXPECT_EQ(rows[0].substr(36), "      H(   1) =  0.481000    = H(   1)");
}

TEST_F(LumbrazeWalk, BandpassListingMarksItsPassBandOnBothDevices) {
    const Design bp{3, "10000", "C", "", {"800", "1000", "2000", "2200", "50"}};
    // The 147 taps fill 37 rows, which is more than two pages. x passes the first pause, Esc cuts
    // the table at the second, the next two keys answer the remaining waits and the last Esc
    // leaves.
    Kaiser(ToSummary(bp) + kListOnScreen + "x{Esc}xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const e2e::LoggedScreen& screen = ScreenWith("FILTER COEFFICIENTS");
    // The band rows stand two lines lower than in the low-pass listing because the head shows four
    // edges instead of two.
    EXPECT_TRUE(Has(screen.lines[15], "  STOP  ")) << screen.Text();
    EXPECT_TRUE(Has(screen.lines[16], "  PASS   2.00000E+03  \u00b1 0.03 dB")) << screen.Text();
    EXPECT_TRUE(Has(screen.lines[17], "  STOP  "));
    // The printer overstrikes "+" with "_" and names the wordlength.
    Kaiser(ToSummary(bp) + kListOnPrinter + "x{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string printed = e2e::ReadFile(folder + "/LPT1.PRN");
    EXPECT_TRUE(Has(printed, "  PASS   2.00000E+03  +\b_ 0.03 dB")) << printed;
    EXPECT_TRUE(Has(printed,
                    "\r\n                Coefficient wordlength: Floating Point\r\n\r\n"
                    "                             FILTER COEFFICIENTS\r\n"));
    EXPECT_TRUE(Has(printed, "Filter response to worst case input ="));
    // Prompts for the user belong to the screen only and must not end up on paper.
    EXPECT_FALSE(Has(printed, "strike a key"));
    // 0xF1 is the plus-minus sign of code page 437, which the screen shows; the printer must get
    // the overstrike instead.
    EXPECT_FALSE(Has(printed, "\xF1"));
}

TEST_F(LumbrazeWalk, LongScreenListingPausesEvery23RowsAndEscSkipsToTheSums) {
    // N = 501: 251 taps in 126 rows; the first page holds 5, the next ones 23.
    Kaiser(ToSummary({1, "10000", "S", "501", {"1000", "60"}}) + kListOnScreen + "x{Esc}xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t first = e2e::Find(screens, "FILTER COEFFICIENTS");
    ASSERT_NE(first, npos);
    EXPECT_EQ(TapRows(screens[first]).size(), 5u);
    // The second page needs no heading and holds 23 rows. It starts at H(5), after the five rows
    // H(0) to H(4) of the first page, and ends at H(27).
    const std::vector<std::string> page2 = TapRows(screens[first + 1]);
    ASSERT_EQ(page2.size(), 23u);
    EXPECT_EQ(page2.front().substr(0, 12), "    H(   5) ");
    EXPECT_EQ(page2.back().substr(0, 12), "    H(  27) ");
    EXPECT_EQ(screens[first + 1].lines[24].substr(0, 40),
              " Esc to Stop, Any other key to Continue.");
    // Esc at the second pause: the rest of the table is skipped, the sums follow.
    const e2e::LoggedScreen& sums = ScreenWith("Filter response to d-c =", first + 2);
    // H(28) would open the third page, so its absence shows that Esc dropped the rest of the table
    // and not only the current page.
    EXPECT_FALSE(Has(sums.Text(), "H(  28)"));
    EXPECT_TRUE(Has(sums.Text(), "Filter response to worst case input ="));
}

}  // namespace

namespace {

// A file index whose KSR record holds the given list (records 1-5 empty).
std::string FileIndexWith(int count, const std::string& list) {
    std::string index;
    for (int r = 1; r <= 6; ++r) {
        std::string record =
            r == 6 ? std::to_string(count) + ",\"" + list + "\"\r\n" : "0,\"\"\r\n";
        // Each record is filled with zero bytes to 1024, so the sixth starts at byte 5120, where
        // KsrRecord looks for it.
        record.resize(1024, '\0');
        index += record;
    }
    return index;
}

// Starts from a prepared folder, so a test can decide what the file index holds before the program
// first reads it.
class LumbrazeBadInput : public LumbrazeWalk {
  protected:
    // A suite already set up in the folder, its index as given.
    void Prepare(const std::string& index) {
        // With this file present Start() takes the short way in, and the set-up does not replace
        // the prepared index.
        e2e::Touch(folder + "/VELKOR25.CFG", "C:\r\nC:\\\r\nFILE\r\n");
        e2e::Touch(folder + "/FILES.INX", index);
    }
};

const Design kWorked{1, "10000", "C", "", {"1000", "1500", "60"}};

TEST_F(LumbrazeBadInput, AnExistingFileIsReplacedOnlyAfterYes) {
    Kaiser(ToSummary(kWorked) + kStoreAndLeave);
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string before = e2e::ReadFile(folder + "/KSR0073A.FDF");
    // A 75-tap design typed onto the 73-tap file's name: NO keeps the file
    // and returns to the summary, with the design.
    const Design other{1, "10000", "C", "", {"1000", "1500", "61"}};
    // The typed name replaces the proposed one. The question opens on NO, so a bare Enter keeps
    // the file.
    Kaiser(ToSummary(other) + "{Enter}KSR0073A{Enter}{Enter}{Esc}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t q = e2e::Find(screens, "File KSR0073A.FDF exists...replace it ?");
    ASSERT_NE(q, npos) << run.log;
    EXPECT_NE(e2e::Find(screens, "SELECT NEXT ACTION", q + 1), npos);
    // Comparing all bytes shows that the file was not opened for writing before the answer.
    EXPECT_EQ(e2e::ReadFile(folder + "/KSR0073A.FDF"), before);
    EXPECT_EQ(Field("LatestDesignFile"), "");  // this run stored nothing
    // YES replaces it; a typed name is not recorded in the index.
    Kaiser(ToSummary(other) + "{Enter}KSR0073A{Enter}{Down}{Enter}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Stored("KSR0073A.FDF").firSpec.length, 75);
    // Still one entry, from the first walk, although the file now holds another design.
    EXPECT_EQ(KsrRecord(folder), "1,\" 0073A\"");
}

TEST_F(LumbrazeBadInput, ARefusingIndexOpensTheTypedNameForm) {
    std::string full;
    // 169 entries of 6 characters make 1014; with the count, quotes and line end the record has
    // 1022 of its 1024 bytes. One more entry would not fit.
    for (int i = 1; i <= 169; ++i) {
        std::string n = std::to_string(i);
        full += " " + std::string(4 - n.size(), '0') + n + "A";
    }
    std::string zUsed;
    // Uses up the letters A to Z for length 73 only. The record has room left, so this refusal
    // comes from the letters and not from the space.
    for (char c = 'A'; c <= 'Z'; ++c) zUsed += std::string(" 0073") + c;
    struct Case {
        const char* what;
        std::string index;
        const char* refusal;
    } cases[] = {
        {"a full record", FileIndexWith(169, full),
         "Record full...have quota of files in this category."},
        {"Z used", FileIndexWith(26, zUsed), "Category filled...have 26 filters of this order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Prepare(c.index);
        // Esc on the typed-name form: the summary again, the design kept for
        // a second ACCEPT, which takes a typed name.
        Kaiser(ToSummary(kWorked) + "{Enter}{Esc}{Enter}MYKAISER{Enter}{Esc}");
        ASSERT_EQ(run.status, 0) << run.log;
        const std::size_t form = e2e::Find(screens, c.refusal);
        ASSERT_NE(form, npos) << run.log;
        EXPECT_NE(e2e::Find(screens, "SELECT NEXT ACTION", form + 1), npos);
        EXPECT_EQ(Field("LatestDesignFile"), "C:\\MYKAISER.FDF");
        EXPECT_EQ(Stored("MYKAISER.FDF").firSpec.length, 73);
        // A typed name is not entered in the index, so both prepared records must come back byte
        // for byte.
        EXPECT_EQ(e2e::ReadFile(folder + "/FILES.INX"), c.index);  // unchanged
    }
}

TEST_F(LumbrazeBadInput, AFileThatCannotBeWrittenKeepsTheDesign) {
    // A typed name in a folder that is not there: its DOS error, the summary
    // again, the latest design file unchanged; then a name that works.
    Kaiser(ToSummary(kWorked) + "{Enter}NODIR\\K{Enter}{Enter}{Enter}{Enter}{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t box = e2e::Find(screens, "NODIR\\K.FDF: ");
    ASSERT_NE(box, npos) << run.log;
    EXPECT_TRUE(Has(screens[box].Text(), "Path not found")) << screens[box].Text();
    EXPECT_NE(e2e::Find(screens, "SELECT NEXT ACTION", box + 1), npos);
    // The proposal is still letter A: the failed attempt used a typed name and so took no entry in
    // the index.
    EXPECT_EQ(Field("LatestDesignFile"), "C:\\KSR0073A.FDF");
}

TEST_F(LumbrazeBadInput, AReadOnlyDataFolder) {
    // Not for a user who writes into read-only folders anyway.
    std::filesystem::create_directory(folder + "/DATA");
    e2e::Touch(folder + "/VELKOR25.CFG", "C:\r\nC:\\DATA\\\r\nFILE\r\n");
    // The index has to be written before the folder loses its write permission below.
    e2e::Touch(folder + "/DATA/FILES.INX", FileIndexWith(0, ""));
    std::filesystem::permissions(
        folder + "/DATA", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A privileged user can write in spite of the permission bits, and the failure would not
    // happen. The rights are given back before the skip, because a skip leaves the test at once.
    if (::access((folder + "/DATA").c_str(), W_OK) == 0) {
        std::filesystem::permissions(folder + "/DATA", std::filesystem::perms::owner_all);
        GTEST_SKIP() << "running as a user who writes into read-only folders";
    }
    Kaiser(ToSummary(kWorked) + "{Enter}{Enter}{Enter}{Esc}{Esc}");
    // Comes before the first assertion, which may end the test early and would leave a folder
    // whose contents cannot be removed.
    std::filesystem::permissions(folder + "/DATA", std::filesystem::perms::owner_all);
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Has(run.log, "C:\\DATA\\KSR0073A.FDF: ")) << run.log;
    EXPECT_EQ(Field("LatestDesignFile"), "");
}

TEST_F(LumbrazeBadInput, PrinterNotReady) {
    // Cancel: the stored-design screen again; Continue: the failure is
    // reported and the stored-design screen returns.
    const std::vector<e2e::EnvVar> env = {e2e::StopAt("VELKOR25"),
                                          {"VELKOR_LPT1", "/nonexistent-velkor/LPT1.PRN"}};
    Walk("velkor25", {.keys = kKaiser + ToSummary(kWorked) + kListOnPrinter +
                              "{Enter}{Enter}{Down}{Down}{Enter}{Down}{Enter}x{Esc}",
                      .env = env});
    ASSERT_EQ(run.status, 0) << run.log;
    // Each search begins after the hit before it, which proves the order: warning, stored-design
    // screen, warning again, device fault, stored-design screen.
    const std::size_t dialog = e2e::Find(screens, "LINE PRINTER MAY NOT BE ONLINE");
    ASSERT_NE(dialog, npos) << run.log;
    const std::size_t back =
        e2e::Find(screens, "have been written to the filter data file", dialog + 1);
    ASSERT_NE(back, npos);
    const std::size_t again = e2e::Find(screens, "LINE PRINTER MAY NOT BE ONLINE", back + 1);
    ASSERT_NE(again, npos);
    const std::size_t reported = e2e::Find(screens, "Device fault", again + 1);
    ASSERT_NE(reported, npos) << run.log;
    EXPECT_NE(e2e::Find(screens, "have been written to the filter data file", reported + 1), npos);
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

}  // namespace

namespace {

TEST_F(LumbrazeWalk, PrinterListingOfTheWorkedExampleMatchesItsGoldenBytes) {
    Kaiser(ToSummary({1, "10000", "C", "", {"1000", "1500", "60"}}) + kListOnPrinter + "x{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    std::string golden =
        e2e::ReadFile(std::string(VELKOR_TEST_DATA) + "/lumbraze_listing_lowpass.golden");
    // A missing golden file reads as empty; this reports it as such instead of as a difference in
    // the listing.
    ASSERT_FALSE(golden.empty());
    golden.erase(0, golden.find('\n') + 1);  // the provenance line
    // A comparison of raw bytes, so line ends and overstrikes count too. It can be exact because
    // the walk's date and time are fixed.
    EXPECT_EQ(e2e::ReadFile(folder + "/LPT1.PRN"), golden);
}

}  // namespace

namespace {

// The parameter form in a real terminal reads as the headless screen.
TEST_F(LumbrazeWalk, TheParameterFormInARealTerminal) {
    const e2e::TtyLook look = e2e::LookInTerminal(
        "velkor25", {.keys = kKaiser + "10000{Enter}C{Enter}{Down}{Down}{Enter}", .folder = folder},
        "PARAMETER SPECIFICATIONS FOR BANDPASS FILTER");
    // Skips where the terminal comparison cannot run, so that is not reported as a difference
    // between the two screens.
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    ASSERT_EQ(look.error, "");
    // Checked first because two blank or wrong screens would also be equal; this makes sure the
    // form with its four band-pass edges is what is compared.
    EXPECT_TRUE(Has(look.want, "               End of lower stopband (Hz)    0")) << look.want;
    EXPECT_EQ(look.got, look.want);
}

}  // namespace
