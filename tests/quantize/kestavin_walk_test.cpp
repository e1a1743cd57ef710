// The quantizer walked headless: from the shell and from a prepared block,
// on IIR and FIR designs, its listings on the screen and the printer, STORE,
// the status screen, the refusals and the files it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_util.h"
#include "quantize/quantizer_design.h"
#include "shell/datafiles.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = VELKOR_QUANTIZE_TEST_DATA;

// A fresh shell start, Coefficients / Quantize, another file typed by name.
std::string FromShell(const std::string& name) {
    return "C{Enter}{Enter}{Enter}{Enter}{Right}{Enter}{Down}{Down}{Enter}{Down}{Enter}" + name + "{Enter}";
}

// The block the shell hands the quantizer for a file in C:\.
std::string BlockFor(const std::string& file, const std::string& printer = "EPSON") {
    return "DataFileName = \"C:\\" + file + "\"\nPrinterType = \"" + printer + "\"\nFilterOrder = 0\n";
}

const std::vector<e2e::EnvVar> kFixedClock = {{"VELKOR_DATE", "12-21-2026"}, {"VELKOR_CLOCK", "10:00:00"}};

std::vector<e2e::EnvVar> StopAtShell() {
    std::vector<e2e::EnvVar> env = kFixedClock;
    env.push_back(e2e::StopAt("VELKOR25"));
    return env;
}

// The values of quantized_designs.txt for a file and a wordlength.
std::vector<float> Reference(const std::string& file, int b) {
    std::istringstream in(e2e::ReadFile(kData + "/walks/quantized_designs.txt"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string name;
        int bits = 0;
        if (!(f >> name >> bits) || name != file || bits != b) continue;
        std::vector<float> v;
        std::string x;
        while (f >> x) v.push_back(std::strtof(x.c_str(), nullptr));
        return v;
    }
    ADD_FAILURE() << "no reference for " << file << " at " << b;
    return {};
}

std::vector<float> Values(const velkor::CoefficientBlock& c) {
    std::vector<float> v;
    for (const velkor::Section& s : c.sections)
        for (float x : {s.A, s.D, s.E, s.B, s.C}) v.push_back(x);
    for (float h : c.taps) v.push_back(h);
    return v;
}

class KestavinWalk : public e2e::WalkTest {
protected:
    void Copy(const std::string& file) { fs::copy_file(kData + "/walks/" + file, folder + "/" + file); }
    // The quantizer started on the block of a file in C:\, with keys.
    void Quantizer(const std::string& file, const std::string& keys, const std::string& printer = "EPSON") {
        WalkWithBlock("kestavin", BlockFor(file, printer), {.keys = keys, .env = StopAtShell()});
    }
    std::vector<e2e::LoggedScreen> Own() const {
        std::vector<e2e::LoggedScreen> own;
        for (const auto& s : screens)
            if (s.program == "KESTAVIN") own.push_back(s);
        return own;
    }
};

// From the shell: quantize an elliptic bandpass design to 12 bits, list it on
// the screen page by page, STORE twice, back to the shell.
TEST_F(KestavinWalk, FromTheShellQuantizeListStoreTwice) {
    Copy("ELLIP08A.FDF");
    const std::string design = e2e::ReadFile(folder + "/ELLIP08A.FDF");
    Walk("velkor25", {.keys = FromShell("ellip08a") + "1" "12{Enter}" "2{Enter}{Enter}{Enter}" "5" "5" "{Esc}",
                      .env = StopAtShell()});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
    EXPECT_EQ(Field("FilterOrder"), "8");
    ScreenWith("QUANTIZING OF COEFFICIENTS IN FILE ELLIP08A.FDF");
    // Bandpass: the edge lines fill the first page, the sections come after a pause.
    const std::size_t first = e2e::Find(screens, "ELLIPTIC   BANDPASS FILTER OF ORDER 8");
    ASSERT_NE(first, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[first].Text(), "FILE C:\\ELLIP08A.FDF"));
    EXPECT_TRUE(e2e::Has(screens[first].Text(), "Coefficient wordlength: 12 bits plus sign"));
    EXPECT_EQ(screens[first].lines[23], " strike a key when ready");
    const std::size_t sections = e2e::Find(screens, "   1   0.341065     -1.80103       1.00000      -1.38818       0.956055", first);
    ASSERT_NE(sections, e2e::npos) << run.log;
    EXPECT_TRUE(e2e::Has(screens[sections].Text(), "       1397         -3689 *2                    -2843 *2       3916"));
    EXPECT_TRUE(e2e::Has(screens[sections].Text(), "   4   0.341065      0.375977      1.00000      -0.734863      0.942627"));

    // Two identical blocks appended; the design block unchanged.
    const std::string after = e2e::ReadFile(folder + "/ELLIP08A.FDF");
    ASSERT_EQ(after.substr(0, design.size()), design);
    const std::string added = after.substr(design.size());
    ASSERT_EQ(added.size() % 2, 0u);
    EXPECT_EQ(added.substr(0, added.size() / 2), added.substr(added.size() / 2));
    EXPECT_EQ(added.substr(0, added.find("\r\n")), "\"<C>Coefficients (A,D,E,B,C) for wordlength \",12");
    velkor::FilterDataFile f;
    ASSERT_TRUE(velkor::ReadFilterDataFile(after, f).ok);
    ASSERT_EQ(f.appended.size(), 2u);
    const auto& block = std::get<velkor::CoefficientBlock>(f.appended[0]);
    EXPECT_EQ(block.wordlength, 12);
    EXPECT_EQ(block.sections[3].number, 4);
    EXPECT_EQ(Values(block), Reference("ELLIP08A.FDF", 12));
    velkor::FilterDataFile fresh;
    ASSERT_TRUE(velkor::ReadFilterDataFile(design, fresh).ok);
    EXPECT_EQ(Values(f.design), Values(fresh.design));
}


// From the shell on FIR designs: a Kaiser lowpass and a 7-band equiripple
// design quantized and stored, the block read back against the reference.
TEST_F(KestavinWalk, FromTheShellOnFirDesigns) {
    for (const char* file : {"KSR31A.FDF", "EQR41M.FDF"}) {
        SCOPED_TRACE(file);
        folder = e2e::NewFolder(file);
        Copy(file);
        const std::string name = std::string(file).substr(0, std::string(file).find('.'));
        Walk("velkor25", {.keys = FromShell(name) + "1" "12{Enter}" "5" "{Esc}", .env = StopAtShell()});
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
        EXPECT_EQ(Field("DataFileName"), std::string("C:\\") + file);
        velkor::FilterDataFile f;
        ASSERT_TRUE(velkor::ReadFilterDataFile(e2e::ReadFile(folder + "/" + file), f).ok);
        ASSERT_EQ(f.appended.size(), 1u);
        const auto& block = std::get<velkor::CoefficientBlock>(f.appended[0]);
        EXPECT_EQ(block.wordlength, 12);
        EXPECT_EQ(block.taps, Reference(file, 12));
    }
}

// The printer listings against their golden bytes (the first line of a
// golden file says where it came from).
TEST_F(KestavinWalk, PrintedListingsMatchTheirGoldenBytes) {
    const struct {
        const char* file;
        const char* keys;
        const char* golden;
    } table[] = {
        {"BUTTR05A.FDF", "112{Enter}2{Down}{Enter}x4{Enter}x{Esc}", "BUTTR05A_12.PRN"},
        {"EQR41M.FDF", "110{Enter}2{Down}{Enter}xx4{Enter}x{Esc}", "EQR41M_10.PRN"},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.golden);
        folder = e2e::NewFolder(t.golden);
        Copy(t.file);
        Quantizer(t.file, t.keys);
        ASSERT_EQ(run.status, 0) << run.log;
        std::string golden = e2e::ReadFile(kData + "/walks/printed/" + t.golden);
        golden = golden.substr(golden.find('\n') + 1);
        const std::string printed = e2e::ReadFile(folder + "/LPT1.PRN");
        EXPECT_EQ(printed.substr(0, 2), " \b");  // the printer's ready test
        EXPECT_EQ(printed, golden);
    }
}

// The Kaiser design on the screen: the band table, the two-column tap table
// with its integers, the responses and the integer range; the hexadecimal
// listing of all 31 taps mirrored, a page at a time; STORE of the taps.
TEST_F(KestavinWalk, FirListingsOnTheScreenAndStore) {
    Copy("KSR31A.FDF");
    Quantizer("KSR31A.FDF", "18{Enter}" "2{Enter}xxx" "4{Enter}xx" "5" "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t page = e2e::Find(screens, "KAISER WINDOW FIR LOWPASS FILTER OF LENGTH 31");
    ASSERT_NE(page, e2e::npos) << run.log;
    const std::string first = screens[page].Text();
    EXPECT_TRUE(e2e::Has(first, "    1   0.00000      PASS   1.00000E+03    0.09 dB    5.00E-03    1.000E+00"));
    EXPECT_TRUE(e2e::Has(first, "    2   1.50000E+03  STOP   5.00000E+03   46.02 dB    5.00E-03    1.000E+00"));
    EXPECT_TRUE(e2e::Has(first, "    H(   0) =  0.00000     = H(  30)      H(   8) = -0.0234375   = H(  22)"));
    EXPECT_TRUE(e2e::Has(first, "               0                                    -6"));
    EXPECT_EQ(screens[page].lines[24], "    Coefficients are decimal values: │fixed-point│ <= 1., │integer│ < 2^bits");
    const std::size_t sums = e2e::Find(screens, "Filter response to d-c = 1 ,  256", page);
    ASSERT_NE(sums, e2e::npos);
    EXPECT_TRUE(e2e::Has(screens[sums].Text(), "    Filter response to worst case input = 1.421875 ,  364"));
    EXPECT_TRUE(e2e::Has(screens[sums].Text(), "                   (Integer range is - 256  to + 255 )"));
    // Taps 0 to 19 fill the first hexadecimal page, 20 to 30 the second.
    const std::size_t hex = e2e::Find(screens, "* Coefficients from file KSR31A.FDF for wordlength of 8  bits plus sign *");
    ASSERT_NE(hex, e2e::npos);
    EXPECT_EQ(screens[hex].lines[3], "       H(   0)    0.0000000           0       000");
    EXPECT_EQ(screens[hex].lines[18], "       H(  15)    0.2500000          64       040");
    EXPECT_EQ(screens[hex].lines[22], "       H(  19)    0.0000000           0       000");
    EXPECT_EQ(screens[hex].lines[24], "                   ESC to stop...any other key to continue");
    EXPECT_EQ(screens[hex + 1].lines[3], "       H(  20)   -0.0351563          -9       FF7");
    EXPECT_EQ(screens[hex + 1].lines[13], "       H(  30)    0.0000000           0       000");
    EXPECT_EQ(screens[hex + 1].lines[23], " strike a key when ready");

    velkor::FilterDataFile f;
    ASSERT_TRUE(velkor::ReadFilterDataFile(e2e::ReadFile(folder + "/KSR31A.FDF"), f).ok);
    ASSERT_EQ(f.appended.size(), 1u);
    const auto& block = std::get<velkor::CoefficientBlock>(f.appended[0]);
    EXPECT_EQ(block.wordlength, 8);
    EXPECT_FALSE(block.equirippleHeader);
    EXPECT_EQ(block.taps.size(), 16u);
    EXPECT_EQ(block.taps, Reference("KSR31A.FDF", 8));
}

// Esc at a page pause ends a listing; the hexadecimal listing of an IIR
// design pauses after every four sections.
TEST_F(KestavinWalk, EscEndsAListingAtItsPause) {
    Copy("ELLIP16B.FDF");
    Quantizer("ELLIP16B.FDF", "112{Enter}" "2{Enter}x{Esc}" "4{Enter}{Esc}" "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t hex = e2e::Find(screens, "* Coefficients from file ELLIP16B.FDF for wordlength of 12  bits plus sign *");
    ASSERT_NE(hex, e2e::npos) << run.log;
    EXPECT_EQ(screens[hex].lines[3].substr(0, 14), "         A( 1)");
    EXPECT_EQ(screens[hex].lines[22].substr(0, 14), "         E( 4)");
    EXPECT_EQ(screens[hex].lines[23], " strike a key when ready");
    EXPECT_FALSE(e2e::Has(screens, "A( 5)"));
    ASSERT_LT(hex + 1, screens.size());
    EXPECT_TRUE(e2e::Has(screens[hex + 1].Text(), "QUANTIZING OF COEFFICIENTS IN FILE ELLIP16B.FDF"));
}

// The screens of a listing that end in a page pause.
std::vector<e2e::LoggedScreen> Pauses(const std::vector<e2e::LoggedScreen>& own) {
    std::vector<e2e::LoggedScreen> pauses;
    for (const auto& s : own)
        if (s.lines.size() == 25 && s.lines[23] == " strike a key when ready") pauses.push_back(s);
    return pauses;
}

// Bandpass and bandstop listings wait before the sections (the edges fill
// the first page), then count their page afresh: 8 sections fit the second
// page, 12 need a third.
TEST_F(KestavinWalk, LongBandpassAndBandstopListingsPage) {
    const struct {
        const char* file;
        int sections;
        std::size_t pauses;
        const char* gain;  // the quantized A every section starts with
    } table[] = {
        {"ELLIP16B.FDF", 8, 2, "0.712402"},
        {"BUTTR24B.FDF", 12, 3, "0.143311"},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.file);
        folder = e2e::NewFolder(t.file);
        Copy(t.file);
        Quantizer(t.file, "112{Enter}2{Enter}xxx{Esc}");
        ASSERT_EQ(run.status, 0) << run.log;
        const auto pauses = Pauses(Own());
        ASSERT_EQ(pauses.size(), t.pauses) << run.log;
        EXPECT_TRUE(e2e::Has(pauses[0].Text(), "Beginning of upper "));
        EXPECT_FALSE(e2e::Has(pauses[0].Text(), std::string("   1   ") + t.gain));
        for (int i = 1; i <= t.sections; ++i) {
            const std::string lead = (i < 10 ? "   " : "  ") + std::to_string(i) + "   " + t.gain;
            bool seen = false;
            for (const auto& p : pauses) seen = seen || e2e::Has(p.Text(), lead);
            EXPECT_TRUE(seen) << "section " << i << run.log;
        }
    }
}

// Menu refusals and the wordlength dialog.
TEST_F(KestavinWalk, RefusalsAndTheWordlengthDialog) {
    Copy("KSR31A.FDF");
    // At 24 items 4 and 5 refuse; item 3 refuses a FIR design; 1, 25 and a
    // text sound the tone; 12.5 gives 12; Esc keeps it; 24 brings the design back.
    Quantizer("KSR31A.FDF", "4x" "5x" "3x" "11{Enter}25{Enter}ab{Enter}12{Enter}" "1{Esc}" "6x" "124{Enter}" "5x" "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::Tones(run.log), 3);
    const std::size_t none = e2e::Find(screens, " No quantized coefficients ");
    ASSERT_NE(none, e2e::npos);
    EXPECT_NE(e2e::Find(screens, " No quantized coefficients ", none + 1), e2e::npos);
    EXPECT_TRUE(e2e::Has(screens, " Only for IIR filters "));
    const e2e::LoggedScreen& status = ScreenWith(">>> Current Data");
    EXPECT_TRUE(e2e::Has(status.Text(), "Coefficient wordlength:  12  bits plus sign"));
    EXPECT_EQ(e2e::ReadFile(folder + "/KSR31A.FDF"), e2e::ReadFile(kData + "/walks/KSR31A.FDF"));
    EXPECT_EQ(Field("FilterOrder"), "0");  // a FIR design leaves the order alone
}

// A printer that is not ready: cancel goes back to the menu; "Continue
// printing" with the printer still not ready says so; nothing is printed.
TEST_F(KestavinWalk, APrinterThatIsNotReady) {
    Copy("BUTTR05A.FDF");
    fs::create_directory(folder + "/PRINTER");  // a printer file that cannot be opened
    std::vector<e2e::EnvVar> env = StopAtShell();
    env.emplace_back("VELKOR_LPT1", folder + "/PRINTER");
    WalkWithBlock("kestavin", BlockFor("BUTTR05A.FDF"),
                  {.keys = "112{Enter}" "2{Down}{Enter}{Enter}" "4{Enter}{Down}{Enter}x" "{Esc}", .env = env});
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t asked = e2e::Find(screens, "LINE PRINTER MAY NOT BE ONLINE");
    ASSERT_NE(asked, e2e::npos) << run.log;
    EXPECT_NE(e2e::Find(screens, "LINE PRINTER MAY NOT BE ONLINE", asked + 1), e2e::npos);
    EXPECT_TRUE(e2e::Has(screens, "...printer not ready..."));
    EXPECT_FALSE(e2e::Has(screens, "BUTTERWORTH LOWPASS FILTER OF ORDER 5"));
    EXPECT_FALSE(e2e::Has(screens, "* Coefficients from file"));

    // A printer that takes no byte: "Continue printing", the listing, then the message.
    if (!fs::exists("/dev/full")) return;
    env.back() = {"VELKOR_LPT1", "/dev/full"};
    WalkWithBlock("kestavin", BlockFor("BUTTR05A.FDF"), {.keys = "112{Enter}" "2{Down}{Enter}{Down}{Enter}x" "x{Esc}", .env = env});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "...printer not ready...")) << run.log;
}

// The menu remembers its item; after QUANTIZE it moves on to the listing.
TEST_F(KestavinWalk, TheMenuRemembersItsItem) {
    Copy("BUTTR05A.FDF");
    Quantizer("BUTTR05A.FDF", "112{Enter}" "{Enter}{Esc}" "6x" "{Enter}x" "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "SELECT OUTPUT DEVICE"));  // Enter on item 2
    std::size_t status = 0;
    for (const auto& screen : screens) status += e2e::Has(screen.Text(), ">>> Current Data") ? 1 : 0;
    EXPECT_EQ(status, 2u);  // Enter on item 6 again
}

// Status screens: both edge pairs of a bandpass design, one line of edges
// for a lowpass design, the plus-minus mark of a multiband FIR design.
TEST_F(KestavinWalk, StatusScreens) {
    const struct {
        const char* file;
        std::vector<std::string> lines;
    } table[] = {
        {"ELLIP08A.FDF",
         {"                 FILTER TYPE: BANDPASS   FILTER ORDER: 8",
          "                   SAMPLING FREQUENCY (Hz):  8.00000E+03",
          "         Coefficient wordlength: floating point",
          "  Passband edges (Hz): 1.00000E+03  ,  1.50000E+03",
          "  Stopband edges (Hz): 800.000      ,  1.80000E+03",
          "       Passband ripple (dB):  .5", "  Stopband attenuation (dB):  40"}},
        {"BUTTR05A.FDF",
         {"                 FILTER TYPE: LOWPASS   FILTER ORDER: 5",
          "  Passband edge (Hz): 1.00000E+03      Stopband edge (Hz): 2.00000E+03"}},
        {"EQR41M.FDF",
         {"                 FILTER TYPE: MULTIBAND   FILTER LENGTH: 41",
          "    1   0.00000      PASS   2.40000E+03  ± 1.00 dB    1.00E-01    1.000E+00",
          "    2   3.84000E+03  STOP   5.76000E+03   20.00 dB    1.00E-01    1.000E+00"}},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.file);
        folder = e2e::NewFolder(t.file);
        Copy(t.file);
        Quantizer(t.file, "6x{Esc}");
        ASSERT_EQ(run.status, 0) << run.log;
        const e2e::LoggedScreen& status = ScreenWith(">>> Filter properties");
        EXPECT_TRUE(e2e::Has(status.lines[0], std::string("FILE C:\\") + t.file));
        EXPECT_EQ(status.lines[24], "               VELKOR 2.5 -- Digital Filter Design and Analysis");
        for (const std::string& line : t.lines) EXPECT_TRUE(e2e::Has(status.Text(), line + "\n")) << line;
    }
}

// Files the quantizer cannot use end with a message, the wait line and the
// way back to the shell.
TEST_F(KestavinWalk, FilesItCannotUse) {
    const struct {
        const char* name;
        std::string text;  // "" with missing: no file at all
        bool missing;
        std::vector<std::string> lines;
    } table[] = {
        {"missing", "", true, {"  File not found...returning to VELKOR command level"}},
        {"empty", "", false, {"  File is empty...returning to VELKOR command level"}},
        {"not a design", "\"<E>\",\"SAMPLES\",2\r\n 1  2  0 \r\n", false,
         {"C:\\BAD.FDF is not an IIR or FIR filter data file", "...returning to VELKOR command level..."}},
        {"order beyond the limit",
         "\"<S>IIR Filter Specifications -- BUTTERWORTH\"\r\n\"   Type=\",\"LOWPASS\"\r\n\"   Order= \",500\r\n",
         false, {"...returning to VELKOR command level..."}},
        {"cut short", e2e::ReadFile(kData + "/walks/ELLIP08A.FDF").substr(0, 420), false,
         {"...returning to VELKOR command level..."}},
    };
    for (const auto& t : table) {
        SCOPED_TRACE(t.name);
        folder = e2e::NewFolder("bad");
        if (!t.missing) e2e::Touch(folder + "/BAD.FDF", t.text);
        WalkWithBlock("kestavin", BlockFor("BAD.FDF"), {.keys = "x", .env = StopAtShell()});
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
        const auto own = Own();
        ASSERT_FALSE(own.empty()) << run.log;
        const std::string text = own.back().Text();
        for (const std::string& line : t.lines) EXPECT_TRUE(e2e::Has(text, line)) << text;
        EXPECT_TRUE(e2e::Has(text, " strike a key when ready")) << text;
        if (std::string(t.name) == "order beyond the limit" || std::string(t.name) == "cut short") {
            EXPECT_TRUE(e2e::Has(text, "C:\\BAD.FDF cannot be read: ")) << text;
        }
    }
}

// STORE on a read-only file: the reason in a message box, the file's bytes
// unchanged.
TEST_F(KestavinWalk, StoreOnAReadOnlyFileChangesNothing) {
    Copy("BUTTR05A.FDF");
    const std::string path = folder + "/BUTTR05A.FDF";
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (::access(path.c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who writes read-only files";
    Quantizer("BUTTR05A.FDF", "112{Enter}5x{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, " Coefficients not stored: C:\\BUTTR05A.FDF: ")) << run.log;
    EXPECT_EQ(e2e::ReadFile(path), e2e::ReadFile(kData + "/walks/BUTTR05A.FDF"));
}

// A file that already holds a 12-bit block is read as a fresh one: only the
// design block counts, the start is floating point.
TEST_F(KestavinWalk, AQuantizedBlockAlreadyInTheFileIsNotRead) {
    Copy("ELLIP08A.FDF");
    Quantizer("ELLIP08A.FDF", "16{Enter}5{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    Quantizer("ELLIP08A.FDF", "6x" "2{Enter}xx" "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(ScreenWith(">>> Current Data").Text(), "Coefficient wordlength: floating point"));
    EXPECT_TRUE(e2e::Has(screens, "   1   0.341170     -1.80097       1.00000      -1.38813       0.956089"))
        << run.log;
}

// The name part of the data file names the menu and the approximation; a
// name without a category code gives none.
TEST_F(KestavinWalk, TheFileNameGivesTitleAndApproximation) {
    fs::create_directory(folder + "/FILTERS");
    fs::copy_file(kData + "/walks/ELLIP08A.FDF", folder + "/FILTERS/ELLIP04B.FDF");
    fs::copy_file(kData + "/walks/ELLIP08A.FDF", folder + "/FILTERS/MYBP.FDF");
    WalkWithBlock("kestavin", "DataFileName = \"C:\\FILTERS\\ELLIP04B.FDF\"\n",
                  {.keys = "2{Enter}xx{Esc}", .env = StopAtShell()});
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith("QUANTIZING OF COEFFICIENTS IN FILE ELLIP04B.FDF");
    EXPECT_TRUE(e2e::Has(screens, "                     ELLIPTIC   BANDPASS FILTER OF ORDER 8"));
    WalkWithBlock("kestavin", "DataFileName = \"C:\\FILTERS\\MYBP.FDF\"\n",
                  {.keys = "2{Enter}xx{Esc}", .env = StopAtShell()});
    ASSERT_EQ(run.status, 0) << run.log;
    ScreenWith("QUANTIZING OF COEFFICIENTS IN FILE MYBP.FDF");
    EXPECT_TRUE(e2e::Has(screens, "                         BANDPASS FILTER OF ORDER 8"));
}

// A highpass section whose B is near +2: halved, marked, never past the sign bit.
TEST_F(KestavinWalk, AHighpassSectionWithBNearTwo) {
    Copy("CHEBY04H.FDF");
    Quantizer("CHEBY04H.FDF", "18{Enter}4{Enter}x" "123{Enter}4{Enter}x" "{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    // 8 bits: 495/256, halved 247.5, rounded up to 248; 23 bits: 8109681.
    EXPECT_TRUE(e2e::Has(screens, "         B( 1)    1.9335940         248       0F8  *2\n")) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "         D( 1)   -2.0000000\n"));
    EXPECT_TRUE(e2e::Has(screens, "         B( 1)    1.9334990     8109681       7BBE71  *2\n")) << run.log;
}

// The hexadecimal listing in a real terminal reads as the headless screen.
TEST_F(KestavinWalk, TheHexadecimalListingInARealTerminal) {
    Copy("ELLIP16B.FDF");
    const e2e::TtyLook look = e2e::LookInTerminal(
        "blockfeed", e2e::WithBlock("kestavin", BlockFor("ELLIP16B.FDF"), {.keys = "112{Enter}4{Enter}", .folder = folder}),
        "ESC to stop...any other key to continue");
    if (!look.skipped.empty()) GTEST_SKIP() << look.skipped;
    ASSERT_EQ(look.error, "");
    EXPECT_TRUE(e2e::Has(look.want, "         E( 4)    1.0000000")) << look.want;
    EXPECT_EQ(look.got, look.want);
}

// One line of pole_zero_reference.txt.
struct RootsReference {
    int section = 0;
    char what = 0;  // 'P' poles, 'Z' zeros, 'F' first-order section
    char kind = 0;  // 'C' complex pair, 'R' real roots (and F)
    double v[3] = {0, 0, 0};
};

std::vector<RootsReference> PoleZeroReference(const std::string& file, int b) {
    std::istringstream in(e2e::ReadFile(kData + "/walks/pole_zero_reference.txt"));
    std::vector<RootsReference> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string name;
        int bits = 0;
        RootsReference r;
        if (!(f >> name >> bits >> r.section >> r.what) || name != file || bits != b) continue;
        if (r.what != 'F') f >> r.kind;
        const int n = r.kind == 'C' ? 3 : 2;
        for (int i = 0; i < n; ++i) f >> r.v[i];
        out.push_back(r);
    }
    return out;
}

// The numbers on a table line, in order.
std::vector<double> NumbersOf(const std::string& line) {
    std::vector<double> v;
    for (std::size_t i = 0; i < line.size();) {
        const char* start = line.c_str() + i;
        char* end = nullptr;
        const double x = std::strtod(start, &end);
        const bool number = end != start && (std::isdigit(static_cast<unsigned char>(*start)) || *start == '-' ||
                                              *start == '.' || *start == ' ');
        if (number && end != start) {
            v.push_back(x);
            i = static_cast<std::size_t>(end - line.c_str());
        } else {
            ++i;
        }
    }
    return v;
}

// The table's lines of each section, from every screen of the table.
std::map<int, std::vector<std::string>> TableSections(const std::vector<e2e::LoggedScreen>& screens) {
    std::map<int, std::vector<std::string>> sections;
    for (const auto& screen : screens) {
        if (screen.Graphics() || !e2e::Has(screen.Text(), "P O L E S   A N D   Z E R O S")) continue;
        for (std::size_t r = 0; r + 1 < screen.lines.size(); ++r) {
            const std::string& l = screen.lines[r];
            if (l.rfind("--- Section #", 0) != 0) continue;
            const int n = std::atoi(l.c_str() + 13);
            sections[n] = {screen.lines[r + 1], r + 2 < screen.lines.size() ? screen.lines[r + 2] : ""};
        }
    }
    return sections;
}

// The table on the screen, at 24 bits and at 6, against numpy.roots of the
// same sections, to the digits it prints.
TEST_F(KestavinWalk, PoleZeroTableAgainstTheReference) {
    for (const char* file : {"BUTTR05A.FDF", "ELLIP08A.FDF", "BUTTR04L.FDF"}) {
        for (int b : {24, 6}) {
            SCOPED_TRACE(testing::Message() << file << " at " << b);
            folder = e2e::NewFolder("table");
            Copy(file);
            const std::string quantize = b == 24 ? "" : "1" + std::to_string(b) + "{Enter}";
            Quantizer(file, quantize + "3{Enter}{Enter}xx{Esc}");
            ASSERT_EQ(run.status, 0) << run.log;
            const auto table = TableSections(screens);
            const auto reference = PoleZeroReference(file, b);
            ASSERT_FALSE(reference.empty());
            EXPECT_TRUE(e2e::Has(screens, b == 24 ? "Coefficient wordlength = floating point"
                                                  : "Coefficient wordlength = 6 bits plus sign"));
            for (const RootsReference& r : reference) {
                SCOPED_TRACE(testing::Message() << "section " << r.section << " " << r.what);
                ASSERT_TRUE(table.count(r.section)) << run.log;
                const auto& lines = table.at(r.section);
                const std::string& line = r.what == 'Z' ? lines[1] : lines[0];
                if (r.what == 'F') {
                    EXPECT_EQ(line.rfind("         Real pole: ", 0), 0u) << line;
                } else if (r.kind == 'C') {
                    EXPECT_EQ(line.rfind(r.what == 'P' ? "Complex Poles: Mag=" : "Complex Zeros: Mag=", 0), 0u) << line;
                } else {
                    EXPECT_EQ(line.rfind(r.what == 'P' ? "   Real Poles: " : "   Real Zeros: ", 0), 0u) << line;
                }
                const std::vector<double> got = NumbersOf(line.substr(line.find(':') + 1));
                const int n = r.kind == 'C' ? 3 : 2;
                ASSERT_EQ(static_cast<int>(got.size()), n) << line;
                for (int i = 0; i < n; ++i)
                    EXPECT_NEAR(got[static_cast<std::size_t>(i)], r.v[i], 2e-5 * std::max(1.0, std::fabs(r.v[i])))
                        << line;
            }
        }
    }
}

// Nine sections: the table pauses after section 4 only (section 9 is the last).
TEST_F(KestavinWalk, ANineSectionTablePausesOnce) {
    Copy("BUTTR18A.FDF");
    Quantizer("BUTTR18A.FDF", "3{Enter}{Enter}xx{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    std::vector<std::string> pages;
    for (const auto& screen : Own())
        if (e2e::Has(screen.Text(), "P O L E S   A N D   Z E R O S")) pages.push_back(screen.Text());
    ASSERT_EQ(pages.size(), 2u) << run.log;
    EXPECT_TRUE(e2e::Has(pages[0], "--- Section #4 --- (Biquad)"));
    EXPECT_FALSE(e2e::Has(pages[0], "--- Section #5 --- (Biquad)"));
    for (int i = 5; i <= 9; ++i)
        EXPECT_TRUE(e2e::Has(pages[1], "--- Section #" + std::to_string(i) + " --- (Biquad)")) << i;
    EXPECT_EQ(TableSections(screens).size(), 9u);
}

// The table on the printer: the file line and the wordlength line, then
// every section; the screen shows only the last wait.
TEST_F(KestavinWalk, ThePoleZeroTableOnThePrinter) {
    Copy("BUTTR05A.FDF");
    Quantizer("BUTTR05A.FDF", "16{Enter}3{Enter}{Down}{Enter}x{Esc}");
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string printed = e2e::ReadFile(folder + "/LPT1.PRN");
    EXPECT_TRUE(e2e::Has(printed, "\r\n                        P O L E S   A N D   Z E R O S\r\n"
                                  "                             FILE C:\\BUTTR05A.FDF\r\n"
                                  "                     Coefficient wordlength = 6 bits plus sign\r\n\r\n"
                                  "--- Section #1 --- (Biquad)\r\n"))
        << printed;
    EXPECT_TRUE(e2e::Has(printed, "--- Section #3 --- (1st Order)\r\n         Real pole:  .515625  ,  Real zero: -1 \r\n"))
        << printed;
}

// The plot: the marks where the quantized roots lie (x 0.745 Re, y Im), the
// hard copy on P in both printer languages against the bytes an independent
// script makes from the logged page, none for "FILE".
TEST_F(KestavinWalk, ThePoleZeroPlotAndItsHardCopies) {
    const struct {
        const char* printer;
        const char* golden;  // "" for no hard copy
    } table[] = {{"EPSON", "BUTTR05A_6_epson.prn"}, {"HPLASER", "BUTTR05A_6_laser.prn"}, {"FILE", ""}};
    for (const auto& t : table) {
        SCOPED_TRACE(t.printer);
        folder = e2e::NewFolder(t.printer);
        Copy("BUTTR05A.FDF");
        const std::string label = *t.golden ? "{Esc}" : "";
        Quantizer("BUTTR05A.FDF", "16{Enter}3{Down}{Enter}P" + label + "{Esc}", t.printer);
        ASSERT_EQ(run.status, 0) << run.log;
        const std::size_t page = [&] {
            for (std::size_t i = 0; i < screens.size(); ++i)
                if (screens[i].Graphics()) return i;
            return e2e::npos;
        }();
        ASSERT_NE(page, e2e::npos) << run.log;
        const e2e::DecodedPng png = e2e::PagePng(run, screens[page]);
        ASSERT_EQ(png.error, "");
        ASSERT_EQ(png.width, 640);
        const auto colourNear = [&](double x, double y) {
            const int px = static_cast<int>(std::lround((x + 1) / 2 * 639));
            const int py = static_cast<int>(std::lround((1 - y) / 2 * 349));
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int xx = px + dx, yy = py + dy;
                    if (xx >= 0 && xx < 640 && yy >= 0 && yy < 350 &&
                        png.pixels[static_cast<std::size_t>(yy * 640 + xx)] == 14)
                        return true;
                }
            return false;
        };
        for (const RootsReference& r : PoleZeroReference("BUTTR05A.FDF", 6)) {
            SCOPED_TRACE(testing::Message() << "section " << r.section << " " << r.what);
            if (r.kind == 'C') {
                const double theta = r.v[1] * 3.14159265358979 / 180;
                EXPECT_TRUE(colourNear(0.745 * r.v[0] * std::cos(theta), r.v[0] * std::sin(theta)));
                EXPECT_TRUE(colourNear(0.745 * r.v[0] * std::cos(theta), -r.v[0] * std::sin(theta)));
            } else {
                EXPECT_TRUE(colourNear(0.745 * r.v[0], 0));
                EXPECT_TRUE(colourNear(0.745 * r.v[1], 0));
            }
        }
        const std::string lpt = folder + "/LPT1.PRN";
        if (!*t.golden) {
            EXPECT_FALSE(fs::exists(lpt));
            continue;
        }
        std::string golden = e2e::ReadFile(kData + "/walks/printed/" + t.golden);
        golden = golden.substr(golden.find('\n') + 1);
        EXPECT_TRUE(e2e::ReadFile(lpt) == golden) << "the printed bytes differ from " << t.golden;
    }
}

// Plot refusals by adapter, and a hard copy asked for with the printer off line.
TEST_F(KestavinWalk, PlotRefusalsAndAPrinterOffLine) {
    Copy("BUTTR05A.FDF");
    std::vector<e2e::EnvVar> env = StopAtShell();
    env.emplace_back("VELKOR_ADAPTER", "1");
    WalkWithBlock("kestavin", BlockFor("BUTTR05A.FDF"), {.keys = "3{Down}{Enter}x{Esc}", .env = env});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, " Unsupported display adapter...no plotting."));
    for (const auto& s : screens) EXPECT_FALSE(s.Graphics());

    env.back() = {"VELKOR_ADAPTER", "11"};
    WalkWithBlock("kestavin", BlockFor("BUTTR05A.FDF"), {.keys = "3{Down}{Enter}xx{Esc}", .env = env});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, " Display adapter not identifiable...trying EGA resolution (program may fail)."));
    EXPECT_TRUE(std::any_of(screens.begin(), screens.end(), [](const auto& s) { return s.Graphics(); }));

    fs::create_directory(folder + "/PRINTER");
    env = StopAtShell();
    env.emplace_back("VELKOR_LPT1", folder + "/PRINTER");
    WalkWithBlock("kestavin", BlockFor("BUTTR05A.FDF"), {.keys = "3{Down}{Enter}Px{Esc}", .env = env});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "...printer not ready...")) << run.log;
}

}  // namespace
