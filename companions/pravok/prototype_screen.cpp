/*
 * Shows the designed prototype and asks whether to go on. PrototypeLines turns the block's
 * constants and the edge check into text, and PrototypeScreen pages through that text before it
 * waits for Enter or Esc. The block's prototype and s.selectivity are read together, so both must
 * come from the same design before the screen is opened.
 */
#include "companions/pravok/prototype_screen.h"

#include <cmath>

#include "companions/pravok/handover_io.h"
#include "companions/pravok/order_choice.h"
#include "companions/pravok/prototype_report.h"
#include "lib/banner_line.h"
#include "lib/lowlevel.h"
#include "lib/number_text.h"
#include "lib/print_centered.h"
#include "lib/wait_line.h"
#include "platform/keyboard.h"
#include "platform/keys.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "suite/codes.h"

namespace velkor::pravok {
namespace {

constexpr int kFirstRow = 6;
constexpr int kRowsPerPage = 15;

std::string Value(float v) { return NumberToText(v, 0); }
std::string Decibels(double v) { return pc::UsingText("####.###", {v}); }

}  // namespace

std::vector<std::string> PrototypeLines(const PravokState& s) {
    const PrototypeExtension& p = Prototype(s);
    std::vector<std::string> lines = PoleZeroLines(p);
    if (p.OrderParity == "ODD") lines.push_back("  Real pole      " + Value(p.RealPole));
    lines.push_back("  Gain factor    " + Value(p.GainFactor));
    // Band designs are mapped with two constants, t1 and t2, the others with the single K; the
    // same field decides how SectionsOf counts.
    if (p.SectionsPerPair == 2) {
        lines.push_back("  t1 = " + Value(p.PrewarpEdge1) + "    t2 = " + Value(p.PrewarpEdge2));
    } else {
        lines.push_back("  K = " + Value(p.PrewarpK));
    }
    if (p.ApproximationIndex == 4) lines.push_back("  k = " + Value(p.EllipticModulus));
    const SpecExtension& spec = Specification(s);
    // k is needed for every approximation, because the stopband edge is the passband edge divided
    // by it. It must therefore be set and nonzero even where no k line is listed.
    const EdgeCheck c = CheckEdges(p, s.selectivity, spec.Amax, spec.Amin);
    lines.push_back("  Attenuation at the passband edge " + Decibels(c.passAttenuation) + " dB  (Amax " +
                    Value(spec.Amax) + " dB)");
    lines.push_back("  Attenuation at the stopband edge " + Decibels(c.stopAttenuation) + " dB  (Amin " +
                    Value(spec.Amin) + " dB)");
    // This is only a remark: Enter still accepts such a design.
    if (!c.met) lines.push_back("  The specification is not met at this order.");
    return lines;
}

bool PrototypeScreen(PravokState& s) {
    const PrototypeExtension& p = Prototype(s);
    const SectionCounts sections = SectionsOf(p);
    pc::Color(15, 1);
    pc::Cls();
    ShowBannerLine(kSuiteBanner);
    PrintCentered(std::string(ApproximationTitle(s.approximation)) + " PROTOTYPE", 1);
    std::string counts = "Digital filter order " + std::to_string(DigitalOrder(s)) + ": " +
                         std::to_string(sections.secondOrder) + " second-order section(s)";
    if (sections.firstOrder > 0) counts += " and 1 first-order section";
    PrintCentered(counts, 3);
    pc::Locate(5, 1);
    pc::PrintItem(p.ApproximationIndex >= 3 ? "  Pair        Poles  sigma +- j omega                Zeros +- j Omega"
                                            : "  Pair        Poles  sigma +- j omega");
    const std::vector<std::string> lines = PrototypeLines(s);
    // Keeps its value from page to page, so each page resumes where the last one stopped: 20 lines
    // appear as 15 and then 5.
    std::size_t next = 0;
    for (;;) {
        // Clearing all 15 rows first keeps a short last page from showing remains of the page
        // before it.
        ClearWindow(kFirstRow, 1, kFirstRow + kRowsPerPage - 1, 80, pc::MakeAttr(15, 1));
        for (int row = 0; row < kRowsPerPage && next < lines.size(); ++row, ++next) {
            pc::Locate(kFirstRow + row, 1);
            pc::PrintItem(lines[next]);
        }
        // Leaving before the wait takes the last page straight to the Enter/Esc prompt; a list of
        // exactly 15 lines never pauses.
        if (next >= lines.size()) break;
        pc::Locate(22, 1);
        WaitForKeyOnLine(s.save);
    }
    pc::Locate(24, 2);
    pc::PrintItem("<Enter>=realize the filter  <Esc>=back to the order");
    for (;;) {
        const int key = pc::WaitKey();
        if (key == pc::kKeyEnter) return true;
        if (key == pc::kKeyEsc) return false;
    }
}

}  // namespace velkor::pravok
