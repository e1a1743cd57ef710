/*
 * Converts the hand-over block between the form other programs exchange and the one edited here.
 * Band edges travel as fractions of the sampling frequency and are held in Hz in between, so the
 * start multiplies and the multiband exit divides.
 */
#include "fir_equiripple/yorvinta/handover_io.h"

#include "shell/program.h"
#include "suite/codes.h"

namespace velkor::yorvinta {

void StartYorvinta(YorvintaState& s) {
    StartSuiteProgram(kYorvinta, s.block);
    s.block.DesignTypeCode = kCodeEquiripple;
    SpecExtension& spec = s.block.spec;
    if (s.block.SpecBandType == 0) {
        for (std::size_t b = 1; b <= 7; ++b) {
            const bool odd = b % 2 == 1;
            s.bandLabel[b] = odd ? "PASS" : "STOP";
            spec.BandDesired[b] = odd ? 1.0f : 0.0f;
            spec.BandWeights[b] = 1;
        }
        return;
    }
    spec.BandTypeName = BandTypeName(s.block.LastBandType);
    for (std::size_t k = 1; k <= 14; ++k) spec.BandEdges[k] *= spec.SamplingFrequency;
    // Exactly 1 counts as PASS; every other desired value becomes STOP.
    for (std::size_t b = 1; b <= 7; ++b)
        s.bandLabel[b] = spec.BandDesired[b] == 1.0f ? "PASS" : "STOP";
}

void ChainToShell(YorvintaState& s) { ChainTo(kVelkor25, s.block); }

void ChainToSpecification(YorvintaState& s) {
    s.block.SpecBandType = static_cast<int16_t>(s.type < kBandMultiband ? s.type : 0);
    ChainTo(kArmintok, s.block);
}

void ChainToDesiredMagnitude(YorvintaState& s) {
    SpecExtension& spec = s.block.spec;
    // Only the edges in use are scaled, and only for the multiband type: at 8000 Hz, 1000 leaves
    // as 0.125.
    if (s.type == kBandMultiband)
        for (std::size_t k = 1; k <= static_cast<std::size_t>(2 * spec.BandCount); ++k)
            spec.BandEdges[k] /= spec.SamplingFrequency;
    s.block.SpecBandType = static_cast<int16_t>(s.type);
    ChainTo(kNibarlow, s.block);
}

}  // namespace velkor::yorvinta
