// The quantizer's state for its whole run: the hand-over block, the one
// screen-save buffer, the design, the listing channel and the choices the
// menu and its boxes remember.
#pragma once

#include "lib/lowlevel.h"
#include "platform/runtime_file.h"
#include "quantize/quantizer_design.h"
#include "suite/handover.h"

namespace velkor::kestavin {

inline constexpr char kScreenDevice = 'S';
inline constexpr char kPrinterDevice = 'P';

struct KestavinState {
    HandOver block;
    ScreenSaveBuffer save{};
    QuantizerDesign design;
    std::string dataFileName;  // from the block at start
    std::string printerType;   // from the block at start
    std::string menuTitle;
    pc::FileChannel channel;   // output channel 1 of a listing
    char device = kScreenDevice;
    bool listingIncomplete = false;  // a line of the last listing did not go out
    int menuChoice = 0;    // the item chosen last (0: start on item 1)
    int deviceChoice = 1;  // SELECT OUTPUT DEVICE, shared with the table's device box
    int modeChoice = 1;    // SELECT MODE FOR POLE/ZERO DISPLAY
};

}  // namespace velkor::kestavin
