/*
 * Turns a finished equiripple design into the figures, report lines and data file shown to the
 * user. ChooseDeviation settles which deviation to believe, and BandFigures spreads such a value
 * over the bands as deviations and losses in dB. ReportLines and EquirippleDataFile read the band
 * figures from the state rather than computing them, so these must be filled in first and match
 * the specification band for band.
 */
#include "fir_equiripple/juskelan/design.h"

#include <algorithm>
#include <cmath>

#include "fir_equiripple/desired_points.h"
#include "freq_response/log10_floor.h"

#include "lib/dialogs.h"
#include "lib/number_text.h"
#include "platform/number_format.h"
#include "platform/numbers.h"

namespace velkor::juskelan {

// Keeps the reported deviation when the run converged and the taps meet it within 1 percent;
// otherwise the measured error takes its place with a note. A reported 0.0100 stands against a
// measured 0.0100, but gives way to 0.0102, which exceeds 0.0101.
TrustedDeviation ChooseDeviation(const EquirippleExtension& e) {
    TrustedDeviation t{e.Deviation, ""};
    const bool converged = e.ExchangeOutcomeCode == kExchangeEndConverged;
    const bool missed = e.MeasuredError > e.Deviation * 1.01;
    // Without a recorded outcome or a positive measured error there is nothing to judge by, so the
    // reported value stands without a note.
    if (e.ExchangeOutcomeCode == kExchangeEndNone || e.MeasuredError <= 0) return t;
    if (converged && !missed) return t;
    t.value = e.MeasuredError;
    t.note = converged ? "*** NOTE *** The taps miss the reported deviation"
                       : "*** NOTE *** " + e.ExchangeReason;
    t.note += "; figures from the taps' error.";
    // The note for a converged run is exactly 80 characters long. An exchange reason of more than
    // 36 characters costs the end of the closing phrase.
    if (t.note.size() > 80) t.note.resize(80);
    return t;
}

// Works in two passes because the losses depend on the passband peak, and a highpass or bandpass
// lists a stopband before its passband.
std::vector<BandFigure> BandFigures(const SpecExtension& spec, double deviation) {
    std::vector<BandFigure> out;
    float s = 1;
    for (int b = 1; b <= std::min<int>(spec.BandCount, kMaxBands); ++b) {
        BandFigure f;
        f.label = spec.BandDesired[b] == 1.0f ? "PASS" : "STOP";
        // The weighted error is equal across the bands, so a band's own deviation is that error
        // over its weight: 0.02 with weights 1 and 10 gives 0.02 and 0.002.
        f.deviation = static_cast<float>(deviation / static_cast<double>(spec.BandWeights[b]));
        // The largest passband gain, 1 plus the deviation; with two passbands the later one sets
        // it.
        if (f.label == "PASS") s = 1 + f.deviation;
        out.push_back(f);
    }
    // Multiband losses are taken relative to a gain of 1, whatever the passbands do.
    if (spec.BandTypeName == "MULTIBAND") s = 1;
    for (BandFigure& f : out) {
        // Losses are relative to the passband peak. With deviations 0.02 and 0.002 the peak is
        // 1.02: the stopband gives 0.002 / 1.02, about 54.2 dB, and the passband 0.98 / 1.02,
        // about 0.35 dB. The absolute value keeps the ratio from going negative when a deviation
        // exceeds 1.
        const float ratio = f.label == "STOP" ? f.deviation / s : std::fabs(1 - f.deviation) / s;
        // A ratio of 0 (a zero deviation) has no logarithm: the floor of
        // the suite's logarithm gives it 600 dB.
        f.loss = -20.0f * Log10Floor(ratio);
    }
    return out;
}

// The factor that brings the passband peak down to 1, for example 1 / 1.02 for a deviation of
// 0.02. It takes the first passband, which is band 1 or 2 depending on the type. Multiband
// designs, unknown type names and a list too short for that band give 1, which changes nothing.
float CoefficientScale(const SpecExtension& spec, const std::vector<BandFigure>& bands) {
    const std::string& t = spec.BandTypeName;
    std::size_t p = 0;
    if (t == "LOWPASS" || t == "BANDSTOP") p = 1;
    else if (t == "HIGHPASS" || t == "BANDPASS") p = 2;
    if (p == 0 || p > bands.size()) return 1.0f;
    return 1.0f / (1.0f + bands[p - 1].deviation);
}

namespace {

struct EdgeLine {
    const char* label;
    // A pointer to member, so that one loop can print whichever edges the type uses.
    float SpecExtension::*edge;
    int column;
};

// Lists the edges in ascending frequency; a multiband design gets none, as its edges appear only
// in the band table.
std::vector<EdgeLine> EdgeLines(const std::string& t) {
    if (t == "LOWPASS")
        return {{"End of passband", &SpecExtension::FP, 30},
                {"Beginning of stopband", &SpecExtension::FA, 24}};
    if (t == "HIGHPASS")
        return {{"End of stopband", &SpecExtension::FA, 30},
                {"Beginning of passband", &SpecExtension::FP, 24}};
    if (t == "BANDPASS")
        return {{"End of lower stopband", &SpecExtension::FA1, 24},
                {"Beginning of passband", &SpecExtension::FP1, 24},
                {"End of passband", &SpecExtension::FP2, 30},
                {"Beginning of upper stopband", &SpecExtension::FA2, 18}};
    if (t == "BANDSTOP")
        return {{"End of lower passband", &SpecExtension::FP1, 24},
                {"Beginning of stopband", &SpecExtension::FA1, 24},
                {"End of stopband", &SpecExtension::FA2, 30},
                {"Beginning of upper passband", &SpecExtension::FP2, 18}};
    return {};
}

}  // namespace

std::vector<ReportLine> ReportLines(const JuskelanState& s, ListingDevice device,
                                    const std::string& date, const std::string& time,
                                    bool withNote) {
    const SpecExtension& spec = s.block.spec;
    std::vector<ReportLine> out;
    const std::string title = "EQUIRIPPLE FIR " + spec.BandTypeName + " FILTER OF LENGTH" +
                              pc::NumberText(static_cast<float>(spec.FirLength));
    // Centres the title in 78 columns: 45 characters leave 33, and half of that, 16.5, rounds to
    // 16. A longer title gives a negative lead, which must become 0 before the cast to an unsigned
    // size.
    const int lead = static_cast<int>(pc::RoundHalfEven((78.0 - static_cast<double>(title.size())) / 2));
    out.push_back({ListingLine(std::string(static_cast<std::size_t>(std::max(lead, 0)), ' ') + title)
                       .At(69, date)
                       .Text()});
    out.push_back({ListingLine(MakeTitleLine(s.block.LatestDesignFile)).At(69, time).Text()});
    out.push_back({""});
    out.push_back({ListingLine()
                       .At(26, "Sampling frequency  (Hz) " + NumberToText(spec.SamplingFrequency, 1))
                       .Text()});
    out.push_back({""});
    for (const EdgeLine& e : EdgeLines(spec.BandTypeName))
        out.push_back({ListingLine()
                           .At(e.column, std::string(e.label) + " (Hz) " +
                                             pc::NumberText(spec.*e.edge))
                           .Text()});
    if (spec.BandTypeName != "MULTIBAND") {
        out.push_back({ListingLine()
                           .At(17, "Maximum passband attenuation (specified) (dB) " +
                                       pc::NumberText(spec.Amax))
                           .Text()});
        out.push_back({ListingLine()
                           .At(17, "Minimum stopband attenuation (specified) (dB) " +
                                       pc::NumberText(spec.Amin))
                           .Text()});
    }
    out.push_back({""});
    out.push_back({BandTableHeading1()});
    out.push_back({BandTableHeading2()});
    out.push_back({""});
    const bool multiband = spec.BandTypeName == "MULTIBAND";
    for (std::size_t i = 0; i < s.bands.size(); ++i) {
        const int b = static_cast<int>(i) + 1;
        // The table holds fractions of the sampling frequency, so the edges are multiplied back to
        // Hz for the listing.
        BandTableRow row{b,
                         spec.BandEdges[2 * b - 1] * spec.SamplingFrequency,
                         spec.BandEdges[2 * b] * spec.SamplingFrequency,
                         s.bands[i].label,
                         s.bands[i].loss,
                         s.bands[i].deviation,
                         spec.BandWeights[b]};
        // Band rows carry their band number beside the text; the other lines leave it at its
        // default.
        out.push_back({BandTableLine(row, {.device = device,
                                           .markEveryPassBand = false,
                                           .multiband = multiband}),
                       b});
    }
    if (s.block.ZohCompensated != 0) {
        out.push_back({""});
        out.push_back({ListingLine().At(21, "Zero-order-hold distortion compensated").Text()});
    }
    if (withNote && !s.note.empty()) {
        out.push_back({""});
        out.push_back({s.note});
    }
    return out;
}

// Takes the taps as given and applies no scale here. A null dmr leaves that block of the file as
// constructed.
FilterDataFile EquirippleDataFile(const JuskelanState& s, const std::vector<float>& taps,
                                  const DmrBlock* dmr) {
    const SpecExtension& spec = s.block.spec;
    FilterDataFile f;
    f.kind = FilterKind::Fir;
    f.firSpec.method = "Equiripple Linear Phase";
    f.firSpec.typeName = spec.BandTypeName;
    f.firSpec.length = spec.FirLength;
    f.firSpec.samplingFrequency = spec.SamplingFrequency;
    for (std::size_t i = 0; i < s.bands.size(); ++i) {
        const int b = static_cast<int>(i) + 1;
        // Unlike the listing, the data file receives the edges as fractions of the sampling
        // frequency.
        f.firSpec.bands.push_back({static_cast<int16_t>(b), spec.BandEdges[2 * b - 1],
                                   s.bands[i].label, spec.BandEdges[2 * b], s.bands[i].loss,
                                   s.bands[i].deviation, spec.BandWeights[b]});
    }
    f.design.wordlength = 24;
    f.design.taps = taps;
    f.design.equirippleHeader = true;
    if (dmr) f.dmr = *dmr;
    f.zohCompensated = s.block.ZohCompensated != 0;
    return f;
}

}  // namespace velkor::juskelan
