// The display adapter the programs see. There is no video BIOS to ask: the
// emulated PC has a VGA with a colour display (code 7) unless VELKOR_ADAPTER
// names another code (1-11), so tests can walk the paths of every adapter.
#pragma once

namespace pc {

int AdapterCode();

}  // namespace pc
