// The printer on the first parallel port. "LPT1:", "PRN" and the runtime's
// direct printer statement all write, in program order, to the file named by
// VELKOR_LPT1 (appended), by default LPT1.PRN in the current folder. Bytes go
// out exactly as sent (text, bit images, raster rows): the file can be sent
// to a real printer unchanged.
#pragma once

#include <string>
#include <string_view>

namespace pc {

// The printer is ready when its file can be opened for appending.
bool PrinterReady();

// Raw bytes, untranslated (00, 0A, 0D and 1A included). False when the
// printer is not ready.
bool PrinterWrite(std::string_view bytes);

// LPRINT: text with the runtime's line break at the device width (80):
// CR LF after the text unless noNewLine, and a break where a line reaches
// the width.
bool PrinterPrint(std::string_view text, bool noNewLine = false);

std::string PrinterPath();

}  // namespace pc
