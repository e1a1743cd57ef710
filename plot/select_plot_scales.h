// The scale dialog of the plot item: a summary of the plotted data, the
// horizontal and vertical ranges offered for change, then the automatic
// (rounded) scale or the user's exact values. The frequency-response plot
// is its default form; the sample plot's index axis is an option of it.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "plot/plot_scales.h"
#include "freq_response/response_state.h"
#include "lib/dialogs.h"
#include "lib/lowlevel.h"
#include "lib/param_table.h"

namespace velkor {

// The program-wide values the dialog keeps between plots.
struct PlotScaleState {
    AxisScale FrequencyAxis;
    AxisScale AmplitudeAxis;
    float ResponseMaximum = 0;  // over the whole computed range, for the summary
    float ResponseMinimum = 0;
};

// values: the array about to be plotted (points 0..LastIndex). On return key
// is the Esc character (the user left), or options.AxisError is set (a range
// was refused and reported), or key is "A" or "U" and the axes, ScaleMode,
// PlotLow and PlotHigh describe the plot to draw.
void SelectPlotScales(std::span<const float> values, const LoadedDesign& design, const ResponseSet& response,
                      PlotOptions& options, PlotScaleState& state, std::string& key, ScreenSaveBuffer& save);

// The top of a plot's summary screen: the screen cleared in 15 on 1, then
// "After <plotted> is plotted:  strike P key for hard copy output, " and
// "strike any other key to clear screen." on rows 1 and 2 in attribute 95.
void ShowPlotSummaryHeading(std::string_view plotted);

// One plot's form of the dialog: its texts, its tables, how a range of the
// horizontal axis becomes an amplitude range and which entries it refuses.
struct ScaleDialogForm {
    // Row 4 of the summary: the heading, then the data's extent; row 5 from
    // maxColumn: maxText, the largest value, unit, minText, the smallest, unit.
    std::string dataHeading;
    std::string dataExtent;
    int maxColumn = 18;
    std::string maxText = "Max. =", minText = ", Min. =";
    std::string unitText;

    std::string xHeading, yHeading;
    std::string yHeadingNote;  // a second heading line of the amplitude table; "" none
    std::array<std::string, 2> xLabels, yLabels;
    ParamTableOptions xTable, yTable;
    float xRatioLimit = kFrequencyRatioLimit;
    float yRatioLimit = kAmplitudeRatioLimit;
    AxisRangeOptions rangeOptions;

    // The plot range at the dialog's start (low, high).
    double plotLow = 0, plotHigh = 0;
    // True when the plot range is the whole data range: the summary's
    // extremes are taken anew over values 0..lastPosition.
    bool wholeRange = false;
    int lastPosition = 0;
    // Applied to the extremes of the whole range (the dB floor); may be empty.
    std::function<void(float maximum, float& minimum)> floorRule;
    // The amplitude range of the horizontal range low..high.
    std::function<void(double low, double high, float& maximum, float& minimum)> rangeMinMax;
    // True when entered ends are refused (answered by xRefusal on row 25).
    std::function<bool(float low, float high)> refuseRange;
    std::string xRefusal;
    // Stores accepted ends as the plot range; gives the range the amplitude
    // is taken over (the ends as stored).
    std::function<std::pair<double, double>(float low, float high)> acceptRange;
    // When not empty: a range whose values are all exactly 0 is refused with
    // this message box (on allZeroRow) and the dialog starts again.
    std::string allZeroMessage;
    int allZeroRow = 12;

    std::string escHint = "[Esc to Exit]";
    int escHintColumn = 33;
    bool hideCursor = true;

    // "After <plotName> is plotted: ..." on row 1.
    std::string plotName = "response";
    // The summary's first row; a note line below the extremes ("" none)
    // moves the rows below it down by one.
    int summaryRow = 4;
    std::string summaryNote;
    // Rows from a table's first row to the next heading.
    int tableGap = 3;
    // The refusal of amplitude entries top <= bottom (row 25 from column 10).
    std::string yRefusal = "Amplitude values are inconsistent  [strike a key when ready]";
    // Row 25 is cleared again after the key that answers a refusal.
    bool clearRefusal = false;
    // The form of the range boxes (the range message, allZeroMessage, constantMessage).
    MessageBoxForm messageForm = MessageBoxForm::Standard;
    // A refused amplitude range of the unchanged horizontal range ends the
    // dialog at once (else the dialog goes on and returns false at its end).
    bool refusalEndsDialog = false;
    // The extremes are taken anew at every start of the dialog over the plot
    // range then stored (whole when it is wholeLow..wholeHigh, not only at the
    // first start), and the summary shows them (dataMaximum, dataMinimum).
    bool extremesEachStart = false;
    double wholeLow = 0, wholeHigh = 0;
    // When not empty: a whole range whose values are all equal is refused
    // with this box on row 20 before the summary.
    std::string constantMessage;
    // The automatic ends are kept as the single-precision values the tables
    // show (false: as the axis rule computed them).
    bool floatAutoEnds = true;
    // The user's axis of low..high; empty: ten steps, the tick index
    // rounded, the automatic axis's label digits kept.
    std::function<AxisScale(double low, double high)> userAxis;
};

// What the dialog fills for the plot.
struct ScaleDialogAxes {
    AxisScale& x;
    AxisScale& y;
    float& dataMaximum;  // the summary's extremes (changed on a whole range only)
    float& dataMinimum;
    std::string& scaleMode;
};

// The dialog in a plot's form. Returns false when a range was refused (its
// message shown): the caller abandons the plot. Otherwise key is the Esc
// character (the user left) or "A" / "U" with the axes set.
bool SelectPlotScales(std::span<const float> values, const ScaleDialogForm& form, const ScaleDialogAxes& axes,
                      std::string& key, ScreenSaveBuffer& save);

}  // namespace velkor
