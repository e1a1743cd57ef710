/*
 * Turns the text of a stored IIR or FIR data file into a specification for the form, or into the
 * reason it cannot be used. The loader passes the text to the reader, which finds the file's kind,
 * writes its fields over the block's current ones, pulls the attenuations into range and checks
 * the edges last. FIR edges are fractions of the sampling frequency and become Hz on the way. An
 * FIR type outside the four simple ones leaves early with its band table.
 */
#include "iir_spec/armintok/stored_spec.h"

#include <cmath>

#include "iir_spec/spec_check.h"
#include "suite/codes.h"
#include "shell/datafiles.h"
#include "shell/text_util.h"

namespace velkor::armintok {
namespace {

constexpr std::size_t kMessageWidth = 78;

// 1..4 for the four simple band types' names, 0 for any other.
int16_t BandTypeOfName(std::string_view name) {
    for (int16_t band = kBandLowpass; band <= kBandBandstop; ++band)
        if (name == BandTypeName(band)) return band;
    return 0;
}

StoredResult Refused(std::string message) {
    StoredResult r;
    r.outcome = StoredOutcome::Refused;
    r.message = std::move(message);
    return r;
}

}  // namespace

std::string RefusalText(std::string_view fileName, std::string_view reason) {
    std::string text = NamePart(std::string(fileName)) + ": " + std::string(reason);
    // kReturning is 35 characters long, so 43 of the 78 remain for name and reason; only that part
    // is cut and the closing text stays whole.
    const std::size_t room = kMessageWidth - std::string_view(kReturning).size();
    if (text.size() > room) text.resize(room);
    return text + kReturning;
}

StoredResult ReadStoredSpec(std::string_view fileName, std::string_view text,
                            const SpecExtension& current) {
    FilterKind kind;
    if (Status st = ReadFilterKind(text, kind); !st.ok) {
        // The reader's exact wording selects this branch: if that text changes, an empty file is
        // reported as not being a data file.
        if (st.message == "File is empty") return Refused(std::string("File is empty") + kReturning);
        std::string name = NamePart(std::string(fileName));
        return Refused(name + " is not an IIR or FIR data file" + kReturning);
    }
    FilterDataFile file;
    if (Status st = ReadFilterSpecification(text, file); !st.ok)
        return Refused(RefusalText(fileName, st.message));

    StoredResult r;
    StoredSpec& out = r.stored;
    SpecExtension& s = out.spec;
    // Fields the file does not give keep the block's values, such as FP2 and FA2 for an FIR
    // lowpass.
    s = current;
    if (file.kind == FilterKind::Iir) {
        const IirSpecBlock& f = file.iirSpec;
        out.iir = true;
        s.BandTypeName = f.typeName;
        out.filterOrder = f.order;
        s.SamplingFrequency = f.samplingFrequency;
        s.FP1 = f.passLow;
        s.FP2 = f.passHigh;
        s.FA1 = f.stopLow;
        s.FA2 = f.stopHigh;
        s.Amax = f.passRipple;
        s.Amin = f.stopLoss;
    } else {
        const FirSpecBlock& f = file.firSpec;
        const int16_t band = BandTypeOfName(f.typeName);
        // Other types need two bands as well, multiband included, because the losses of the first
        // two are read below before the type is looked at.
        const std::size_t needed = band == kBandBandpass || band == kBandBandstop ? 3 : 2;
        if (f.bands.size() > static_cast<std::size_t>(kMaxStoredBands))
            return Refused(RefusalText(fileName, "more than 7 bands"));
        if (f.bands.size() < needed)
            return Refused(RefusalText(fileName, "too few bands for its type"));
        s.BandTypeName = f.typeName;
        s.FirLength = f.length;
        s.SamplingFrequency = f.samplingFrequency;
        s.BandCount = static_cast<int16_t>(f.bands.size());
        // The tables are filled from entry 1: band b has its edges at 2b - 1 and 2b, so band 2
        // fills entries 3 and 4.
        for (std::size_t b = 1; b <= f.bands.size(); ++b) {
            const FirBand& line = f.bands[b - 1];
            s.BandEdges[2 * b - 1] = line.low;
            s.BandEdges[2 * b] = line.high;
            s.BandWeights[b] = line.weight;
            s.BandDesired[b] = line.kind == "PASS" ? 1.0f : 0.0f;
        }
        const float fs = s.SamplingFrequency;
        const float att1 = f.bands[0].loss, att2 = f.bands[1].loss;
        // A stored edge of 0.25 at a sampling frequency of 8000 gives 2000 Hz.
        const auto edge = [&s, fs](int i) { return fs * s.BandEdges[static_cast<std::size_t>(i)]; };
        // Entry 2 is the end of the first band and entry 3 the start of the second, so the pair
        // encloses the first transition; 4 and 5 enclose the next one.
        switch (band) {
            case kBandLowpass:
                s.FP1 = edge(2), s.FA1 = edge(3), s.Amax = att1, s.Amin = att2;
                break;
            case kBandHighpass:
                s.FA1 = edge(2), s.FP1 = edge(3), s.Amin = att1, s.Amax = att2;
                break;
            case kBandBandpass:
                s.FA1 = edge(2), s.FP1 = edge(3), s.FP2 = edge(4), s.FA2 = edge(5);
                // The third band's loss is not used: the first stopband alone sets Amin, as the
                // first passband alone sets Amax for bandstop.
                s.Amin = att1, s.Amax = att2;
                break;
            case kBandBandstop:
                s.FP1 = edge(2), s.FA1 = edge(3), s.FA2 = edge(4), s.FP2 = edge(5);
                s.Amax = att1, s.Amin = att2;
                break;
            default:
                out.specBandType = kBandMultiband;
                r.outcome = StoredOutcome::Multiband;
                return r;
        }
    }

    // The limits are applied before the two are compared: Amax 60 with Amin 55 becomes 50 with 55
    // and is accepted, where the raw values would end in AminError.
    if (s.Amax < 0.001f) {
        out.corrections.push_back("Amax is too small...setting to minimum allowed value of 0.001 dB");
        s.Amax = 0.001f;
    } else if (s.Amax > 50.0f) {
        out.corrections.push_back("Amax is too large...setting to maximum allowed value of 50 dB");
        s.Amax = 50.0f;
    }
    if (s.Amin > 300.0f) {
        out.corrections.push_back("Amin is too large...setting to maximum allowed value of 300 dB");
        s.Amin = 300.0f;
    }
    if (s.Amin < s.Amax) {
        r.outcome = StoredOutcome::AminError;
        r.message = "Error: Amin is less than Amax...";
        return r;
    }
    // Amin equal to Amax gives no order: refused like a smaller one.
    if (s.Amin == s.Amax) {
        r.outcome = StoredOutcome::AminError;
        r.message = "Error: Amin equals Amax...";
        return r;
    }
    const int16_t band = BandTypeOfName(s.BandTypeName);
    // The form checks what it edits; a stored specification is checked as
    // the form would have, so the estimates never meet edges out of order.
    SpecExtension check = s;
    // Set in the copy only: the lowpass and highpass estimates read FA and FP, while the returned
    // specification keeps the block's values there.
    check.FA = s.FA1;
    check.FP = s.FP1;
    if (CheckToleranceSpec(check, band) != nullptr) {
        const bool fsUsable = std::isfinite(s.SamplingFrequency) && s.SamplingFrequency > 0;
        return Refused(RefusalText(fileName, fsUsable ? "band edges out of order" : "no usable sampling frequency"));
    }
    out.specBandType = band;
    r.outcome = StoredOutcome::Use;
    return r;
}

StoredResult LoadStoredSpec(std::string_view fileName, const SpecExtension& current) {
    std::string text;
    if (Status st = LoadDataFile(fileName, text); !st.ok) {
        // The loader's message is "NAME: error text".
        const std::size_t cut = st.message.rfind(": ");
        // RefusalText puts the name in front itself, so the loader's is dropped; the 2 skips the
        // colon and the blank.
        return Refused(RefusalText(fileName, cut == std::string::npos ? st.message : st.message.substr(cut + 2)));
    }
    return ReadStoredSpec(fileName, text, current);
}

}  // namespace velkor::armintok
