// The base-10 logarithm that every dB value of the response and
// desired-magnitude programs passes through.
#pragma once

namespace velkor {

// -30 for x <= 0; otherwise ln x / ln 10 in single precision, raised to -30
// when below (so 20 x Log10Floor never shows less than -600 dB).
float Log10Floor(float x);

}  // namespace velkor
