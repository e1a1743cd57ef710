/*
 * Builds the design listing as lines of text and sends them to a channel the caller has already
 * opened, on the screen or the printer. The head, the biquad rows and the first-order block are
 * made separately from the state; ListSpecsAndCoefficients writes them in that order, pauses on
 * row 25 and closes the channel. Coefficients are found in two steps, from position to section
 * number and from there into the arrays, with positions counting from 1. The same lookup turns the
 * cascade into the section list for the pole/zero displays.
 */
#include "iir_realize/holvanik/listing.h"

#include "lib/listing_lines.h"
#include "iir_realize/prototype_to_sections.h"
#include "lib/dialogs.h"
#include "lib/number_text.h"
#include "lib/wait_line.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "platform/screen.h"

namespace velkor::holvanik {
namespace {

// A value through its own engineering mask.
std::string Eng(float value, const std::string& after = "") {
    std::string mask;
    EngFormat(value, mask);
    return pc::UsingText(mask + after, {value});
}

struct Edge {
    int column;
    const char* label;
    float value;
};

// Lists the edges from low to high frequency; a band type other than 1 to 3 is treated as a
// bandstop. The columns differ so that the labels end together: 15 characters from column 30, 21
// from column 24 and 27 from column 18 all put the unit at column 45.
std::vector<Edge> EdgesOf(const DesignFacts& f) {
    switch (f.bandType) {
        case 1:
            return {{30, "End of passband", f.fp}, {24, "Beginning of stopband", f.fa}};
        case 2:
            return {{30, "End of stopband", f.fa}, {24, "Beginning of passband", f.fp}};
        case 3:
            return {{24, "End of lower stopband", f.fa1},
                    {24, "Beginning of passband", f.fp1},
                    {30, "End of passband", f.fp2},
                    {18, "Beginning of upper stopband", f.fa2}};
        default:
            return {{24, "End of lower passband", f.fp1},
                    {24, "Beginning of stopband", f.fa1},
                    {30, "End of stopband", f.fa2},
                    {18, "Beginning of upper passband", f.fp2}};
    }
}

// The wait line on row 25; true for Esc.
bool WaitOnRow25(HolvanikState& s) {
    pc::Locate(25, 1);
    int key = 0;
    WaitForKeyOnLine(key, s.save);
    return key == pc::kKeyEsc;
}

}  // namespace

std::string StoredFileLine(const HolvanikState& s) {
    return s.designStored ? MakeTitleLine(s.latestDesignFile, TitleLineForm::Narrow) : "";
}

std::vector<std::string> SpecListingHead(const HolvanikState& s, const std::string& date,
                                         const std::string& time) {
    const DesignFacts& f = s.facts;
    const SectionCascade& c = s.cascade;
    std::vector<std::string> lines;
    const std::string title = std::string(ApproximationName(f.approximationIndex)) + " " +
                              BandTypeNameOf(f.bandType) + " FILTER OF ORDER" +
                              pc::NumberText(static_cast<float>(f.filterOrder));
    // Centres the title in 78 columns, with halves rounded to the even number: 37 characters give
    // 20.5 and so 20 blanks, 39 give 19.5 and also 20. The title has to fit in that width, because
    // a negative result would turn into a huge unsigned length.
    std::string line(static_cast<std::size_t>(pc::RoundHalfEven(
                         (78 - static_cast<double>(title.size())) / 2)),
                     ' ');
    line += title;
    lines.push_back(ListingLine(line).At(69, date).Text());
    line = s.designStored ? MakeTitleLine(s.latestDesignFile, TitleLineForm::Narrow)
                          : MakeTitleLine("(...no file created yet...)", TitleLineForm::Narrow);
    lines.push_back(ListingLine(line).At(69, time).Text());
    lines.emplace_back();
    lines.push_back(ListingLine().At(20, "Sampling frequency " + std::string(" (Hz)") + Eng(f.samplingFrequency)).Text());
    lines.emplace_back();
    for (const Edge& e : EdgesOf(f))
        lines.push_back(ListingLine().At(e.column, std::string(e.label) + " (Hz)" + Eng(e.value)).Text());
    lines.push_back(ListingLine().At(20, "Maximum passband attenuation" + std::string(" (dB)") + pc::PrintForm(f.amax)).Text());
    lines.push_back(ListingLine().At(20, "Minimum stopband attenuation" + std::string(" (dB)") + pc::PrintForm(f.amin)).Text());
    lines.push_back(ListingLine().At(20, "Coefficient wordlength: Floating Point").Text());
    lines.emplace_back();
    // A filter that consists of one first-order section has no biquad rows, so the table heading
    // is left out too.
    if (c.BiquadCount > 0) {
        lines.push_back(ListingLine().At(22, "COEFFICIENTS OF SECOND-ORDER SECTIONS").Text());
        lines.emplace_back();
        lines.push_back(ListingLine().At(33, "1 + D Z^-1 + E Z^-2").Text());
        lines.push_back(ListingLine().At(30, "A " + std::string(21, '-')).Text());
        lines.push_back(ListingLine().At(33, "1 + B Z^-1 + C Z^-2").Text());
        lines.emplace_back();
        const std::string gap(13, ' ');
        lines.push_back(ListingLine().At(12, "A" + gap + "D" + gap + "E" + gap + "B" + gap + "C").Text());
        lines.emplace_back();
    }
    return lines;
}

// The gain belongs to the position but the other four values belong to the section placed there.
// If SectionAtPosition[1] is 3, row 1 shows PositionGain[1] beside D, E, B and C of section 3. The
// order of the values must match the heading "A D E B C" in SpecListingHead.
std::string CoefficientLine(const SectionCascade& c, int p) {
    const auto j = static_cast<std::size_t>(c.SectionAtPosition[static_cast<std::size_t>(p)]);
    return pc::UsingText("  ##  ", {p}) + Eng(c.PositionGain[static_cast<std::size_t>(p)], "  ") +
           Eng(c.D[j], "  ") + Eng(c.E[j], "  ") + Eng(c.B[j], "  ") + Eng(c.C[j], "  ");
}

// Call this only when the cascade has a first-order section, which is taken from the last
// position. A highpass has its zero at z = 1 and shows a minus sign; the other band types have it
// at z = -1. The columns centre both polynomials on the 12 dashes, which start at column 37.
std::vector<std::string> FirstOrderBlock(const HolvanikState& s) {
    const SectionCascade& c = s.cascade;
    const auto last = static_cast<std::size_t>(c.TotalSections);
    const auto j = static_cast<std::size_t>(c.SectionAtPosition[last]);
    return {ListingLine().At(22, "COEFFICIENTS OF FIRST-ORDER SECTION").Text(),
            "",
            ListingLine().At(39, s.facts.bandType == 2 ? "1 - Z^-1" : "1 + Z^-1").Text(),
            ListingLine().At(35, "A " + std::string(12, '-')).Text(),
            ListingLine().At(38, "1 + C Z^-1").Text(),
            "",
            ListingLine().At(22, "A = " + Eng(c.PositionGain[last], "  ") + std::string(5, ' ') + "C = " +
                       Eng(c.C[j], "  ")).Text(),
            ""};
}

bool ListSpecsAndCoefficients(HolvanikState& s, bool screen) {
    const SectionCascade& c = s.cascade;
    ChannelLines out{s.channel};
    if (screen) {
        pc::ViewPrintAll();
        pc::Color(15, 1);
        pc::Cls();
    }
    for (const std::string& line : SpecListingHead(s, pc::DateText(), pc::TimeText())) out.Line(line);
    bool ended = false;
    if (c.BiquadCount > 0) {
        // Pauses when the screen is full: first from the row of the first line, then every 22.
        int counter = pc::CsrLin();
        for (int p = 1; p <= c.BiquadCount && !ended; ++p) {
            out.Line(CoefficientLine(c, p));
            if (!screen) continue;
            // If the first coefficient row lands on screen row 20, the counter reaches 23 after
            // three rows and the listing pauses. It then restarts at 1, which leaves 22 rows to
            // the next pause. The cursor row is kept because the wait line moves the cursor to row
            // 25.
            if (++counter == 23) {
                const int row = pc::CsrLin();
                ended = WaitOnRow25(s);
                pc::Locate(row, 1);
                counter = 1;
            }
        }
        // Esc at a page pause skips this wait and the first-order block as well. Esc at this wait
        // does not, since its result is not used.
        if (!ended) {
            WaitOnRow25(s);
            out.Line("");
        }
    }
    if (!ended && c.HasFirstOrder) {
        for (const std::string& line : FirstOrderBlock(s)) out.Line(line);
        WaitOnRow25(s);
    }
    // Every path through the listing comes here, so the channel is closed after Esc too. An
    // abandoned listing still returns out.ok, which reports on the writing and not on Esc.
    pc::CloseFile(s.channel);
    return out.ok;
}

PoleZeroSections CascadeSections(const HolvanikState& s) {
    const SectionCascade& c = s.cascade;
    PoleZeroSections z;
    z.samplingFrequency = s.facts.samplingFrequency;
    for (int p = 1; p <= c.TotalSections; ++p) {
        const auto j = static_cast<std::size_t>(c.SectionAtPosition[static_cast<std::size_t>(p)]);
        // Takes the section's own A and not the position's gain, which makes no difference to
        // poles and zeros because a constant factor moves neither. Biquads are numbered by
        // position, the first-order section by its section index.
        const Section sec{.A = c.A[j], .D = c.D[j], .E = c.E[j], .B = c.B[j], .C = c.C[j],
                          .number = static_cast<int16_t>(p > c.BiquadCount ? j : p)};
        if (p > c.BiquadCount)
            z.firstOrder = sec;
        else
            z.biquads.push_back(sec);
    }
    return z;
}

}  // namespace velkor::holvanik
