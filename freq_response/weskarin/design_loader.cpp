/*
 * Turns a filter data file into the design record that the response program works on. LoadDesign
 * reads the text, finds the filter kind, parses the file and hands it to MapDesign, which fills a
 * fresh record through MapIir or MapFir. Each stage has its own fault result, and the caller's
 * design and extras are written only when all of them succeed. Working coefficients start out
 * equal to the design coefficients.
 */
#include "freq_response/weskarin/design_loader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "freq_response/band_specification.h"
#include "platform/runtime_file.h"
#include "suite/codes.h"

namespace velkor::weskarin {
namespace {

void MapIir(const FilterDataFile& f, LoadedDesign& d, DesignExtras& x) {
    const IirSpecBlock& s = f.iirSpec;
    d.Kind = "IIR";
    d.TypeName = s.typeName;
    d.Fs = s.samplingFrequency;
    d.FP1 = s.passLow;
    d.FP2 = s.passHigh;
    d.FA1 = s.stopLow;
    d.FA2 = s.stopHigh;
    d.Amax = s.passRipple;
    d.Amin = s.stopLoss;
    // Order 5 gives 2 biquads and 1 first-order section, so SectionCount is 3.
    d.BiquadCount = static_cast<int16_t>(s.order / 2);
    d.FirstOrderCount = static_cast<int16_t>(s.order % 2);
    d.SectionCount = static_cast<int16_t>(d.BiquadCount + d.FirstOrderCount);
    d.DesignSections = f.design.sections;
    d.WorkSections = d.DesignSections;
    x.filterOrder = s.order;
    x.zohCompensated = 0;
}

// The band type's number for the shared band-table rule (0 for MULTIBAND).
int BandTypeNumber(const std::string& typeName) {
    // Searches the shared type names, so the numbering stays the one that
    // velkor::SpecificationFromBands expects.
    for (int t = kBandLowpass; t <= kBandBandstop; ++t)
        if (typeName == BandTypeName(t)) return t;
    return 0;
}

void SpecificationFromBands(LoadedDesign& d) {
    const BandSpecification b = velkor::SpecificationFromBands(BandTypeNumber(d.TypeName), d.Fs,
                                                               d.BandLow, d.BandHigh, d.BandLoss);
    d.FP1 = b.FP1, d.FP2 = b.FP2, d.FA1 = b.FA1, d.FA2 = b.FA2, d.Amax = b.Amax, d.Amin = b.Amin;
    // The four standard types are finished here; what follows sets Amin for the remaining ones
    // only.
    if (BandTypeNumber(d.TypeName) != 0) return;
    if (d.DmrPresent) {
        d.Amin = 100.0f;
        return;
    }
    // Otherwise the largest loss of the stopbands (0 when there is none).
    float largest = 0.0f;
    // Lets the first stopband set the value whatever its loss, even one below the starting 0.
    bool any = false;
    for (std::size_t i = 0; i < d.BandKind.size(); ++i) {
        if (d.BandKind[i] != "STOP") continue;
        if (!any || d.BandLoss[i] > largest) largest = d.BandLoss[i];
        any = true;
    }
    d.Amin = largest;
}

void MapDmr(const DmrBlock& dmr, LoadedDesign& d) {
    std::size_t largest = 0;
    for (const auto& band : dmr.bands) largest = std::max(largest, band.size());
    // Without a single point DmrPresent stays false, and the indexing of point 1 below can rely on
    // largest being at least 1.
    if (largest == 0) return;
    d.DmrPresent = kTrue;
    d.DmrLabel = dmr.label;
    // One extra row, because bands count from 1 here and row 0 stays zero.
    const std::size_t bands = static_cast<std::size_t>(d.FirBandCount) + 1;
    d.DmrCount.assign(bands, 0.0f);
    d.DmrFreq.assign(bands, std::vector<float>(largest + 1, 0.0f));
    d.DmrMag = d.DmrFreq;
    d.DmrDb = d.DmrFreq;
    // Stops at the shorter of the band table and the file's point lists. Bands without points keep
    // a count of 0.
    for (std::size_t b = 1; b < bands && b - 1 < dmr.bands.size(); ++b) {
        const auto& points = dmr.bands[b - 1];
        d.DmrCount[b] = static_cast<float>(points.size());
        for (std::size_t j = 1; j <= points.size(); ++j) {
            // The file holds fractions of the sampling frequency: 0.25 at Fs = 8000 becomes 2000
            // Hz.
            d.DmrFreq[b][j] = d.Fs * points[j - 1].frequency;
            d.DmrDb[b][j] = points[j - 1].db;
            // -20 dB becomes 0.1.
            d.DmrMag[b][j] = std::pow(10.0f, points[j - 1].db / 20.0f);
        }
    }
    for (std::size_t b = 0; b < bands; ++b) {
        d.DmrFreq[b][0] = d.DmrFreq[b][1];
        d.DmrMag[b][0] = d.DmrMag[b][1];
        d.DmrDb[b][0] = d.DmrDb[b][1];
    }
}

void MapFir(const FilterDataFile& f, LoadedDesign& d, DesignExtras& x) {
    const FirSpecBlock& s = f.firSpec;
    d.Kind = "FIR";
    d.TypeName = s.typeName;
    d.Kaiser = s.method.find("Kaiser") != std::string::npos ? kTrue : kFalse;
    d.Length = s.length;
    d.OddLength = s.length % 2 != 0 ? kTrue : kFalse;
    d.HalfLength = static_cast<int16_t>(HalfLength(s.length));
    d.Fs = s.samplingFrequency;
    d.FirBandCount = static_cast<int16_t>(s.bands.size());
    AppendBandColumns(s.bands, d);
    d.DesignTaps = f.design.taps;
    d.WorkTaps = d.DesignTaps;
    // MapDmr needs Fs and FirBandCount, so it runs after both are set.
    if (f.dmr) MapDmr(*f.dmr, d);
    x.zohCompensated = f.zohCompensated ? kTrue : kFalse;
    // Has to follow the band columns and MapDmr, since it reads the band losses and DmrPresent.
    SpecificationFromBands(d);
    // Comes last because the call above overwrites Amin. A loss of 40 dB becomes 46.
    if (d.Kaiser) d.Amin = d.Amin * 1.15f;
}

}  // namespace

LoadResult MapDesign(const FilterDataFile& file, LoadedDesign& out, DesignExtras& extras) {
    const float fs = file.kind == FilterKind::Iir ? file.iirSpec.samplingFrequency
                                                  : file.firSpec.samplingFrequency;
    // Written as a negation so that NaN is refused too; RadianFactor later divides by this value.
    if (!(fs > 0.0f) || !std::isfinite(fs))
        return {LoadFault::Refused, "the sampling frequency is not above 0"};
    // Filled locally and moved out at the end, so no half-mapped design is seen by the caller.
    LoadedDesign d;
    DesignExtras x;
    if (file.kind == FilterKind::Iir)
        MapIir(file, d, x);
    else
        MapFir(file, d, x);
    d.RadianFactor = 2.0 * std::numbers::pi / static_cast<double>(d.Fs);
    out = std::move(d);
    extras = x;
    return {};
}

LoadResult LoadDesign(std::string_view dosName, LoadedDesign& d, DesignExtras& extras) {
    std::string text;
    if (const Status st = LoadDataFile(dosName, text); !st.ok) {
        // The shell hands over existing names only; a file gone since is
        // "not found", any other failure is reported as the system gives it.
        std::string probe;
        // The first read reports only a message, so the file is read again for the error code that
        // tells a missing file from other failures.
        if (pc::ReadWholeFile(dosName, probe) == pc::kErrFileNotFound)
            return {LoadFault::NotFound, ""};
        return {LoadFault::Refused, st.message};
    }
    if (text.empty()) return {LoadFault::Empty, ""};
    FilterKind kind;
    if (const Status st = ReadFilterKind(text, kind); !st.ok)
        return {st.message == "File is empty" ? LoadFault::Empty : LoadFault::NotFilterFile, ""};
    FilterDataFile file;
    if (const Status st = ReadFilterDataFile(text, file); !st.ok)
        return {LoadFault::Refused, st.message};
    return MapDesign(file, d, extras);
}

}  // namespace velkor::weskarin
