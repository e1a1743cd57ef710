/*
 * Derives all array bounds from the filter length alone, so code that fills the arrays can
 * recompute the same bounds to check them.
 */
#include "fir_equiripple/equiripple_sizes.h"

#include "platform/numbers.h"

namespace velkor {

int CosineTermCount(int firLength) {
    return firLength % 2 != 0 ? firLength / 2 + 1 : firLength / 2;
}

int ArraySizeParameter(int firLength) {
    // N = 31 gives 18.5, rounded to 18, which just holds index M + 2.
    return pc::CInt(static_cast<double>(firLength) / 2.0 + 3.0);
}

void SizeEquirippleArrays(EquirippleExtension& ext, int firLength) {
    const int s = ArraySizeParameter(firLength);
    ext.HalfImpulseResponse.Redim(0, s);
    ext.GridDesired.Redim(0, kGridDensity * s);
    ext.GridFrequency.Redim(0, kGridDensity * s);
    ext.GridWeight.Redim(0, kGridDensity * s);
    ext.ExtremalIndex.Redim(0, s);
}

}  // namespace velkor
