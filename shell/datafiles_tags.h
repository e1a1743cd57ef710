// The fixed texts of the filter data file's block lines, shared by its
// writers and readers.
#pragma once

namespace velkor::datafile_tags {

inline constexpr const char* kIirSpecTitle = "<S>IIR Filter Specifications -- ";
inline constexpr const char* kFirSpecTitle = "<S>FIR Filter Specifications -- ";
inline constexpr const char* kIirCoefHeader = "<C>Coefficients (A,D,E,B,C) for wordlength ";
inline constexpr const char* kFirCoefHeader = "<C>Coefficients (first half only...rest by symmetry) for wordlength ";
inline constexpr const char* kFirCoefHeaderShort = "<C>Coefficients (first half only...rest by symmetry)";
inline constexpr const char* kZohText = "<ZOH> Zero-order-hold distortion compensated";
inline constexpr const char* kTimeSuffix = ", for coefficient wordlength:";

}  // namespace velkor::datafile_tags
