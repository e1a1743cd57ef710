/*
 * Designs into a local object first and moves the results to the block only after success, so an
 * error return leaves no half-written block behind.
 */
#include "companions/pravok/design_into_handover.h"

#include <utility>

#include "iir_prototype/prototype_design.h"

namespace velkor::pravok {

Status DesignIntoHandOver(HandOver& b, int approximation, int filterOrder, double* selectivity) {
    PrototypeDesign d;
    Status st = DesignPrototype(b.spec, b.SpecBandType, approximation, filterOrder, d);
    if (!st.ok) return st;
    b.DesignTypeCode = d.designTypeCode;
    b.FilterOrder = d.filterOrder;
    b.proto = std::move(d.proto);
    // Written only on success.
    if (selectivity != nullptr) *selectivity = d.selectivity;
    return st;
}

}  // namespace velkor::pravok
