/*
 * Moves a design between the filter data file and the quantizer. On the way in, the text is
 * classified, parsed and turned into a QuantizerDesign, with each failure mapped to an outcome
 * that StartFailureLines words for the screen. On the way out, the quantized values become a
 * coefficient block that is formatted and appended to the same kind of file.
 */
#include "quantize/kestavin/design_file.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/runtime_file.h"
#include "shell/doshelpers.h"

namespace velkor::kestavin {

DesignReading ReadQuantizerDesign(std::string_view text, QuantizerDesign& out) {
    // Empty text is tested before the kind is read, so that it gets its own outcome instead of
    // NotFilterFile.
    if (text.empty()) return {DesignOutcome::Empty, "", 0};
    FilterKind kind;
    if (!ReadFilterKind(text, kind).ok) return {DesignOutcome::NotFilterFile, "", 0};
    FilterDataFile f;
    if (Status s = ReadFilterDesign(text, f); !s.ok)
        return {DesignOutcome::Refused, s.message, 0};

    DesignReading r;
    // The design is built in a local and moved to out as the last step, so an early return leaves
    // the caller's design untouched.
    QuantizerDesign d;
    if (kind == FilterKind::Iir) {
        const IirSpecBlock& spec = f.iirSpec;
        d.Kind = "IIR";
        d.TypeName = spec.typeName;
        d.OddLength = spec.order % 2 != 0;
        // Integer division leaves the odd pole to the first-order section: order 5 gives 2
        // biquads, HasFirstOrder true and 3 sections in total.
        d.BiquadCount = static_cast<int16_t>(spec.order / 2);
        d.HasFirstOrder = d.OddLength;
        d.TotalSections = static_cast<int16_t>(d.BiquadCount + (d.HasFirstOrder ? 1 : 0));
        d.Fs = spec.samplingFrequency;
        d.FP1 = spec.passLow, d.FP2 = spec.passHigh;
        d.FA1 = spec.stopLow, d.FA2 = spec.stopHigh;
        d.Amax = spec.passRipple, d.Amin = spec.stopLoss;
        d.DesignSections = f.design.sections;
        r.filterOrder = spec.order;
    } else {
        const FirSpecBlock& spec = f.firSpec;
        d.Kind = "FIR";
        d.TypeName = spec.typeName;
        d.Length = spec.length;
        d.OddLength = spec.length % 2 != 0;
        d.HalfLength = static_cast<int16_t>(HalfLength(spec.length));
        d.Fs = spec.samplingFrequency;
        d.FirBandCount = static_cast<int16_t>(spec.bands.size());
        AppendBandColumns(spec.bands, d);
        d.DesignTaps = f.design.taps;
    }
    d.BandIndex = BandIndexOf(d.TypeName);
    if (d.Kind == "FIR") SetFirSpecificationFromBands(d);
    // Quantized values start as copies, which keeps the design values available as the source for
    // another wordlength.
    d.QuantizedSections = d.DesignSections;
    d.QuantizedTaps = d.DesignTaps;
    out = std::move(d);
    return r;
}

DesignReading LoadQuantizerDesign(std::string_view dosName, QuantizerDesign& d) {
    std::string text;
    const int e = pc::ReadWholeFile(dosName, text);
    // These three codes count as a missing file; another nonzero code is Refused and carries its
    // error text as the reason.
    if (e == pc::kErrFileNotFound || e == pc::kErrPathNotFound || e == pc::kErrBadFileName)
        return {DesignOutcome::Missing, "", 0};
    if (e != 0) return {DesignOutcome::Refused, ErrorText(e), 0};
    return ReadQuantizerDesign(text, d);
}

std::vector<std::string> StartFailureLines(const DesignReading& r, std::string_view dataFileName) {
    const std::string name(dataFileName);
    switch (r.outcome) {
        case DesignOutcome::Missing:
            return {"  File not found...returning to VELKOR command level"};
        case DesignOutcome::Empty:
            return {"  File is empty...returning to VELKOR command level"};
        case DesignOutcome::NotFilterFile:
            return {"", name + " is not an IIR or FIR filter data file",
                    "...returning to VELKOR command level..."};
        case DesignOutcome::Refused:
            return {"", name + " cannot be read: " + r.reason,
                    "...returning to VELKOR command level..."};
        case DesignOutcome::Loaded:
            break;
    }
    return {};
}

CoefficientBlock QuantizedBlock(const QuantizerDesign& d) {
    CoefficientBlock block;
    block.wordlength = d.Wordlength;
    if (d.Kind == "IIR") {
        for (std::size_t i = 0; i < d.QuantizedSections.size(); ++i) {
            // The section is copied before it is numbered, so the design keeps its own numbers
            // while the block counts from 1.
            Section q = d.QuantizedSections[i];
            q.number = static_cast<int16_t>(i + 1);
            block.sections.push_back(q);
        }
    } else {
        block.taps = d.QuantizedTaps;
    }
    return block;
}

Status StoreQuantizedBlock(const QuantizerDesign& d, std::string_view dosName) {
    std::string text;
    const FilterKind kind = d.Kind == "IIR" ? FilterKind::Iir : FilterKind::Fir;
    // Formatting comes first, so a block that cannot be formatted returns its status before the
    // file is touched.
    if (Status s = FormatCoefficientBlock(kind, QuantizedBlock(d), text); !s.ok) return s;
    // The block belongs behind the design it was made from: a file that has
    // gone since the start is not made anew with the block alone.
    std::string present;
    if (Status s = LoadDataFile(dosName, present); !s.ok) return s;
    return AppendToDataFile(dosName, text);
}

}  // namespace velkor::kestavin
