/*
 * Carries data between the hand-over block and this program's own state, and passes control on to
 * the next program. TakeOverPrototype comes first: it validates the block, builds the section
 * cascade and copies the specification into the facts. RecordStoredFile then has to run after a
 * file is written, because the exits to the frequency response and the quantizer pass on the
 * latest design file as the data file. Each exit hands the whole block to ChainTo.
 */
#include "iir_realize/holvanik/handover_io.h"

#include <cmath>

#include "iir_realize/prototype_to_sections.h"
#include "lib/dialogs.h"
#include "platform/screen.h"
#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::holvanik {
namespace {


bool AllFinite(const SectionCascade& c) {
    for (const auto* v : {&c.A, &c.D, &c.E, &c.B, &c.C})
        for (float x : *v)
            if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace

const char* ApproximationName(int approximationIndex) {
    static const char* const kNames[] = {"BUTTERWORTH", "CHEBYSHEV 1", "CHEBYSHEV 2", " ELLIPTIC"};
    return approximationIndex >= 1 && approximationIndex <= 4 ? kNames[approximationIndex - 1] : "";
}

Status TakeOverPrototype(HolvanikState& s) {
    HandOver& b = s.block;
    const int index = b.proto.ApproximationIndex;
    if (index < 1 || index > kIirApproximationCount || b.DesignTypeCode != DesignCode(index))
        return {false, "The approximation index does not agree with the design code."};
    // Works on local copies, so that a failure in any later check leaves both the block and the
    // state as they were.
    PrototypeExtension proto = b.proto;
    SectionCascade cascade;
    if (Status st = PrototypeToSections(proto, b.DesignTypeCode, cascade); !st.ok) return st;
    // Every reader of the stored file derives its section count from the order.
    const int order = 2 * cascade.BiquadCount + (cascade.HasFirstOrder ? 1 : 0);
    // Each biquad counts two and a first-order section one: three biquads with a first-order
    // section must match a FilterOrder of 7.
    if (b.FilterOrder != order)
        return {false, "The filter order " + std::to_string(b.FilterOrder) +
                           " does not match the prototype's " + std::to_string(order) + "."};
    if (!AllFinite(cascade)) return {false, "The prototype gives a coefficient that is not finite."};
    b.proto = proto;
    b.spec.BandTypeName = BandTypeNameOf(b.proto.IirBandType);
    s.cascade = std::move(cascade);
    // From here on the facts are a separate copy, so a later change to the block's edges has to be
    // made in both places, as RecordStoredFile does.
    DesignFacts& f = s.facts;
    f.designTypeCode = b.DesignTypeCode;
    f.filterOrder = b.FilterOrder;
    f.approximationIndex = index;
    f.bandType = b.proto.IirBandType;
    f.samplingFrequency = b.spec.SamplingFrequency;
    f.fp = b.spec.FP;
    f.fa = b.spec.FA;
    f.fp1 = b.spec.FP1;
    f.fp2 = b.spec.FP2;
    f.fa1 = b.spec.FA1;
    f.fa2 = b.spec.FA2;
    f.amax = b.spec.Amax;
    f.amin = b.spec.Amin;
    f.dataPath = b.DataPath;
    f.printerType = b.PrinterType;
    s.latestDesignFile = b.LatestDesignFile;
    return {};
}

void RefuseBlock(HolvanikState& s, const std::string& reason) {
    pc::ViewPrintAll();
    pc::Color(15, 1);
    pc::Cls();
    // Cutting the reason at 76 characters keeps the message within 78, its two blanks included.
    MessageBox(" " + reason.substr(0, 76) + " ", s.save,
               {.row = 12, .form = MessageBoxForm::ShiftedLeft});
    ChainTo(kVelkor25, s.block);
}

void RecordStoredFile(HolvanikState& s, const std::string& fileName) {
    HandOver& b = s.block;
    // Lowpass and highpass have a single edge pair in FP and FA, which is copied across; bandpass
    // and bandstop already hold their own values in FP1 and FA1, and copying would overwrite them.
    if (s.facts.bandType <= 2) {
        b.spec.FA1 = b.spec.FA;
        b.spec.FP1 = b.spec.FP;
        s.facts.fa1 = s.facts.fa;
        s.facts.fp1 = s.facts.fp;
    }
    b.LatestDesignFile = fileName;
    s.latestDesignFile = fileName;
}

void ChainToFrequencyResponse(HolvanikState& s) {
    s.block.DataFileName = s.block.LatestDesignFile;
    ChainTo(kWeskarin, s.block);
}

void ChainToQuantizer(HolvanikState& s) {
    s.block.DataFileName = s.block.LatestDesignFile;
    ChainTo(kKestavin, s.block);
}

void ChainToPrototypeDesign(HolvanikState& s) {
    // The channel is closed first because ChainTo does not come back.
    pc::CloseFile(s.channel);
    ChainTo(kPravok, s.block);
}

void ChainToShell(HolvanikState& s) { ChainTo(kVelkor25, s.block); }

}  // namespace velkor::holvanik
