// The specification form: band type, unit, sampling frequency, attenuations
// and band edges beside the tolerance sketch, with the order preview kept up
// to date once every field has been passed.
#pragma once

#include "iir_spec/armintok/state.h"

namespace velkor::armintok {

// Runs the form on s.texts. True when the user cancelled with Esc. A
// specification that arrived in the block is shown first and becomes
// editable (all but its band type) from the final prompt on.
bool SpecificationForm(ArmintokState& s);

// Writes the texts' specification into the block and prints the preview.
// False (nothing printed) when an estimate failed.
bool ShowOrderPreview(ArmintokState& s);

// The preview's lines without a screen: a row's code and its nominal value
// through its mask, "+" behind a value cut to its limit.
std::string PreviewLine(int row, const OrderEstimate& e, bool limited);

}  // namespace velkor::armintok
