// The passband and stopband edges of a specification given as its edges in
// ascending order, as the band type reads them.
#pragma once

#include <vector>

namespace velkor::test {

struct BandEdges {
    std::vector<float> pass, stop;  // Hz
};

// bandType 1 lowpass .. 4 bandstop; edges ascending (two for lowpass and highpass).
inline BandEdges PassAndStopEdges(int bandType, const float* e) {
    switch (bandType) {
        case 1: return {{e[0]}, {e[1]}};
        case 2: return {{e[1]}, {e[0]}};
        case 3: return {{e[1], e[2]}, {e[0], e[3]}};
        default: return {{e[0], e[3]}, {e[1], e[2]}};
    }
}

}  // namespace velkor::test
