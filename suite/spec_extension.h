// Owned by the IIR specification subsystem (iir_spec).
//
// The specification extension of the hand-over block: one tolerance
// specification (band edges in Hz, attenuations, sampling frequency) and the
// band table of an equiripple FIR design. It follows the core of the block.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velkor {

struct SpecExtension {
    float FA = 0;   // stopband edge, lowpass / highpass (Hz)
    float FP = 0;   // passband edge, lowpass / highpass (Hz)
    float FA1 = 0;  // first stopband edge (Hz)
    float FA2 = 0;  // second stopband edge (Hz)
    float FP1 = 0;  // first passband edge (Hz)
    float FP2 = 0;  // second passband edge (Hz)
    float Amax = 0;  // maximum passband attenuation (dB)
    float Amin = 0;  // minimum stopband attenuation (dB)
    float SamplingFrequency = 0;  // Hz
    std::array<float, 15> BandEdges{};   // band b: BandEdges[2b-1] .. BandEdges[2b]; [0] unused
    std::array<float, 8> BandDesired{};  // 1 pass, 0 stop; [0] unused
    std::array<float, 8> BandWeights{};  // [0] unused
    int16_t FirLength = 0;
    std::string BandTypeName;  // "LOWPASS" ... "MULTIBAND"
    // The four reserved bytes after the type name are read and written by no
    // program, so they are not carried.
    int16_t BandCount = 0;     // 2 to 7
    bool operator==(const SpecExtension&) const = default;
};

// Visits every field in block order; see suite/handover.h for the visitor.
template <class V>
void VisitFields(V& v, SpecExtension& e) {
    v.Field("FA", e.FA);
    v.Field("FP", e.FP);
    v.Field("FA1", e.FA1);
    v.Field("FA2", e.FA2);
    v.Field("FP1", e.FP1);
    v.Field("FP2", e.FP2);
    v.Field("Amax", e.Amax);
    v.Field("Amin", e.Amin);
    v.Field("SamplingFrequency", e.SamplingFrequency);
    v.Field("BandEdges", e.BandEdges);
    v.Field("BandDesired", e.BandDesired);
    v.Field("BandWeights", e.BandWeights);
    v.Field("FirLength", e.FirLength);
    v.Field("BandTypeName", e.BandTypeName);
    v.Field("BandCount", e.BandCount);
}

}  // namespace velkor
