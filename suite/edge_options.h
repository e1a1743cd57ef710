// The three ways of equalising the two transitions of a band-pass or
// band-stop design, shared by the Kaiser and the equiripple specifications:
// move the lower outer edge to the upper transition's width (option 1), the
// upper outer edge to the lower one's (option 2), or both to their mean
// (option 3). A band-pass filter moves its stopband edges, a band-stop
// filter its passband edges; the caller hands over the two edges that move.
#pragma once

namespace velkor {

struct EdgeOptions {
    float option1 = 0;       // the lower edge
    float option2 = 0;       // the upper edge
    float option3Lower = 0;  // both edges
    float option3Upper = 0;
};

// Makes option 1, 2 or 3; false, the edges unchanged, for any other option
// or one that is not allowed.
inline bool ApplyEdgeOption(int option, bool allowed, const EdgeOptions& o, float& lower,
                            float& upper) {
    if (option < 1 || option > 3 || !allowed) return false;
    if (option == 1) lower = o.option1;
    if (option == 2) upper = o.option2;
    if (option == 3) {
        lower = o.option3Lower;
        upper = o.option3Upper;
    }
    return true;
}

}  // namespace velkor
