/*
 * Clears a band of the screen, prints the two-line notice with the file's bare name, and leaves
 * the wait and its resulting key to WaitForKeyOnLine.
 */
#include "shell/stored_message.h"

#include "lib/wait_line.h"
#include "platform/screen.h"
#include "shell/text_util.h"

namespace velkor {

int ShowStoredFileMessage(const std::string& fileName, ScreenSaveBuffer& save) {
    ClearWindow(10, 1, 13, 80, 78);
    pc::Locate(10, 1);
    pc::Color(14, 4);
    pc::PrintTab(20);
    pc::PrintLine("Filter Specifications and Coefficients");
    pc::PrintTab(12);
    pc::PrintLine("Have been Written to the Filter Data File " + NamePart(fileName));
    pc::NewLine();
    pc::Color(15, 1);
    return WaitForKeyOnLine(save);
}

}  // namespace velkor
