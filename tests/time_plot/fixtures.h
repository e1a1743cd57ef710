// Filter data files and excitation files for the sample plotter's tests,
// written with the suite's own writers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/datafiles.h"

namespace zamfix {

// The caller keeps half and length in step, since the taps are stored just as given: four taps go
// with a length of 7 as well as 8, and the copy tests use both.
inline velkor::FilterDataFile FirDesign(const std::vector<float>& half, int length) {
    velkor::FilterDataFile f;
    f.kind = velkor::FilterKind::Fir;
    f.firSpec.method = "Kaiser Window Linear Phase";
    f.firSpec.typeName = "LOWPASS";
    f.firSpec.length = static_cast<int16_t>(length);
    f.firSpec.samplingFrequency = 8000;
    f.firSpec.bands = {{1, 0.0f, "PASS", 0.1f, 0.1f, 0.01f, 1}, {2, 0.2f, "STOP", 0.5f, 40, 0.01f, 1}};
    f.design.wordlength = 24;
    f.design.taps = half;
    return f;
}

inline velkor::FilterDataFile IirDesign() {
    velkor::FilterDataFile f;
    f.kind = velkor::FilterKind::Iir;
    f.iirSpec = {"BUTTERWORTH", "LOWPASS", 2, 8000, 1000, 0, 2000, 0, 1, 20};
    f.design.wordlength = 24;
    // C++20 wants designators in the order in which Section declares its members, hence A, D, E
    // before B and C.
    f.design.sections = {velkor::Section{.A = 0.5f, .D = 0.2f, .E = 0.1f, .B = 2, .C = 1, .number = 1}};
    return f;
}

// With fir set, the form and scaling texts are left empty, as they describe an IIR design.
inline velkor::TimeResponseBlock Response(velkor::ResponseKind kind, std::vector<float> samples, bool fir = false) {
    velkor::TimeResponseBlock b;
    b.kind = kind;
    // The separator at the front belongs to the stored text; the copy tests expect the form back
    // without it.
    b.formText = fir ? "" : ", A1 <> 1";
    b.coefficientWordlength = 24;
    b.computationWordlength = 24;
    // The copy tests expect this name in capitals and the scale as .5.
    if (kind == velkor::ResponseKind::Forced) {
        b.excitationFile = "c:\\exc\\pulse.exc";
        b.excitationScale = 0.5f;
    }
    b.topology = "M";
    b.accumulation = "D";
    b.quantization = "RD";
    b.overflow = "S";
    b.scaling = fir ? "" : "L2 norm";
    b.samples = std::move(samples);
    return b;
}

// Appends a time-response block (emplaced in place: a copy into the variant
// draws a false maybe-uninitialized warning from GCC).
inline void Append(velkor::FilterDataFile& f, const velkor::TimeResponseBlock& b) {
    f.appended.emplace_back(std::in_place_type<velkor::TimeResponseBlock>, b);
}

// EXPECT rather than ASSERT, because ASSERT returns without a value; after a failure the text is
// still handed back.
inline std::string Text(const velkor::FilterDataFile& f) {
    std::string out;
    const velkor::Status st = velkor::FormatFilterDataFile(f, out);
    EXPECT_TRUE(st.ok) << st.message;
    return out;
}

inline std::string Excitation(const std::string& label, const std::vector<float>& samples) {
    velkor::ExcitationFile e;
    e.label = label;
    // The count has to fit 16 bits, so at most 32767 samples.
    e.count = static_cast<int16_t>(samples.size());
    e.samples = samples;
    std::string out;
    const velkor::Status st = velkor::FormatExcitationFile(e, out);
    EXPECT_TRUE(st.ok) << st.message;
    return out;
}

}  // namespace zamfix
