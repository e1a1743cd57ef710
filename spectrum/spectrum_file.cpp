/*
 * Turns a computed spectrum into the text of its file without touching the disk.
 */
#include "spectrum/spectrum_file.h"

#include "platform/runtime_file.h"

namespace velkor {

float ComponentFrequency(int k, float fs, int n) {
    return static_cast<float>(k) * fs / static_cast<float>(n);
}

Status FormatSpectrumFile(const SpectrumState& st, std::string_view label, std::string& out) {
    if (label.find_first_of("\"\r\n") != std::string_view::npos)
        return Status::Fail("a label may not hold a double quote");
    const int half = st.FftSize / 2;
    // The array sizes are checked against the FFT size because the loop below indexes both up to
    // half.
    if (!st.SpectrumComputed || st.FftSize < 8 || st.SpectrumDb.size() != static_cast<std::size_t>(half) + 1 ||
        st.SpectrumPhase.size() != st.SpectrumDb.size())
        return Status::Fail("no spectrum computed");
    std::string text;
    text.reserve(static_cast<std::size_t>(half + 3) * 32);
    pc::ListLine head;
    pc::AddText(head, kSpectrumFileTag);
    pc::AddText(head, label);
    text += head.text + "\r\n";
    pc::ListLine count;
    // This is the last index, not the number of lines: a size of 8 writes 4, and 5 component lines
    // follow.
    pc::AddInteger(count, half);
    text += count.text + "\r\n";
    for (int k = 0; k <= half; ++k) {
        pc::ListLine line;
        pc::AddNumber(line, ComponentFrequency(k, st.DataSamplingFrequency, st.FftSize));
        pc::AddNumber(line, st.SpectrumDb[static_cast<std::size_t>(k)]);
        pc::AddNumber(line, st.SpectrumPhase[static_cast<std::size_t>(k)]);
        text += line.text + "\r\n";
    }
    // The caller's string is set only here, so a refusal leaves it as it was.
    out = std::move(text);
    return Status::Ok();
}

}  // namespace velkor
