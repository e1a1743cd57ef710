// The coefficient and arithmetic choices of the menu, and the arithmetic
// form's editor.
#pragma once

#include <array>
#include <string>

#include "time_response/galunder/state.h"

namespace velkor::galunder {

// COEFFICIENTS: floating point or rounded to a wordlength, read again from
// the file. A failed read changes nothing.
void ReadCoefficients(GalunderState& s);

// ARITHMETIC: floating point with its topology, or the fixed-point form.
void SetArithmetic(GalunderState& s);

// The checks of the arithmetic form's texts (1..count); true when all pass.
bool ArithmeticFormValid(const std::array<std::string, 6>& text, int count);

// Edits the texts (1..count) below the cursor beside their labels; returns
// the last key (27 for Esc).
int EditParameterForm(int count, const std::array<std::string, 6>& labels, int maxLength,
                      std::array<std::string, 6>& text);

}  // namespace velkor::galunder
