// The analog prototype of the hand-over block to digital sections: the
// bilinear transformation with the lowpass, highpass, bandpass or bandstop
// mapping, done pole pair by pole pair, each section with gain 1 at the image
// of s = 0 and the prototype's gain on the first section; then the second-
// order sections sorted by descending pole radius, the first-order one last.
#pragma once

#include <string>

#include "suite/prototype_extension.h"
#include "iir_realize/section_cascade.h"

namespace velkor {

// "LOWPASS", "HIGHPASS", "BANDPASS", "BANDSTOP" for band types 1..4, else "".
const char* BandTypeNameOf(int bandType);

// Transforms proto into out. As the realization leaves the block for a later
// modification, proto's PoleIm and ZeroIm become absolute values, the pole
// pairs are sorted by descending real part and (with zeros) the zeros
// ascending. designTypeCode decides the zeros and the elliptic constants.
// The input is checked first; on failure proto and out are untouched.
Status PrototypeToSections(PrototypeExtension& proto, const std::string& designTypeCode,
                                  SectionCascade& out);

}  // namespace velkor
