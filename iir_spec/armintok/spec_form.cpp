/*
 * Drives the specification form as a state machine: FormRun::Run steps from the band type through
 * unit, sampling frequency, attenuations and band edges to a final prompt, and Up steps back.
 * Edited texts go straight into s.texts, so a restart redraws the screen without losing input. The
 * band type comes first because it selects the sketch and the edge table, and the sampling
 * frequency precedes the edges because half of it bounds them. SpecificationForm runs a fresh
 * FormRun until one ends in Done or Cancel. ShowOrderPreview turns the texts into numbers, stores
 * them and prints the estimates.
 */
#include "iir_spec/armintok/spec_form.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "iir_spec/armintok/handover_io.h"
#include "iir_spec/armintok/spec_field.h"
#include "iir_spec/armintok/spec_sketch.h"
#include "iir_spec/order_estimate.h"
#include "platform/keyboard.h"
#include "platform/number_format.h"
#include "platform/sound.h"

namespace velkor::armintok {
namespace {

// Restart makes SpecificationForm set up the screen and begin again at the band type; the other
// two end the form.
enum class Outcome { Done, Cancel, Restart };

// One band edge of the form: its text, help, label and dotted marker.
struct EdgeField {
    // A pointer to member, so that a constant table can name the text to edit in whichever
    // FormTexts the state holds.
    std::string FormTexts::*text;
    const char* help;
    const char* label;
    // The place of the label; the field starts right behind it. FP of the lowpass has col 40 and a
    // label of three characters, so its text starts at column 43.
    int row, col;
    // The markers stand at the columns of the vertical limits in kSketches of spec_sketch.cpp,
    // such as 43 and 47 for the lowpass, so a limit moved there has to be moved here too.
    double markerX, markerY1, markerY2;
};

// The edge tables run in rising frequency. Edge takes the neighbouring entries as limits, so
// another order would refuse valid input: the lowpass has FP below FA, the bandpass FA1 < FP1 <
// FP2 < FA2.
constexpr EdgeField kLowpassEdges[] = {
    {&FormTexts::fp1, "*** FP is the upper edge frequency for the passband", "FP=", 21, 40, 43, 6, 20.5},
    {&FormTexts::fa1, "*** FA is the lower edge frequency for the stopband", "FA=", 19, 44, 47, 18.5, 15},
};
constexpr EdgeField kHighpassEdges[] = {
    {&FormTexts::fa1, "*** FA is the upper edge frequency for the stopband", "FA=", 21, 33, 36, 20.5, 15},
    {&FormTexts::fp1, "*** FP is the lower edge frequency for the passband", "FP=", 19, 37, 40, 6, 18.5},
};
constexpr EdgeField kBandpassEdges[] = {
    {&FormTexts::fa1, "*** FA1 is the upper edge frequency of the lower stopband", "FA1=", 21, 21, 25, 20.5, 15},
    {&FormTexts::fp1, "*** FP1 is the lower edge frequency of the passband", "FP1=", 19, 26, 29, 6, 18.5},
    {&FormTexts::fp2, "*** FP2 is the upper edge frequency of the passband", "FP2=", 21, 50, 54, 6, 20.5},
    {&FormTexts::fa2, "*** FA2 is the lower edge frequency of the upper stopband", "FA2=", 19, 55, 58, 18.5, 15},
};
constexpr EdgeField kBandstopEdges[] = {
    {&FormTexts::fp1, "*** FP1 is the upper edge frequency of the lower passband", "FP1=", 21, 26, 30, 20.5, 6},
    {&FormTexts::fa1, "*** FA1 is the lower edge frequency of the stopband", "FA1=", 19, 31, 34, 15, 18.5},
    {&FormTexts::fa2, "*** FA2 is the upper edge frequency of the stopband", "FA2=", 21, 45, 49, 15, 20.5},
    {&FormTexts::fp2, "*** FP2 is the lower edge frequency of the upper passband", "FP2=", 19, 50, 53, 18.5, 6},
};

// A band type other than the first three gets the bandstop table. Run comes here after BandType
// has set band_.
std::span<const EdgeField> EdgesOf(int16_t band) {
    switch (band) {
        case kBandLowpass: return kLowpassEdges;
        case kBandHighpass: return kHighpassEdges;
        case kBandBandpass: return kBandpassEdges;
        default: return kBandstopEdges;
    }
}

constexpr char kLe = static_cast<char>(243);  // the sign <=

// Help text on row 24, the rest of the row cleared.
void Help(std::string_view text) {
    FormPrint(24, 2, text);
    FormClear(24, 2 + static_cast<int>(text.size()), 79);
}

// Rows 9 to 14 hold the order list or the notice, and row 4 the remark on the transition bands.
// Column 60 is where the notice starts; the list lies further right and is covered too.
void ClearPreviewArea() {
    for (int row = 9; row <= 14; ++row) FormClear(row, 60, 79);
    FormClear(4, 10, 79);
}

// The notice after a failed evaluation; the caller restarts the form.
void ShowNotice(ArmintokState& s) {
    ClearPreviewArea();
    FormColour(s, 15);
    FormPrint(9, 60, "NOTICE: Filter specs");
    FormPrint(10, 60, "are urealistic for 32");
    FormPrint(11, 60, "bit floating point.");
    FormPrint(12, 62, "Enter new values.");
    FormPrint(13, 60, "...strike any key");
    FormPrint(14, 65, "to continue...");
    pc::WaitKey();
    // A shown specification that gives no order must become editable, or
    // the form would show it, fail and restart for ever.
    if (SpecificationInBlock(s) != 0) ReleaseSpecification(s);
}

// Preview after a field; false when the notice was shown (restart).
bool PreviewAfterField(ArmintokState& s) {
    // Until the last edge has been passed the texts may be incomplete, so nothing is estimated and
    // the form just goes on.
    if (!s.preview) return true;
    if (ShowOrderPreview(s)) return true;
    ShowNotice(s);
    return false;
}

class FormRun {
  public:
    FormRun(ArmintokState& s, bool bandLocked) : s_(s), bandLocked_(bandLocked) {}

    // A specification still in the block makes the fields print themselves and return None, so the
    // loop runs down to kFinal without waiting for input in them. Once it is released the same
    // steps edit. Moves are tested against Up alone, so Down goes on like Enter.
    Outcome Run() {
        enum Step { kBand, kUnit, kFs, kAmax, kAmin, kEdges, kFinal };
        int step = kBand;
        std::size_t edge = 0;
        for (;;) {
            // The tests below ask whether an outcome is present, not which one it is; an empty
            // optional means the form continues with the next step.
            std::optional<Outcome> end;
            switch (step) {
                case kBand:
                    if ((end = BandType())) return *end;
                    step = kUnit;
                    break;
                case kUnit:
                    if ((end = Unit())) return *end;
                    step = kFs;
                    break;
                case kFs: {
                    const FieldMove m = SamplingFrequency(end);
                    if (end) return *end;
                    step = m == FieldMove::Up ? kUnit : kAmax;
                    break;
                }
                case kAmax: {
                    const FieldMove m = Amax(end);
                    if (end) return *end;
                    if (m == FieldMove::Up) {
                        // Up leads back to the sampling frequency, where a new value may empty
                        // some edges. The preview is wiped and switched off so that no estimate is
                        // made from missing edges; passing the last edge switches it on again.
                        if (s_.preview) ClearPreviewArea();
                        s_.preview = false;
                        step = kFs;
                        break;
                    }
                    if (!PreviewAfterField(s_)) return Outcome::Restart;
                    step = kAmin;
                    break;
                }
                case kAmin: {
                    const FieldMove m = Amin(end);
                    if (end) return *end;
                    if (m == FieldMove::Up) {
                        step = kAmax;
                        break;
                    }
                    if (!PreviewAfterField(s_)) return Outcome::Restart;
                    step = kEdges;
                    edge = 0;
                    break;
                }
                case kEdges: {
                    const auto edges = EdgesOf(band_);
                    const FieldMove m = Edge(edges, edge, end);
                    if (end) return *end;
                    if (m == FieldMove::Up) {
                        if (edge == 0) {
                            step = kAmin;
                        } else {
                            --edge;
                        }
                        break;
                    }
                    // Between edges the preview runs if it is already on, as when the user has
                    // come back up from the final prompt to change a value.
                    if (edge + 1 < edges.size()) {
                        if (!PreviewAfterField(s_)) return Outcome::Restart;
                        ++edge;
                        break;
                    }
                    s_.preview = true;
                    if (!PreviewAfterField(s_)) return Outcome::Restart;
                    step = kFinal;
                    break;
                }
                case kFinal:
                    // Releasing after the first full pass turns a shown specification into an
                    // editable one, so that Up from the prompt opens the last edge for input. The
                    // band type stays fixed through bandLocked_.
                    if (SpecificationInBlock(s_) != 0) {
                        ReleaseSpecification(s_);
                        FormClear(24, 2, 77);
                    }
                    static constexpr std::string_view kPrompt =
                        "...strike Enter key if OK...use \x18 to modify values";
                    FormPrint(24, 2, kPrompt);
                    FormClear(24, 2 + static_cast<int>(kPrompt.size()), 79);
                    // A key other than Up ends the form as Done, so Enter is not the one key that
                    // confirms.
                    if (pc::WaitKey() != pc::kKeyUp) return Outcome::Done;
                    FormClear(24, 2, 79);
                    step = kEdges;
                    edge = EdgesOf(band_).size() - 1;
                    break;
            }
        }
    }

  private:
    bool Shown() const { return SpecificationInBlock(s_) != 0; }

    std::optional<Outcome> BandType() {
        static constexpr std::string_view kPrompt = " ** Select filter type (LP, HP, BP, BS) ";
        FormPrint(24, 2, kPrompt);
        const SpecField f{.row = 24, .col = 2 + static_cast<int>(kPrompt.size()), .width = 3};
        if (bandLocked_) {
            PrintSpecField(f, s_.texts.bandType);
        } else {
            // Taken before the loop, so a refused entry in between does not count as a change: LP,
            // then a refused text, then LP again keeps the other fields.
            const std::string before = s_.texts.bandType;
            for (;;) {
                SpecFieldResult r = EditSpecField(s_, f, s_.texts.bandType);
                if (r.escape) return Outcome::Cancel;
                s_.texts.bandType = r.text;
                if (BandTypeOfText(r.text) != 0) break;  // Up behaves like Enter
                pc::PlayMusic("L20O4EC");
            }
            // Frequencies entered for one band type are not carried over to another. The
            // comparison keeps them when the same type is accepted again, as after a restart.
            if (s_.texts.bandType != before) {
                FormTexts& t = s_.texts;
                t.samplingFrequency.clear();
                t.fa1.clear(), t.fa2.clear(), t.fp1.clear(), t.fp2.clear();
                t.amin = "60";
                t.amax = "0.5";
            }
        }
        band_ = BandTypeOfText(s_.texts.bandType);
        DrawSketch(s_, band_);
        return std::nullopt;
    }

    std::optional<Outcome> Unit() {
        static constexpr std::string_view kLabel = "Frequency units (Hz,KHz,MHz,GHz): ";
        FormPrint(2, 2, kLabel);
        WorldLine(1.5, 2.5, 34, 2.5);
        const SpecField f{.row = 2, .col = 2 + static_cast<int>(kLabel.size()), .width = 4};
        if (Shown()) {
            PrintSpecField(f, s_.texts.unit);
            return std::nullopt;
        }
        for (;;) {
            SpecFieldResult r = EditSpecField(s_, f, s_.texts.unit);
            if (r.escape) return Outcome::Cancel;
            s_.texts.unit = r.text;
            // Up is tested before the unit, so the user can go back with an unknown unit in the
            // field; the field comes round again after the band type. It takes a restart and not a
            // plain step back because DrawSketch does not erase the sketch of the former type.
            if (r.move == FieldMove::Up) return Outcome::Restart;
            if (UnitFactor(r.text) != 0) return std::nullopt;
            pc::PlayMusic("L20O4EC");
        }
    }

    FieldMove SamplingFrequency(std::optional<Outcome>& end) {
        FormClear(24, 2, 79);
        static constexpr std::string_view kLabel = "Sampling Frequency = ";
        FormPrint(2, 47, kLabel);
        WorldLine(46.5, 2.5, 67, 2.5);
        const SpecField f{.row = 2, .col = 47 + static_cast<int>(kLabel.size()), .width = 12,
                          .numeric = true, .upper = 1.0e30f, .lower = 0};
        FieldMove move = FieldMove::None;
        if (Shown()) {
            PrintSpecField(f, s_.texts.samplingFrequency);
        } else {
            SpecFieldResult r = EditSpecField(s_, f, s_.texts.samplingFrequency);
            s_.texts.samplingFrequency = r.text;
            if (r.escape) {
                end = Outcome::Cancel;
                return move;
            }
            move = r.move;
            const float typed = TextValue(r.text);
            // Both values are in the form's unit, not in Hz, and a stored 0 counts as a change.
            // With 8 typed over 10, an edge of 4 is emptied because it reaches half the new rate,
            // while 3.5 stays.
            if (s_.currentFs == 0 || std::fabs(typed - s_.currentFs) > 1.0e-6f * s_.currentFs) {
                // A new sampling frequency: the edges it no longer holds go.
                FormTexts& t = s_.texts;
                for (std::string* e : {&t.fa1, &t.fa2, &t.fp1, &t.fp2})
                    if (!e->empty() && TextValue(*e) >= typed / 2) e->clear();
            }
        }
        // The limits of the edges follow the field, shown or edited.
        s_.currentFs = TextValue(s_.texts.samplingFrequency);
        if (move == FieldMove::Up) return move;
        const std::string half = pc::NumberText(s_.currentFs / 2);
        FormClear(21, 66, 79);
        FormColour(s_, 12);
        // Up to 11 characters start at column 68, beside the marker at 69. A longer text moves
        // left to stay inside the frame: 12 characters start at 67 and end at 78.
        FormPrint(21, std::min(68, 79 - static_cast<int>(half.size())), half);
        FormColour(s_, 15);
        WorldLine(69, 15, 69, 20.5, kMarkerStyle);
        WorldLine(14, 17.5, 14, 18.5, kMarkerStyle);
        FormColour(s_, 14);
        FormPrint(19, 14, "0");
        return move;
    }

    FieldMove Amax(std::optional<Outcome>& end) {
        DrawAmaxLevels(s_, band_);
        FormPrint(6, 9, "0 dB");
        Help(std::string("Amax = maximum passband attenuation or pk-pk ripple (dB) [.001 ") + kLe +
             " Amax " + kLe + " 50]");
        FormPrint(8, 2, "-Amax=-");
        // The field accepts values strictly inside its limits, so these lie just outside the range
        // in the help text and 50 and .001 themselves pass. The sign is ignored here, and
        // SpecOfTexts drops it with fabs.
        const SpecField f{.row = 8, .col = 9, .width = 5, .numeric = true, .upper = 50.0001f,
                          .lower = 0.000999f, .magnitude = true};
        return Attenuation(f, s_.texts.amax, end);
    }

    FieldMove Amin(std::optional<Outcome>& end) {
        DrawAminLevels(s_, band_);
        Help(std::string("Amin = minimum stopband attenuation (dB) [Amax < Amin ") + kLe + " 300]");
        FormPrint(15, 2, "-Amin=-");
        // Amin has to exceed the Amax already entered: with 0.5 there, 0.5 is refused and 0.6
        // accepted. fabs is needed because Amax may carry a minus sign.
        const SpecField f{.row = 15, .col = 9, .width = 5, .numeric = true, .upper = 300.001f,
                          .lower = std::fabs(TextValue(s_.texts.amax)), .magnitude = true};
        return Attenuation(f, s_.texts.amin, end);
    }

    // Shared by both attenuations and by Edge. The edited text is kept even on Esc, and Cancel
    // travels through end because the return value carries the move.
    FieldMove Attenuation(const SpecField& f, std::string& text, std::optional<Outcome>& end) {
        if (Shown()) {
            PrintSpecField(f, text);
            return FieldMove::None;
        }
        SpecFieldResult r = EditSpecField(s_, f, text);
        text = r.text;
        if (r.escape) end = Outcome::Cancel;
        return r.move;
    }

    FieldMove Edge(std::span<const EdgeField> edges, std::size_t i, std::optional<Outcome>& end) {
        const EdgeField& e = edges[i];
        Help(e.help);
        FormPrint(e.row, e.col, e.label);
        FormColour(s_, 15);
        WorldLine(e.markerX, e.markerY1, e.markerX, e.markerY2, kMarkerStyle);
        FormColour(s_, 14);
        // The neighbours in the table bound the value strictly. With a sampling frequency of 8,
        // FA1 at 1 and FP2 still empty, FP1 of a bandpass must lie between 1 and 4; once FP2 is 3,
        // it must stay below 3. The last edge is bounded by half the sampling frequency.
        const float lower = i == 0 ? 0.0f : TextValue(s_.texts.*edges[i - 1].text);
        float upper = s_.currentFs / 2;
        if (i + 1 < edges.size() && !(s_.texts.*edges[i + 1].text).empty())
            upper = TextValue(s_.texts.*edges[i + 1].text);
        const SpecField f{.row = e.row, .col = e.col + static_cast<int>(std::string_view(e.label).size()),
                          .width = 12, .numeric = true, .upper = upper, .lower = lower};
        return Attenuation(f, s_.texts.*e.text, end);
    }

    ArmintokState& s_;
    bool bandLocked_;
    // 0 until BandType has run; the later steps choose the level lines and the edge table by it.
    int16_t band_ = 0;
};

}  // namespace

std::string PreviewLine(int row, const OrderEstimate& e, bool limited) {
    // Indexed by the preview row. The codes are padded to five characters so that the equal signs
    // line up.
    static constexpr const char* kCodes[] = {"", "BUTTR", "CHEBY", "CHEB2", "ELLIP", "  PMR"};
    const char* mask = row == kRowFir ? " = ######" : " = ###.##";
    return std::string(kCodes[row]) + pc::UsingText(mask, {e.Nominal}) + (limited ? "+" : "");
}

// The numbers are stored before the estimates run, so the block has been given the new tolerance
// even when this returns false. The error flag is cleared first so that the test further down sees
// this evaluation alone.
bool ShowOrderPreview(ArmintokState& s) {
    s.evaluation.OrderErrorFlag = 0;
    const SpecExtension spec = SpecOfTexts(s.texts, ToleranceInBlock(s));
    StoreTolerance(s, spec);
    const int16_t band = BandTypeOfText(s.texts.bandType);
    EvaluateOrderEstimates(spec, band, s.estimates, s.evaluation, &s.limited);
    if (s.evaluation.OrderErrorFlag != 0) return false;
    FormColour(s, 15);
    FormPrint(9, 65, "Order/Length");
    for (int row = kRowButterworth; row <= kRowFir; ++row) {
        const std::string line = PreviewLine(row, s.estimates[row], s.limited[row]);
        FormPrint(9 + row, 64, line);
        FormClear(9 + row, 64 + static_cast<int>(line.size()), 79);
    }
    // These two types have two transition bands. The remark is wiped when the widths are equal, as
    // it may be left from an earlier preview.
    if (band == kBandBandpass || band == kBandBandstop) {
        if (s.evaluation.EqualTransitionWidths == 0) {
            FormPrint(4, 10, "Filter order/length values are for narrower transition band.");
        } else {
            FormClear(4, 10, 79);
        }
    }
    FormColour(s, 14);
    return true;
}

bool SpecificationForm(ArmintokState& s) {
    // Fixed for this call: restarts keep it, a redo calls the form anew.
    const bool bandLocked = SpecificationInBlock(s) != 0;
    // A pass starts with a fresh screen but the same texts. The preview stays off until the last
    // edge has been passed again.
    for (;;) {
        SetUpFormScreen(s);
        s.evaluation.OrderErrorFlag = 0;
        s.preview = false;
        switch (FormRun(s, bandLocked).Run()) {
            case Outcome::Done: return false;
            case Outcome::Cancel: return true;
            case Outcome::Restart: break;
        }
    }
}

}  // namespace velkor::armintok
