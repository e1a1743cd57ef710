/*
 * Turns the response plot on the screen into a printed page. The program state is first reduced to
 * a PlotCopyFacts, the facts then become header text and a HardCopyJob, and the job goes to the
 * suite's screen printing. Both printers share one routine for the text lines, called with
 * different columns and slightly different wording.
 */
#include "freq_response/weskarin/hardcopy_plot.h"

#include "freq_response/weskarin/screen_parts.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/number_format.h"
#include "platform/screen.h"
#include "plot/hardcopy_dialog.h"

namespace velkor::weskarin {
namespace {

constexpr char kCrLf[] = "\r\n";
constexpr char kSi = '\x0f';   // condensed printing
constexpr char kDc2 = '\x12';  // condensed off

// TAB(col) on a printer line: to the column, or to it on a new line when
// the line has passed it.
void Tab(std::string& line, int col) {
    // Only the text after the last newline counts, so a buffer that already holds several lines
    // still tabs correctly.
    const std::size_t start = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
    const std::size_t at = line.size() - start;
    // Columns count from 1: for col 20, a line of 19 characters gets no padding, while one of 20
    // characters has passed the column and goes on after 19 blanks on a new line.
    if (at > static_cast<std::size_t>(col - 1)) {
        line += kCrLf;
        line.append(static_cast<std::size_t>(col - 1), ' ');
        return;
    }
    line.append(static_cast<std::size_t>(col - 1) - at, ' ');
}

std::string Coefficients(const PlotCopyFacts& f, bool epson) {
    // A word length of 24 marks floating-point coefficients. In the Epson form this text also ends
    // condensed printing, ahead of the code EpsonPlotHeader sends at the end.
    if (f.wordlength == 24)
        return epson ? std::string(" floating point") + kDc2 : " floating point";
    return pc::PrintForm(static_cast<float>(f.wordlength)) + "bits plus sign";
}

std::string Lines(const PlotCopyFacts& f, int col, int dateCol, int coefCol, bool epson) {
    std::string out;
    Tab(out, col);
    out += (epson ? "File " : "File: ") + f.dataFileName;
    Tab(out, dateCol);
    out += f.date + " / " + f.time + kCrLf;
    std::string line;
    Tab(line, col);
    line += std::string(epson ? "Frequency response" : "Frequency response:") +
            pc::PrintForm(f.lowFreq) + "Hz to" + pc::PrintForm(f.highFreq) + "Hz";
    Tab(line, coefCol);
    line += "Coefficients:" + Coefficients(f, epson) + kCrLf;
    out += line;
    if (f.partial) {
        std::string p;
        Tab(p, col);
        p += "(This is a partial response, for sections" + IntPrintForm(f.firstSection) +
             "through" + IntPrintForm(f.lastSection) + ")" + kCrLf;
        out += p;
    }
    return out;
}

}  // namespace

PlotCopyFacts PlotCopyFactsOf(const WeskarinState& s) {
    const ResponseSet& r = s.response;
    PlotCopyFacts f;
    f.dataFileName = s.dataFileName;
    f.date = pc::DateText();
    f.time = pc::TimeText();
    f.lowFreq = r.LowFreq;
    f.highFreq = r.HighFreq;
    f.wordlength = r.Wordlength;
    const bool iir = IsIir(s);
    // Partial means that a section is left out at either end: with 5 sections, 2 to 5 and 1 to 4
    // both count, 1 to 5 does not. An FIR design is never partial.
    f.partial = iir && (r.FirstSection > 1 || s.design.SectionCount > r.LastSection);
    f.firstSection = r.FirstSection;
    f.lastSection = r.LastSection;
    f.phaseLabels = iir && s.plot.PlotPhase != kFalse;
    return f;
}

std::string EpsonPlotHeader(const PlotCopyFacts& f) {
    std::string out = {'\x1b', '3', '\x24', kSi, '\n', '\n', '\n', '\r', '\n'};
    out += Lines(f, 20, 88, 80, true);
    out += kDc2;
    return out;
}

std::string LaserPlotHeader(const PlotCopyFacts& f) {
    std::string out = "\x1b(10U\x1b(s0p16.67h8.5v0s0b0T\x1b&l0O\r\n\x1b&a0R\r\n";
    out += Lines(f, 14, 100, 90, false);
    return out;
}

HardCopyJob PlotCopyJob(const PlotCopyFacts& f, bool ega, const std::string& printerType) {
    HardCopyJob job;
    // The printer type decides only the header here; the Epson and the laser options are both
    // filled in either way.
    const bool laser = GraphicsPrinterFor(printerType) == GraphicsPrinter::LaserJet;
    job.header = laser ? LaserPlotHeader(f) : EpsonPlotHeader(f);
    job.ega = ega;
    job.printerType = printerType;
    job.epson.width = EpsonImageWidth::Dots640;
    if (f.phaseLabels)
        job.epson.bandSuffix = [ega](int band) { return EpsonPhaseBandLabel(band, ega); };
    job.laser.selectFont = false;
    job.laser.columnOffset = 1;
    // The labels start at a fixed dot row, so a header made longer by the partial-response line
    // does not shift them.
    if (f.phaseLabels) job.laser.afterLabel = LaserPhaseLabels(kLaserPhaseTop);
    return job;
}

void HardCopyPlot(WeskarinState& s, bool ega) {
    HardCopyScreenPlot(PlotCopyJob(PlotCopyFactsOf(s), ega, s.printerType), s.save);
}

}  // namespace velkor::weskarin
