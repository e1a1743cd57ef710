/*
 * Turns the samples held in the state into plots on screen and paper. PlotLoop first offers the
 * integer conversion, then makes the dB copy, then repeats scale choice, axis dialog, drawing and
 * optional hard copy until the user leaves. The dialog's form works through callbacks that read
 * the samples and write the plot range back to the state. Leaving the axis dialog leads back to
 * the amplitude question, and leaving that question ends the loop.
 */
#include "time_plot/zamburel/plotting.h"

#include <array>
#include <cctype>
#include <cmath>

#include "lib/dialogs.h"
#include "lib/field_editor.h"
#include "lib/lowlevel.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/screen.h"
#include "plot/hardcopy_dialog.h"
#include "plot/plot_axes.h"
#include "plot/plot_screen.h"
#include "plot/select_plot_scales.h"
#include "time_plot/sample_copy_header.h"
#include "time_plot/sample_values.h"
#include "time_plot/sample_walk.h"
#include "time_plot/zamburel/handover_io.h"
#include "time_plot/zamburel/reading.h"
#include "time_plot/zamburel/screens.h"

namespace velkor::zamburel {
namespace {

const std::string kEsc(1, '\x1b');

// Rounds an index to a sample position. The size test comes before the cast, so an index of 32767
// or more either way yields the fallback instead of a conversion that may not fit.
int Position(double index, int fallback) {
    const double p = std::round(index);
    if (std::fabs(p) >= 32767) return fallback;
    return static_cast<int>(pc::RoundHalfEven(index));
}

}  // namespace

bool RangeMinMax(std::span<const float> values, int count, double low, double high, float& maximum,
                 float& minimum) {
    // Each end is limited separately: with 100 samples, -3 to 250 becomes 0 to 99. A low end of
    // 150 gives 150 to 99, an empty range that ArrayMinMax has to report.
    const int i1 = std::max(Position(low, 0), 0);
    const int i2 = std::min(Position(high, count - 1), count - 1);
    return ArrayMinMax(values, i1, i2, maximum, minimum);
}

// The form's callbacks hold the span and a reference to s, so it must be used while s lives and
// before the sample vector behind the span is resized.
ScaleDialogForm SampleAxisForm(ZamburelState& s, std::span<const float> values) {
    const int count = s.sampleCount;
    const std::string indexTail = " end of Time Index Scale ........";
    // PlotLoop sets the unit before the dialog opens: empty for linear, so the label ends in dots,
    // or "dB", which gives " of Amplitude Scale (dB) ...".
    const std::string ampTail =
        " of Amplitude Scale" + (s.unitText.empty() ? std::string(" ........") : " (" + s.unitText + ") ...");
    ScaleDialogForm f;
    f.dataHeading = "* TIME SAMPLE DATA:";
    f.dataExtent = Num(count) + " Points from" + Num(s.dataFirst) + " to" + Num(s.dataLast);
    f.maxColumn = 21;
    f.maxText = "Max. = ";
    f.minText = ", Min. = ";
    f.unitText = s.unitText;
    f.xHeading = ">> TIME INDEX AXIS SPECIFICATION:";
    f.yHeading = ">> AMPLITUDE AXIS SPECIFICATION:";
    f.xLabels = {" Low" + indexTail, "High" + indexTail};
    f.yLabels = {"      Top" + ampTail, "   Bottom" + ampTail};
    f.xTable = {.labelColumn = 5, .engineering = false};
    f.yTable = {.labelColumn = 5, .engineering = true};
    // The index axis has the amplitude's ratio limit, and one value alone
    // still gets an axis.
    f.xRatioLimit = kAmplitudeRatioLimit;
    f.rangeOptions = {.acceptZeroRange = true};
    f.plotLow = s.plotFirst;
    f.plotHigh = s.plotLast;
    f.wholeRange = s.plotFirst == s.dataFirst && s.plotLast == s.dataLast;
    f.lastPosition = count - 1;
    const int first = s.dataFirst;
    // The dialog speaks in index values, RangeMinMax in array positions; taking off the first
    // index converts one to the other.
    f.rangeMinMax = [values, count, first](double low, double high, float& maximum, float& minimum) {
        RangeMinMax(values, count, low - first, high - first, maximum, minimum);
    };
    // A low end whose rounded position holds no sample is refused too.
    f.refuseRange = [count, first](float low, float high) {
        // The ends must lie at least 2 apart. The limit count - 0.5 follows from rounding: with
        // 100 samples, 99.5 would round to 100, one past the last position, 99.
        return high < low || high < 0 || low < 0 || high - low < 2 || low >= count - 0.5f || high < first + 1 ||
               std::fabs(low) > 32767 || std::fabs(high) > 32767;
    };
    f.xRefusal = "Index values are inconsistent, or no points in range. [strike a key when ready]";
    // Keeps the rounded ends in the state and hands the same pair back, so dialog and state agree:
    // 2.5 to 9.5 becomes 2 to 10, as halves go to the even number.
    f.acceptRange = [&s](float low, float high) {
        s.plotFirst = static_cast<int>(pc::RoundHalfEven(low));
        s.plotLast = static_cast<int>(pc::RoundHalfEven(high));
        return std::pair<double, double>(s.plotFirst, s.plotLast);
    };
    f.allZeroMessage = "...points in this range are all zero-valued...";
    f.allZeroRow = 12;
    f.escHint = "[Type Esc to Exit]";
    f.escHintColumn = 31;
    f.hideCursor = false;
    return f;
}

void SpecifyPlotAxes(ZamburelState& s, std::span<const float> values, std::string& key) {
    const ScaleDialogForm form = SampleAxisForm(s, values);
    const ScaleDialogAxes axes{.x = s.indexAxis,
                               .y = s.amplitudeAxis,
                               .dataMaximum = s.sampleMaximum,
                               .dataMinimum = s.sampleMinimum,
                               .scaleMode = s.scaleMode};
    // The flag is only raised here. AxesAndPlot has to clear it, or the next dialog would count as
    // failed too.
    if (!SelectPlotScales(values, form, axes, key, s.save)) s.axisError = true;
}

void PlotSamples(ZamburelState& s, std::span<const float> values) {
    pc::GraphicsPage& page = pc::Graphics();
    const bool ega = s.egaGraphics;
    const double x0 = s.indexAxis.Bottom, x1 = s.indexAxis.Top;
    // The walk picks the positions to draw within the index axis, and the heights map amplitudes
    // to the vertical window of 0 to 100 set below.
    const SampleWalk w = PlanSampleWalk(s.sampleCount, s.dataFirst, s.dataLast, x0, x1);
    const SampleHeights h = PlanSampleHeights(s.amplitudeAxis.Bottom, s.amplitudeAxis.Top, ega);
    const int colour = ega ? 15 : -1;
    if (ega) pc::SetDrawColour(page, 15);
    pc::Window(page, static_cast<float>(x0), 0, static_cast<float>(x1), 100);
    // The marker radius is in index units and follows the axis: an axis from 0 to 284 gives a
    // radius of 2, so marks keep their share of the width at any range.
    const double rm = (x1 - x0) / 142.0;
    const bool stems = s.lineStyle == "D", marks = s.markPoints == 1;
    double px = 0, py = 0;
    // Stems stand alone, from the zero height to the sample. The joined curve needs the previous
    // point, so the first sample is set as a dot; a line there would start at the initial 0, 0.
    for (int k = w.firstPosition; k <= w.lastPosition; ++k) {
        const double x = w.X(k);
        const double y = h.Height(values[static_cast<std::size_t>(k)], k == w.firstPosition);
        if (stems)
            pc::Line(page, x, h.zeroHeight, x, y, colour);
        else if (k == w.firstPosition)
            pc::PSet(page, x, y, colour);
        else
            pc::Line(page, px, py, x, y, colour);
        if (marks) pc::Circle(page, x, y, rm, ega ? 15 : -1);
        px = x;
        py = y;
    }
    // Drawn after the samples, so the zero line lies over the curve and the stems.
    if (h.zeroLine) pc::Line(page, x0, h.zeroHeight, x1, h.zeroHeight, ega ? 12 : -1);
    if (ega) pc::SetDrawColour(page, 15);
}

void ShowPlotScreen(ZamburelState& s, std::span<const float> values) {
    const bool ega = s.egaGraphics;
    pc::GraphicsPage& page =
        OpenPlotScreen(s.scaleMode == "U" ? 'U' : 'A', s.indexAxis, s.amplitudeAxis,
                       {.EgaGraphics = ega,
                        .DrawGrid = s.gridLines == 1,
                        .MagnitudeScale = s.amplitudeScale == "D" ? 'D' : 'L',
                        .NumberForm = AxisNumberForm::PointZeroE,
                        .XTitle = "T I M E   S A M P L E   I N D E X",
                        .XTitleColumn = 27,
                        .YTitle = s.amplitudeScale == "D" ? "AMPLITUDE-DB" : "  AMPLITUDE ",
                        .YTitleRow = 7});
    PlotSamples(s, values);
    // The copy is made only when the plot screen ends with a true result; otherwise control goes
    // straight back to the axis dialog's loop.
    if (EndPlotScreen(page, PrinterType(s))) HardCopySamplePlot(s, ega);
}

// Gathers what the printed header tells about the data, with date and time taken at the moment of
// copying, then hands header and printer settings to the screen copy. The description fields are
// those the last reading pass left in the state.
void HardCopySamplePlot(ZamburelState& s, bool ega) {
    SampleCopyFacts f;
    f.printerType = PrinterType(s);
    f.dataFileName = DataFileName(s);
    f.excitationFileName = s.block.ExcitationFileName;
    f.date = pc::DateText();
    f.time = pc::TimeText();
    f.dataCategory = s.dataCategory;
    f.responseKind = s.responseKind;
    f.sourceKind = s.sourceKind;
    f.responseLabel = s.responseLabel;
    f.formText = s.formText;
    f.topology = s.topologyText;
    f.accumulation = s.accumulationText;
    f.quantization = s.quantizationText;
    f.overflow = s.overflowText;
    f.scaling = s.scalingText;
    f.coefficientWordlength = s.coefficientWordlength;
    f.computationWordlength = s.computationWordlength;
    f.excitationScale = s.excitationScale;
    f.sampleCount = s.sampleCount;
    f.dataFirst = s.dataFirst;
    f.plotFirst = s.plotFirst;
    f.plotLast = s.plotLast;

    HardCopyJob job;
    job.header = SampleCopyHeader(f);
    job.ega = ega;
    job.printerType = f.printerType;
    job.epson.width = EpsonImageWidth::Dots640;
    job.laser.selectFont = false;
    HardCopyScreenPlot(job, s.save);
}

namespace {

// The integer offer; false after Esc at the box.
bool OfferIntegers(ZamburelState& s) {
    // Samples above 1 in magnitude skip the offer and are plotted as they are.
    if (!(s.maxMagnitude <= 1)) return true;
    const int c = Choose(s,
                         {" Data values are <= 1.0 in magnitude ", " Plot actual data values ",
                          " Convert data values to integers "},
                         5, 19, 1, true, ChoiceBoxClose::Leave);
    if (c == 0) return false;
    if (c == 1) return true;
    for (;;) {
        PutAt(11, 5, ">> Wordlength in bits, not including sign (2 to 23) ");
        const EditFieldResult r = EditField(s.wordlengthEntry, 2);
        s.wordlengthEntry = r.text;
        // Esc in the entry field drops the conversion but not the plot; only Esc at the choice box
        // before it makes PlotLoop return.
        if (r.key == 27) return true;
        // Text without a number reads as 0 and is asked again. The limits apply after rounding:
        // 1.5 becomes 2 and passes, 23.5 becomes 24 and is refused.
        const double b = pc::RoundHalfEven(std::atof(r.text.c_str()));
        if (b < 2 || b > 23) continue;
        // Changes the held samples in place. The actual values come back only when the next pass
        // reads the file.
        ConvertToIntegers(s.samples, static_cast<int>(b));
        return true;
    }
}

// The questions of a plot; false when the axis dialog was left.
bool AxesAndPlot(ZamburelState& s, bool db) {
    std::span<const float> values = db ? std::span<const float>(s.dbSamples) : std::span<const float>(s.samples);
    std::string key;
    SpecifyPlotAxes(s, values, key);
    if (s.axisError) {
        // After a failed dialog the range goes back to all samples, so the next attempt does not
        // open on the range that failed.
        s.plotFirst = s.dataFirst;
        s.plotLast = s.dataLast;
        s.axisError = false;
        return false;
    }
    if (key == kEsc) return false;
    // Asked for linear plots only; PlotLoop has already set joined lines for dB.
    if (!db) {
        const int c = Choose(s, {" Continuous or discrete line plot ? ", " Continuous ", " Discrete "}, 15, 20,
                             s.lineStyle == "D" ? 2 : 1, false);
        s.lineStyle = c == 2 ? "D" : "C";
    }
    s.markPoints = YesNo(s, " Mark Data Points ? ", 15, 28, false);
    s.gridLines = YesNo(s, " Draw Grid Lines ? ", 15, 28, false);
    ShowPlotScreen(s, values);
    return true;
}

}  // namespace

void PlotLoop(ZamburelState& s) {
    // Has to come first: with no samples, the last position would be -1 and the axes would have
    // nothing to span.
    if (s.sampleCount == 0) ErrorExit(s);
    if (!OfferIntegers(s)) return;
    // Must follow the integer offer, so that the dB values are made from the converted samples
    // when the user chose conversion.
    MakeDbCopy(s.samples, s.dbSamples);
    s.dbAvailable = true;
    for (;;) {
        const int c = Choose(s, {"Amplitude Scale for Data Samples ?", " Linear ", " Log of absolute values (dB) "},
                             18, 21, s.amplitudeChoice, true, ChoiceBoxClose::Leave);
        if (c == 0) return;
        s.amplitudeChoice = c;
        const bool db = c == 2;
        if (db && !s.dbAvailable) {
            ShowMessage(s, "...not enough memory for dB array...", 21);
            continue;
        }
        s.amplitudeScale = db ? "D" : "L";
        s.unitText = db ? "dB" : "";
        // The style is kept in the state, so a linear plot chosen after a dB plot opens its
        // question on the continuous line.
        if (db) s.lineStyle = "C";
        // Each finished plot leads to a fresh axis dialog on the same amplitude scale. The display
        // goes back to text mode first, because the dialog is a text screen.
        while (AxesAndPlot(s, db)) {
            pc::SetScreenMode(pc::GraphicsMode::Text);
            pc::Color(15, 1);
            pc::Cls();
        }
    }
}

}  // namespace velkor::zamburel
