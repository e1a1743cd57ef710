// Item 3: the options, the plot array, the axis dialogue, the style
// questions and the plot, again and again until Esc.
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/screen.h"
#include "plot/hardcopy_dialog.h"
#include "spectrum/morbelk/copy_header.h"
#include "spectrum/morbelk/menu.h"
#include "spectrum/morbelk/options_dialog.h"
#include "spectrum/morbelk/plot.h"
#include "spectrum/morbelk/screen_parts.h"
#include "spectrum/spectrum_reference.h"
#include "suite/codes.h"

namespace velkor::morbelk {
namespace {

void TextScreen() {
    pc::SetScreenMode(pc::GraphicsMode::Text);
    pc::Color(15, 1);
    pc::Cls();
}

// The four style questions; false after Esc at the first two.
bool StyleQuestions(MorbelkState& s) {
    RememberedChoices& rc = s.remembered;
    PlotState& ps = s.plot;
    // The result is 1 or 2, or 0 after Esc. It is remembered only after the Esc test, so 0 never
    // becomes the entry the box opens on next time.
    const int style = Choose(s, {" Continuous or discrete line plot ? ", " Continuous ", " Discrete "}, 15, 20,
                             rc.curveStyle);
    if (style == 0) return false;
    rc.curveStyle = style;
    ps.CurveStyle = style == 2 ? "D" : "C";
    const int phase =
        AskYesNo(s, ps.MagnitudeScaleKind == "L" ? " Plot Phase ? " : "Plot Phase?", 15, 30, rc.plotPhase);
    if (phase == 0) return false;
    rc.plotPhase = phase;
    // The box lists NO before YES, so 2 means yes here and in the two questions below.
    ps.PlotPhase = phase == 2 ? "Y" : "N";
    // Esc is switched off for the last two questions, which is why their results are stored
    // without a test for 0.
    rc.markPoints = AskYesNo(s, " Mark Data Points ? ", 15, 28, rc.markPoints, {.allowEsc = false});
    ps.MarkPoints = static_cast<int16_t>(rc.markPoints);
    rc.drawGrid = AskYesNo(s, " Draw Grid Lines ? ", 15, 28, rc.drawGrid, {.allowEsc = false});
    ps.DrawGrid = static_cast<int16_t>(rc.drawGrid);
    return true;
}

}  // namespace

// Two nested loops: the outer one asks for the options and fixes the reference, the inner one asks
// for axes and style and draws. Esc in the axis or style questions falls back to the options, and
// Esc at the first options question returns to the menu.
void PlotItem(MorbelkState& s) {
    if (!RequireSpectrum(s)) return;
    SpectrumState& st = s.spectrum;
    PlotState& ps = s.plot;
    RememberedChoices& rc = s.remembered;
    for (;;) {
        // The neutral reference: dividing by 1 and subtracting 0 dB change nothing. Without this
        // reset an unnormalized plot would still use the reference of the round before.
        ps.ReferenceMagnitude = 1;
        ps.ReferenceDb = 0;
        SpectrumOptions o{rc.plotNormalization, rc.plotSelection, rc.plotScale, 0, 0};
        PrintOptionsDialog(s, o, OptionsForm::Plot);
        if (o.normalization == 0) return;
        rc.plotNormalization = o.normalization;
        rc.plotSelection = o.selection;
        rc.plotScale = o.third;
        ps.normalization = o.normalization;
        // The dialogue's codes are cast straight to the enums, so the order of the box entries and
        // the enum values must be changed together.
        if (o.normalization != 1) {
            const SpectrumReference r = ReferenceOf(st, static_cast<Normalization>(o.normalization),
                                                    static_cast<ComponentBy>(o.selection), o.value);
            ps.ReferenceMagnitude = r.magnitude;
            ps.ReferenceDb = r.db;
            ps.ReferenceIndex = r.index;
        }
        // The linear branch divides by this value. The test comes before either branch, so a dB
        // plot with a zero reference is refused too.
        if (ps.ReferenceMagnitude == 0) {
            ShowMessage(s, " Can't use zero as reference value ", 20);
            return;
        }
        // Each new set of options starts on the whole range; within the inner loop the range last
        // accepted is kept.
        ps.PlotRangeLow = 0;
        ps.PlotRangeHigh = st.DataSamplingFrequency / 2;
        TextScreen();
        for (;;) {
            // Sized by the magnitudes, so SpectrumDb must be at least as long. With a reference of
            // 20, a magnitude of 5 becomes 0.25; with a reference of 26 dB, a value of 14 dB
            // becomes -12 dB.
            std::vector<float> p(st.SpectrumMagnitude.size());
            if (o.third == 1) {
                for (std::size_t k = 0; k < p.size(); ++k) p[k] = st.SpectrumMagnitude[k] / ps.ReferenceMagnitude;
                ps.MagnitudeScaleKind = "L";
                ps.MagnitudeUnit = "";
            } else {
                for (std::size_t k = 0; k < p.size(); ++k) p[k] = st.SpectrumDb[k] - ps.ReferenceDb;
                ps.MagnitudeScaleKind = "D";
                ps.MagnitudeUnit = "dB";
                ps.CurveStyle = "C";
            }
            if (!PlotDialog(s, p)) {
                // The dialogue has ended, so the flag is cleared before the options are asked
                // again.
                st.AxisRangeError = kFalse;
                break;
            }
            if (!StyleQuestions(s)) break;
            PlotSpectrum(s, p);
            TextScreen();
        }
    }
}

void HardCopySpectrumPlot(MorbelkState& s) {
    const bool ega = s.spectrum.GraphicsClass != kFalse;
    const bool laser = GraphicsPrinterFor(s.printerType) == GraphicsPrinter::LaserJet;
    const CopyHeader h = SpectrumCopyHeader(s, laser, pc::DateText(), pc::TimeText());
    const bool phase = s.plot.PlotPhase == "Y";
    HardCopyJob job;
    job.header = h.text;
    job.ega = ega;
    job.printerType = s.printerType;
    job.epson.width = EpsonImageWidth::Dots640;
    if (phase) job.epson.bandSuffix = [ega](int band) { return EpsonPhaseBandLabel(band, ega); };
    job.laser.selectFont = false;
    job.laser.columnOffset = 2;
    // The phase labels are shifted by 50 for each header line: a header of 4 lines gives 200.
    if (phase) job.laser.afterLabel = LaserPhaseLabels(50 * h.lines);
    HardCopyScreenPlot(job, s.save, {.form = MessageBoxForm::ShiftedLeft});
}

}  // namespace velkor::morbelk
