// Zero-phase amplitude of the linear-phase FIR filter held as its first half
// of taps: at one frequency, over a linear grid, and over the whole band by
// one real FFT. No phase or delay: the delay is (N - 1) / 2 samples throughout.
#pragma once

#include <cstdint>

#include "freq_response/freq_status.h"
#include "freq_response/response_state.h"

namespace velkor {

// |sum over the taps of h(n) cos((c - n) w)|, c = (N - 1) / 2, at f Hz, and its
// dB value (a zero amplitude gives -600 dB).
FreqStatus FirResponseAt(const LoadedDesign& design, float f, float& magnitude, float& db);

// Fills r.Magnitude and r.Db (sized anew to points 0..lastIndex) and records
// the grid in r.LowFreq, r.HighFreq, r.LastIndex. A refused call changes nothing.
FreqStatus FirResponseGrid(const LoadedDesign& design, ResponseSet& r, float low, float high,
                           int16_t lastIndex);

// One transform of r.FftSize real points (a power of two, 8 to 16384, not below
// the filter length) of the zero-padded impulse response. r.Magnitude is sized
// 0..FftSize and serves as the transform buffer; afterwards points
// 0..FftSize/2 hold the magnitudes and r.Db 0..FftSize/2 the dB values (the
// half-rate point floored at -200 dB, the others at -600 dB). Sets
// r.LastIndex := FftSize/2, r.LowFreq := 0, r.HighFreq := Fs/2.
FreqStatus FirResponseByFft(const LoadedDesign& design, ResponseSet& r);

}  // namespace velkor
