/*
 * Hands the rounded sections to the shared pole and zero display, as a table or as a plot. Both
 * routes rebuild the section list from the design on each call, so they show the wordlength set
 * last.
 */
#include "quantize/kestavin/poles_zeros.h"

#include <cstddef>

#include "lib/dialogs.h"
#include "plot/hardcopy.h"

namespace velkor::kestavin {

PoleZeroSections QuantizedPoleZeroSections(const QuantizerDesign& d) {
    PoleZeroSections p;
    p.samplingFrequency = d.Fs;
    for (int i = 1; i <= d.BiquadCount; ++i) {
        Section s = d.QuantizedSections[static_cast<std::size_t>(i - 1)];
        // The number is set on a copy because QuantizeDesign rounds only A to E and leaves a
        // section's number alone below 24 bits.
        s.number = static_cast<int16_t>(i);
        p.biquads.push_back(s);
    }
    if (d.HasFirstOrder) {
        // The first-order section is stored last: with 2 biquads and TotalSections 3 it is element
        // 2.
        Section s = d.QuantizedSections[static_cast<std::size_t>(d.TotalSections - 1)];
        s.number = d.TotalSections;
        p.firstOrder = s;
    }
    return p;
}

void ListQuantizedPolesZeros(KestavinState& s) {
    const PoleZeroOptions options{.form = PoleZeroForm::Quantizer,
                                  .fileLine = MakeTitleLine(s.dataFileName, TitleLineForm::Narrow),
                                  .wordlength = s.design.Wordlength};
    if (!ListPolesZeros(QuantizedPoleZeroSections(s.design), options, s.channel,
                        s.device == kScreenDevice, s.save))
        MessageBox("...printer not ready...", s.save, {.row = 20, .form = MessageBoxForm::ShiftedLeft});
}

void PlotQuantizedPolesZeros(KestavinState& s) {
    const std::string header = PoleZeroHeader(MakeTitleLine(s.dataFileName, TitleLineForm::Narrow),
                                              {.quantizedWordlength = s.design.Wordlength});
    PlotPolesZeros(QuantizedPoleZeroSections(s.design),
                   {.form = PoleZeroForm::Quantizer, .printerType = s.printerType, .hardCopyHeader = header},
                   s.save);
}

}  // namespace velkor::kestavin
