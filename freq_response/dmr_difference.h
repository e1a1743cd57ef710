// Difference between the desired magnitude of an arbitrary-magnitude FIR
// design and its computed response, per grid point.
#pragma once

#include "freq_response/freq_status.h"
#include "freq_response/response_state.h"

namespace velkor {

// For every point of the current grid (r.LowFreq..r.HighFreq, r.LastIndex
// intervals) the first band whose desired points cover the point's frequency
// gives the desired magnitude by linear interpolation; r.DiffLinear and
// r.DiffDb (sized anew, all 0) receive desired minus computed, linear and in
// dB. Points no band covers stay 0. Pre: r.Magnitude and r.Db hold the
// computed response at points 0..LastIndex; a refused call changes nothing.
FreqStatus ComputeDmrCurve(const LoadedDesign& design, ResponseSet& r);

}  // namespace velkor
