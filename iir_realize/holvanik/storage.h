// Storing the design: a new filter data file named through the file index,
// holding the specification block and the floating-point coefficients in
// cascade order.
#pragma once

#include "iir_realize/holvanik/state.h"
#include "shell/datafiles.h"

namespace velkor::holvanik {

// The file of the design as it stands (screen-free): the specification with
// lowpass and highpass edges in FP1 and FA1, then per position the section
// number, the position's gain and D, E, B, C of the section there.
FilterDataFile IirFilterFileOf(const HolvanikState& s);

// Names and writes the file. 0 when it was written (LatestDesignFile names
// it); 27 when nothing was written: the name dialog cancelled, an invalid
// name, NO to replacing a file, an index that could not record the name, or
// a file that could not be written (its DOS error text shown).
int WriteIirFilterFile(HolvanikState& s);

// After a store: the two lines naming the file on rows 10-13, then the wait line.
void ShowStoredMessage(HolvanikState& s);

}  // namespace velkor::holvanik
