/*
 * Turns the design state into form rows, a filter data file and listing lines, without touching
 * the screen. EdgeRows is the common source of order: it ties labels to fields of KaiserEdges, and
 * BandFormRows, TakeFormValues and ListingHeadLines walk it in the same sequence. The data file
 * and the listing both take band figures from ComputeKaiserBandValues on s.table and s.deviation,
 * so EnterBandSpecs must have filled these before. The file and the sums also need the
 * coefficients in s.h.
 */
#include "fir_kaiser/lumbraze/design.h"

#include <algorithm>
#include <cmath>

#include "fir_kaiser/kaiser_bands.h"
#include "fir_kaiser/lumbraze/handover_io.h"
#include "lib/dialogs.h"
#include "lib/number_text.h"
#include "platform/number_format.h"
#include "platform/numbers.h"
#include "suite/codes.h"

namespace velkor::lumbraze {
namespace {

std::string Masked(float value) { return pc::UsingText(EngFormat(value), {value}); }

}  // namespace

// The flagged edges are the ones a given length determines: the upper edge for low-pass and
// high-pass, the two outer ones for band-pass and band-stop. The order must stay that of the form,
// since TakeFormValues assigns by position.
std::vector<EdgeRow> EdgeRows(int bandType) {
    using E = KaiserEdges;
    switch (bandType) {
        case kBandHighpass:
            return {{kEndOfStopband, &E::fa, false}, {kBeginningOfPassband, &E::fp, true}};
        case kBandBandpass:
            return {{kEndOfLowerStopband, &E::fa1, true},
                    {kBeginningOfPassband, &E::fp1, false},
                    {kEndOfPassband, &E::fp2, false},
                    {kBeginningOfUpperStopband, &E::fa2, true}};
        case kBandBandstop:
            return {{kEndOfLowerPassband, &E::fp1, true},
                    {kBeginningOfStopband, &E::fa1, false},
                    {kEndOfStopband, &E::fa2, false},
                    {kBeginningOfUpperPassband, &E::fp2, true}};
        default:
            return {{kEndOfPassband, &E::fp, false}, {kBeginningOfStopband, &E::fa, true}};
    }
}

FormRows BandFormRows(const LumbrazeState& s) {
    FormRows f;
    const bool specified = s.mode == "S";
    f.title = "PARAMETER SPECIFICATIONS FOR " + std::string(BandTypeName(s.bandType)) + " FILTER" +
              (specified ? ": LENGTH =" + pc::NumberText(static_cast<float>(s.N)) : "");
    for (const EdgeRow& r : EdgeRows(s.bandType)) {
        // A hidden edge loses its label but keeps its place in values, so a band-pass form has
        // five entries in either mode and positions do not shift.
        f.labels.push_back(specified && r.hiddenInModeS ? "" : r.label + " (Hz)");
        f.values.push_back(s.edges.*r.edge);
    }
    f.labels.push_back(std::string(kMinimumStopbandAttenuation) + " (dB)");
    f.values.push_back(s.As);
    return f;
}

void TakeFormValues(LumbrazeState& s, std::span<const float> values) {
    std::size_t i = 0;
    // Reads in the order BandFormRows wrote: for band-pass, values[0] to values[3] are edges and
    // values[4] is the attenuation. With a shorter span the remaining fields keep what they had.
    for (const EdgeRow& r : EdgeRows(s.bandType))
        if (i < values.size()) s.edges.*r.edge = values[i++];
    // An attenuation entered as -60 is stored as 60.
    if (i < values.size()) s.As = std::fabs(values[i]);
}

FilterDataFile KaiserDataFile(const LumbrazeState& s) {
    FilterDataFile f;
    f.kind = FilterKind::Fir;
    f.firSpec.method = "Kaiser Window Linear Phase";
    f.firSpec.typeName = std::string(BandTypeName(s.bandType));
    f.firSpec.length = s.N;
    f.firSpec.samplingFrequency = s.fs;
    const KaiserBandValues v = ComputeKaiserBandValues(s.table, s.deviation.delta);
    for (int b = 1; b <= s.table.nb; ++b) {
        // Bands count from 1 and use two edges apiece: band 2 runs from e[3] to e[4]. The file
        // keeps these as fractions of fs.
        const std::size_t i = static_cast<std::size_t>(b);
        f.firSpec.bands.push_back(FirBand{.number = static_cast<int16_t>(b),
                                          .low = s.table.e[2 * i - 1],
                                          .kind = s.table.d[i] == 1.0f ? "PASS" : "STOP",
                                          .high = s.table.e[2 * i],
                                          .loss = v.loss[i],
                                          .deviation = v.deviation[i],
                                          .weight = s.table.weight[i]});
    }
    f.design.wordlength = 24;
    // Half of the symmetric response, h(0) to h(M): a length of 31 gives M = 15 and 16 values.
    f.design.taps = s.h;
    return f;
}

std::vector<std::string> ListingHeadLines(const LumbrazeState& s, ListingDevice device,
                                          std::string_view date, std::string_view time) {
    std::vector<std::string> out;
    const std::string t = "KAISER WINDOW FIR " + std::string(BandTypeName(s.bandType)) +
                          " FILTER OF LENGTH" + pc::NumberText(static_cast<float>(s.N));
    // Centres the title in 78 columns: 50 characters give a lead of 14, and 51 give 13.5, which
    // rounds to the even 14. A title longer than 78 would make the lead negative, hence the max
    // before the cast to an unsigned size.
    const int lead =
        static_cast<int>(pc::RoundHalfEven((78.0 - static_cast<double>(t.size())) / 2));
    out.push_back(ListingLine(std::string(static_cast<std::size_t>(std::max(lead, 0)), ' ') + t)
                      .At(69, date)
                      .Text());
    out.push_back(ListingLine(MakeTitleLine(LatestDesignFile(s))).At(69, time).Text());
    out.push_back("");
    out.push_back(ListingLine().At(26, "Sampling frequency  (Hz)" + Masked(s.fs)).Text());
    out.push_back("");
    // Lists the edges a given length set as well, since hiddenInModeS matters to the form alone.
    for (const EdgeRow& r : EdgeRows(s.bandType))
        out.push_back(ListingLine().At(17, r.label + " (Hz)" + Masked(s.edges.*r.edge)).Text());
    out.push_back(ListingLine()
                      .At(17, std::string(kMaximumPassbandAttenuation) + " (dB)" +
                                  pc::PrintForm(s.deviation.Ap))
                      .Text());
    out.push_back(
        ListingLine()
            .At(17, std::string(kMinimumStopbandAttenuation) + " (dB)" + pc::PrintForm(s.As))
            .Text());
    out.push_back("");
    out.push_back(BandTableHeading1());
    out.push_back(BandTableHeading2());
    out.push_back("");
    const KaiserBandValues v = ComputeKaiserBandValues(s.table, s.deviation.delta);
    for (int b = 1; b <= s.table.nb; ++b) {
        const std::size_t i = static_cast<std::size_t>(b);
        // Back from fractions to Hz: with fs = 8000, an edge of 0.125 is shown as 1000.
        const BandTableRow row{.number = b,
                               .lowHz = s.table.e[2 * i - 1] * s.fs,
                               .highHz = s.table.e[2 * i] * s.fs,
                               .kind = s.table.d[i] == 0.0f ? "STOP" : "PASS",
                               .loss = v.loss[i],
                               .deviation = v.deviation[i],
                               .weight = s.table.weight[i]};
        out.push_back(BandTableLine(row, {.device = device, .markEveryPassBand = true}));
    }
    return out;
}

std::vector<std::string> ListingSumLines(const LumbrazeState& s) {
    const TapSums sums = SymmetricTapSums(s.h, true);
    return {ListingLine().At(18, "Filter response to d-c =" + pc::PrintForm(sums.dc)).Text(),
            ListingLine()
                .At(5, "Filter response to worst case input =" + pc::PrintForm(sums.worstCase))
                .Text()};
}

}  // namespace velkor::lumbraze
