// The start of the specification program and the prompt between the form
// and the chain.
#pragma once

#include "iir_spec/armintok/state.h"

namespace velkor::armintok {

// The row the start works for; the modify path reads its file at once. A
// start with no design program to hand on to is told so and goes back to
// the shell.
void ChooseDesignMode(ArmintokState& s);
// The form's display mode, or the adapter message and the shell.
void CheckDisplay(ArmintokState& s);
// The texts the form opens with: a specification the block holds, or the
// empty form.
void InitialTexts(ArmintokState& s);
// The row-24 prompt after the form; the key read, upper-cased.
int AfterFormPrompt(ArmintokState& s, bool cancelled);

}  // namespace velkor::armintok
