// The specification form read from its graphics pages: the edge cases of the
// fields with their tones, the preview against the estimator, the notice,
// a stored specification shown and unlocked, the adapters' pages and each
// band type's sketch at its pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "e2e_util.h"
#include "iir_spec/armintok/spec_form.h"
#include "iir_spec/order_table.h"
#include "stored_fdf.h"

namespace {

// These keys lead from the shell's first menu to its Butterworth item, so a walk that starts in
// the shell puts them before any form keys. The form then opens on the band type, which is where
// each key string in the tests begins.
const std::string kButterworth = "C{Enter}{Enter}{Enter}{Enter}{Down}{Enter}";
// The first Enter answers the form's final prompt and the second the prompt after the form. Where
// a category table follows, as in the modify walks, the test adds one more Enter.
const std::string kConfirm = "{Enter}{Enter}";

// The helpers read the recorded screens that the base fixture holds, so a test has to walk first
// and then ask. Rows and columns are passed one-based, as on the screen, and reduced by one
// wherever they index a page's lines.
class ArmintokPages : public e2e::WalkTest {
  protected:
    // The graphics pages of the form, read as text.
    std::vector<e2e::PageCells> Pages() const {
        std::vector<e2e::PageCells> pages;
        // Text screens and the pages of other programs in the same walk are left out, so only the
        // form's own pages are decoded.
        for (const e2e::LoggedScreen& s : screens)
            if (s.Graphics() && s.program == "ARMINTOK") pages.push_back(Page(s));
        return pages;
    }
    // The index among the screens of the first form page whose row reads
    // `text` from column col on.
    std::size_t PageWith(int row, int col, const std::string& text, std::size_t from = 0) const {
        for (std::size_t i = from; i < screens.size(); ++i) {
            if (!screens[i].Graphics()) continue;
            const e2e::PageCells p = Page(screens[i]);
            // The row has to exist on the page; there is no check here.
            const std::string& line = p.lines[static_cast<std::size_t>(row - 1)];
            // The length test comes first because compare throws std::out_of_range when the start
            // lies beyond the end of the line. What follows the text does not matter: "HZ" at row
            // 2, column 36 also matches a padded "HZ   ", read from offset 35 of lines[1].
            if (line.size() >= static_cast<std::size_t>(col - 1) && line.compare(static_cast<std::size_t>(col - 1), text.size(), text) == 0)
                return i;
        }
        return e2e::npos;
    }
    // The last graphics page of the run.
    const e2e::LoggedScreen& LastPage() const {
        // Being static, the empty screen outlives the call, so the returned reference stays valid
        // even when the walk drew no graphics page.
        static const e2e::LoggedScreen kNone;
        // The index runs one ahead of the element, since an unsigned counter could not go below
        // zero to end the loop. With no screens the body is skipped.
        for (std::size_t i = screens.size(); i > 0; --i)
            if (screens[i - 1].Graphics()) return screens[i - 1];
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // recorded and the caller carries on with the empty screen.
        ADD_FAILURE() << "no graphics page";
        return kNone;
    }
    // The screen has to be a valid index, so check a result of PageWith against npos before
    // passing it on.
    std::string Row(std::size_t screen, int row) const {
        return Page(screens[screen]).lines[static_cast<std::size_t>(row - 1)];
    }
};

TEST_F(ArmintokPages, FieldEdgeCasesAreRefusedOrAcceptedAsTheirLimitsSay) {
    struct Case {
        const char* what;
        // The backspaces match the length of the text they remove. Three clear the preset 0.5,
        // while three after 50.01 take off only ".01" and leave 50 to be accepted. The x after a
        // refused value is the key its notes wait for.
        std::string keys;  // the form from the band type to the last edge
        int row, col;      // where the refusal or the accepted text shows
        const char* shown;
        // One tone per refused value: Amin is refused at .5, equal to Amax, and again at 300.1,
        // which makes 2.
        int tones;
        const char* field;  // a field of the block as it is handed on
        // Compared as text. The single-precision number nearest to .001 reads 0.00100000005 at
        // nine digits, whereas 0.5 is exact and stays short.
        const char* value;
    } cases[] = {
        {"Amax typed negative is its magnitude",
         "LP{Enter}HZ{Enter}8000{Enter}{BS}{BS}{BS}-0.5{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}", 8, 8,
         "--0.5", 0, "Amax", "0.5"},
        {"Amax below .001",
         "LP{Enter}HZ{Enter}8000{Enter}{BS}{BS}{BS}.0009{Enter}x{BS}{BS}{BS}{BS}{BS}.001{Enter}{BS}{BS}40{Enter}"
         "1000{Enter}1500{Enter}",
         8, 8, "-*BAD*", 1, "Amax", "0.00100000005"},
        {"Amax above 50, then 50",
         "LP{Enter}HZ{Enter}8000{Enter}{BS}{BS}{BS}50.01{Enter}x{BS}{BS}{BS}{Enter}{Enter}1000{Enter}1500{Enter}", 8,
         8, "-*BAD*", 1, "Amax", "50"},
        {"Amin equal to Amax, then 300.1, then 300",
         "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}.5{Enter}x{BS}{BS}300.1{Enter}x{BS}{BS}{Enter}1000{Enter}"
         "1500{Enter}",
         15, 8, "-*BAD*", 2, "Amin", "300"},
        {"FA equal to FP",
         "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1000{Enter}x{BS}{BS}{BS}{BS}1500{Enter}",
         19, 47, "*BAD*", 1, "FA", "1500"},
        {"FP up to just below half the rate while FA is empty",
         "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}4000{Enter}x{BS}{BS}{BS}{BS}3999{Enter}3999.5{Enter}",
         21, 43, "*BAD*", 1, "FP", "3999"},
        {"Up on the band type is Enter",
         "LP{Up}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}", 2, 36, "HZ", 0, "FA", "1500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts in a new folder, so nothing saved by the walk before can change the
        // menus that the fixed key string relies on.
        Walk("velkor25", {.keys = kButterworth + c.keys + kConfirm, .env = {e2e::StopAt("PRAVOK")}, .folder = e2e::NewFolder("walk")});
        ASSERT_EQ(run.status, 0) << run.log;
        // The whole walk is searched, not just the last page, because an accepted value later
        // takes the place of *BAD*.
        const std::size_t at = PageWith(c.row, c.col, c.shown);
        EXPECT_NE(at, e2e::npos) << "row " << c.row << " never reads " << c.shown;
        EXPECT_EQ(e2e::Tones(run.log), c.tones);
        EXPECT_EQ(Field(c.field), c.value);
    }
}

TEST_F(ArmintokPages, TheFinalPageShowsTheEstimatorsRowsAndTheHalfRate) {
    // The edges are typed in kHz, but the block carries Hz: .8 has to arrive as FA1 = 800.
    Walk("velkor25", {.keys = kButterworth + "BP{Enter}KHZ{Enter}8{Enter}{Enter}{BS}{BS}40{Enter}.8{Enter}1{Enter}"
                                             "1.5{Enter}1.8{Enter}" + kConfirm,
                      .env = {e2e::StopAt("PRAVOK")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    const auto b = e2e::ChainedBlock(run.log);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->spec.FA1, 800);
    velkor::OrderEstimates rows{};
    velkor::OrderEvaluation eval;
    velkor::RowFlags limited{};
    // The expected rows are computed from the very block that was handed on, so the page and the
    // block are checked against each other. The 3 is the value SpecBandType has for a bandpass.
    ASSERT_TRUE(velkor::EvaluateOrderEstimates(b->spec, 3, rows, eval, &limited).ok);
    const e2e::PageCells page = Page(LastPage());
    ASSERT_EQ(page.lines.size(), 25u);
    EXPECT_EQ(page.lines[8].substr(64, 12), "Order/Length");
    // Estimate n stands on screen row 9 + n, below the heading in row 9. rows[0] takes no part in
    // the comparison.
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(page.lines[static_cast<std::size_t>(8 + row)].substr(63, 14),
                  velkor::armintok::PreviewLine(row, rows[static_cast<std::size_t>(row)], false));
    // 800/1000/1500/1800 Hz: the transition widths differ.
    EXPECT_EQ(page.lines[3].substr(9, 60), "Filter order/length values are for narrower transition band.");
    EXPECT_EQ(page.lines[20].substr(67, 3), " 4 ");  // half of 8 kHz, its number text at column 68
    EXPECT_EQ(page.lines[1].substr(1, 39), "Frequency units (Hz,KHz,MHz,GHz): KHZ  ");
    EXPECT_EQ(page.Colour(10, 64), 15);
    // The unit text starts at column 36, so column 37 is the H of KHZ.
    EXPECT_EQ(page.Colour(2, 37), 12);  // an accepted text is redrawn in 12
}

TEST_F(ArmintokPages, AnUnrealisticSpecificationGivesTheNoticeAndTheFormAgain) {
    // FP/FA is 2.5e-12, and one minus its square rounds to 1 even in double precision. The x
    // leaves the notice, six Enters accept everything from the band type to FP, and nine
    // backspaces clear the nine digits of 400000000 before 1500 is typed.
    Walk("velkor25", {.keys = kButterworth + "LP{Enter}HZ{Enter}1000000000{Enter}{Enter}{BS}{BS}40{Enter}.001{Enter}"
                                             "400000000{Enter}x{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                                             "{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}1500{Enter}" + kConfirm,
                      .env = {e2e::StopAt("PRAVOK")}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    const std::size_t notice = PageWith(9, 60, "NOTICE: Filter specs");
    // Fatal because the index is used below, both to read rows of the notice and to start the
    // search after it. Starting at notice + 1 keeps the pages drawn before the notice from
    // satisfying that search.
    ASSERT_NE(notice, e2e::npos);
    EXPECT_EQ(Row(notice, 10).substr(59, 21), "are urealistic for 32");
    EXPECT_EQ(Row(notice, 14).substr(64, 14), "to continue...");
    // The form again from the band type, every text kept.
    EXPECT_NE(PageWith(8, 2, "-Amax=-0.5", notice + 1), e2e::npos);
    EXPECT_EQ(Field("FA"), "1500");
}

// A stored lowpass design.
std::string IirFile(float fs, float fp, float fa, float amax, float amin) {
    // A lowpass has one passband and one stopband edge, so the place after each is filled with 0.
    return velkor::test::IirFile("LOWPASS", fs, fp, 0, fa, 0, amax, amin);
}

// Ends at the shell's prompt for a file name; the tests append the name and its Enter.
const std::string kModify =
    "C{Enter}{Enter}{Enter}{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}{Down}{Enter}";

TEST_F(ArmintokPages, AStoredSpecificationOpensInItsUnitAndIsShownUnedited) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // walk starts. The walk is given no folder of its own, as it has to run where this file lies.
    std::ofstream(folder + "/BUTTR06A.FDF", std::ios::binary) << IirFile(8000, 1000, 1500, 0.5f, 40);
    // The name is typed in lower case without its extension, yet has to find BUTTR06A.FDF. The
    // last Enter picks the first row of the category table, Butterworth, which chains to PRAVOK.
    Walk("velkor25", {.keys = kModify + "buttr06a{Enter}" + kConfirm + "{Enter}", .env = {e2e::StopAt("PRAVOK")}});
    ASSERT_EQ(run.status, 0) << run.log;
    // The first page the form waits on is the final prompt: nothing was edited.
    std::size_t first = 0;
    while (first < screens.size() && !screens[first].Graphics()) ++first;
    // Guards the index below: with no graphics page the loop ends at screens.size().
    ASSERT_LT(first, screens.size());
    const e2e::PageCells p = Page(screens[first]);
    EXPECT_EQ(p.lines[1].substr(1, 39), "Frequency units (Hz,KHz,MHz,GHz): KHZ  ");
    EXPECT_EQ(p.lines[1].substr(46, 22), "Sampling Frequency = 8");
    EXPECT_EQ(p.lines[20].substr(39, 4), "FP=1");
    EXPECT_EQ(p.lines[18].substr(43, 6), "FA=1.5");
    // A stored value is shown as .5, without the leading zero that the form's own preset 0.5 has.
    EXPECT_EQ(p.lines[7].substr(1, 9), "-Amax=-.5");
    EXPECT_EQ(p.lines[14].substr(1, 9), "-Amin=-40");
    EXPECT_EQ(p.lines[23].substr(1, 32), "...strike Enter key if OK...use ");
    // Only the display is in kHz: the 1.5 shown goes on as 1500 Hz.
    EXPECT_EQ(Field("FA"), "1500");
    EXPECT_EQ(Field("SpecBandType"), "1");
}

TEST_F(ArmintokPages, AStoredSpecificationWithNoOrderIsUnlockedForMending) {
    // The rate of 1E9 Hz is shown as 1 GHz and FP of 0.001 Hz as 1E-12, whose five characters take
    // the five backspaces. The four Enters before them accept the unit, the rate, Amax and Amin;
    // the one after .1 and its Enter accepts FA.
    std::ofstream(folder + "/BUTTR06A.FDF", std::ios::binary) << IirFile(1.0e9f, 0.001f, 4.0e8f, 0.5f, 40);
    // Shown (in GHz), the notice, then editable: the band type stays as it
    // was, so the first key is the unit's; FP 1E-12 GHz becomes .1 GHz.
    Walk("velkor25", {.keys = kModify + "buttr06a{Enter}x{Enter}{Enter}{Enter}{Enter}" +
                              "{BS}{BS}{BS}{BS}{BS}.1{Enter}{Enter}" + kConfirm + "{Enter}",
                      .env = {e2e::StopAt("PRAVOK")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(PageWith(9, 60, "NOTICE: Filter specs"), e2e::npos);
    EXPECT_NE(PageWith(2, 36, "GHZ"), e2e::npos);
    EXPECT_EQ(Field("FP"), "100000000");
    EXPECT_EQ(Field("FA"), "400000000");
    EXPECT_EQ(Field("SpecBandType"), "1");
}

TEST_F(ArmintokPages, TheCgaPageIs640By200AndTheUnidentifiedAdapterWarns) {
    Walk("velkor25", {.keys = kButterworth + "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}"
                                             "1500{Enter}" + kConfirm,
                      .env = {e2e::StopAt("PRAVOK"), {"VELKOR_ADAPTER", "3"}}, .folder = e2e::NewFolder("walk")});
    ASSERT_EQ(run.status, 0) << run.log;
    // The size is taken from the decoded picture, since the text page has 25 rows at this height
    // too.
    const e2e::DecodedPng png = PagePng(run, LastPage());
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 200);
    const e2e::PageCells p = Page(LastPage());
    ASSERT_EQ(p.lines.size(), 25u);
    EXPECT_EQ(p.lines[1].substr(1, 36), "Frequency units (Hz,KHz,MHz,GHz): HZ");
    // A literal figure, not one from the estimator: the category table gives the same 11.83 for
    // this lowpass, so the adapter must not affect it.
    EXPECT_EQ(p.lines[9].substr(63, 14), "BUTTR =  11.83");
    EXPECT_EQ(Field("FA"), "1500");
}

// Pixel of a world point (x 0.5-80.5, y 0.5-25.5 downwards) on a 640x350 page.
struct Pixel {
    int x, y;
};
// World units are text cells, with whole numbers at the cell centres. The range 0.5 to 80.5 maps
// to pixels 0 to 639 and 0.5 to 25.5 to 0 to 349, so At(14, 12) is pixel 108, 161.
Pixel At(double x, double y) {
    return {static_cast<int>(std::lround((x - 0.5) * 639 / 80)), static_cast<int>(std::lround((y - 0.5) * 349 / 25))};
}
int ColourAt(const e2e::DecodedPng& png, Pixel p) {
    // Pixels are stored row by row, one colour number each. Nothing checks the bounds, so the
    // point has to lie on the page.
    return png.pixels[static_cast<std::size_t>(p.y * png.width + p.x)];
}

TEST_F(ArmintokPages, EachBandTypesSketchIsDrawnAtItsPlaces) {
    struct Probe {
        double x, y;
        int colour;
    };
    struct Label {
        int row, col;
        const char* text;
    };
    struct Case {
        std::string keys;
        // World coordinates for At, so fractions are allowed, whereas the labels below use
        // one-based text rows and columns.
        std::vector<Probe> probes;  // points on limit lines
        std::vector<Label> labels;
        double levelY, levelX1, levelX2;  // a dashed level line
    } cases[] = {
        {"LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}",
         {{30, 6, 11}, {30, 8, 11}, {60, 15, 11}, {43, 12, 11}, {47, 10, 11}},
         {{7, 27, "PASS"}, {16, 56, "STOP"}, {7, 45, "T"}, {16, 45, "N"}},
         15, 14, 47},
        {"HP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}",
         {{20, 15, 11}, {36, 10, 11}, {60, 6, 11}, {40, 12, 11}, {60, 8, 11}},
         {{16, 23, "STOP"}, {7, 38, "T"}, {7, 52, "PASS"}},
         8, 14, 40},
        {"BP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}800{Enter}1000{Enter}1500{Enter}1800{Enter}",
         {{20, 15, 11}, {25, 10, 11}, {40, 6, 11}, {58, 10, 11}, {64, 15, 11}, {29, 12, 11}, {40, 8, 11},
          {54, 12, 11}},
         {{16, 18, "STOP"}, {7, 27, "T"}, {7, 40, "PASS"}, {7, 56, "T"}, {16, 62, "STOP"}},
         8, 14, 25},
        {"BS{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}800{Enter}1000{Enter}1500{Enter}1800{Enter}",
         {{20, 6, 11}, {34, 10, 11}, {40, 15, 11}, {49, 10, 11}, {60, 6, 11}, {20, 8, 11}, {30, 12, 11},
          {53, 12, 11}, {60, 8, 11}},
         {{7, 21, "PASS"}, {7, 32, "T"}, {16, 40, "STOP"}, {7, 51, "T"}, {7, 59, "PASS"}},
         15, 14, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.substr(0, 2));
        Walk("velkor25", {.keys = kButterworth + c.keys + kConfirm, .env = {e2e::StopAt("PRAVOK")}, .folder = e2e::NewFolder("walk")});
        ASSERT_EQ(run.status, 0) << run.log;
        const e2e::DecodedPng png = PagePng(run, LastPage());
        ASSERT_EQ(png.width, 640);
        // At is scaled for 640x350 only; at another size every probe below would look in the wrong
        // place.
        ASSERT_EQ(png.height, 350);
        // The double frame in 12, the axes in 10.
        EXPECT_EQ(ColourAt(png, {0, 0}), 12);
        EXPECT_EQ(ColourAt(png, {638, 348}), 12);
        EXPECT_EQ(ColourAt(png, At(14, 12)), 10);
        EXPECT_EQ(ColourAt(png, At(70, 17.5)), 10);
        // A vertical limit lies under the dotted marker of its edge: one of
        // three pixels down the line keeps the limit's colour.
        for (const Probe& p : c.probes) {
            const Pixel at = At(p.x, p.y);
            // Only the pixels above and below are tried, not those beside, so a limit drawn one
            // column off still fails.
            const bool found = ColourAt(png, at) == p.colour || ColourAt(png, {at.x, at.y + 1}) == p.colour ||
                               ColourAt(png, {at.x, at.y - 1}) == p.colour;
            EXPECT_TRUE(found) << p.x << "," << p.y;
        }
        const e2e::PageCells page = Page(LastPage());
        for (const Label& l : c.labels)
            EXPECT_EQ(page.lines[static_cast<std::size_t>(l.row - 1)].substr(static_cast<std::size_t>(l.col - 1),
                                                                           std::string(l.text).size()),
                      l.text)
                << l.row << "," << l.col;
        // The level line's 0303h pattern: two dots in every eight pixels
        // (bit 15 first), in 15, the rest left as it was.
        const Pixel from = At(c.levelX1, c.levelY), to = At(c.levelX2, c.levelY);
        int lit = 0, dark = 0;
        // Sixteen pixels are left out at each end, where other lines may meet the level line. For
        // the lowpass it runs from x 108 to 371, so 124 to 354 are counted, 231 pixels.
        for (int x = from.x + 16; x < to.x - 16; ++x) {
            const int colour = ColourAt(png, {x, from.y});
            // The pattern is counted from the start of the line, not from the page edge, so pixels
            // 6 and 7 of each group of eight are lit.
            const bool on = (x - from.x) % 8 >= 6;
            if (on && colour == 15) ++lit;
            if (!on && colour != 15) ++dark;
        }
        const int span = to.x - from.x - 32;
        // For the lowpass the span is 231, so at least 55 lit and 165 dark pixels are asked for.
        // An unbroken pattern gives 57 and 174, which leaves little room for a wrong phase or a
        // solid line.
        EXPECT_GE(lit, span / 4 - 2);
        EXPECT_GE(dark, span * 3 / 4 - 8);  // a crossing limit line may cover a few
    }
}

TEST_F(ArmintokPages, StartedByTheEquirippleProgramItHandsTheSpecificationBack) {
    // The block stands in for the calling program, so the shell is not walked and the keys can
    // start at the band type. SpecBandType 0 means that there is no specification yet.
    const std::string fromYorvinta = "DesignTypeCode = \"EQR\"\nActionCode = \"EQ\"\nSpecBandType = 0\n";
    const std::string lowpass = "LP{Enter}HZ{Enter}8000{Enter}{Enter}{BS}{BS}40{Enter}1000{Enter}1500{Enter}";
    WalkWithBlock("armintok", fromYorvinta, {.keys = lowpass + kConfirm, .env = {e2e::StopAt("YORVINTA")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "YORVINTA");
    EXPECT_EQ(Field("SpecBandType"), "1");
    EXPECT_EQ(Field("LastBandType"), "1");
    EXPECT_EQ(Field("ActionCode"), "EQ");
    EXPECT_EQ(Field("FA"), "1500");
    // The design is already settled by the caller, so the category table must not come up in
    // between.
    EXPECT_FALSE(e2e::Has(screens, "FILTER CATEGORY"));
    // A cancel goes back there too, with no specification.
    WalkWithBlock("armintok", fromYorvinta, {.keys = "{Esc}x", .env = {e2e::StopAt("YORVINTA")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "YORVINTA");
    EXPECT_EQ(Field("SpecBandType"), "0");
    EXPECT_NE(PageWith(24, 2, "...user termination...strike a key when ready...(R to redo specs)"), e2e::npos);
}

TEST_F(ArmintokPages, AFileThatCannotBeOpenedIsToldWithItsDosError) {
    // The doubled backslash is C++ escaping and the block holds C:\NOPE.FDF. The message is
    // expected to name the file, and the single key x acknowledges it.
    WalkWithBlock("armintok", "ActionCode = \"MOD\"\nDataFileName = \"C:\\NOPE.FDF\"\n",
                  {.keys = "x", .env = {e2e::StopAt("VELKOR25")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "NOPE.FDF: File not found..returning to VELKOR command level")) << run.log;
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

TEST_F(ArmintokPages, AStartWithNoDesignToHandOnIsToldSo) {
    // The x only answers the message. No form keys are supplied, so a run that opened the form
    // instead would not get through it.
    WalkWithBlock("armintok", "ActionCode = \"B\"\nDesignTypeCode = \"\"\n", {.keys = "x", .env = {e2e::StopAt("VELKOR25")}});
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(e2e::Has(screens, "No design was chosen for this start..returning to VELKOR command level"));
    EXPECT_EQ(e2e::ChainTarget(run.log), "VELKOR25");
}

}  // namespace
