// The shell's own state: the hand-over block, the fields of it the shell
// works with, and what the shell keeps for the rest of its run.
#pragma once

#include <string>

#include "lib/lowlevel.h"
#include "shell/doshelpers.h"
#include "suite/handover.h"

namespace velkor::velkor25 {

struct ShellState {
    HandOver block;                  // read and written by handover_io alone
    // The block's fields the shell works with: taken from the block at start,
    // given back to it before a chain.
    std::string dataPath;            // "C:\\FILTERS\\"; "" on a fresh start
    std::string printerType;         // "EPSON", "HPLASER" or "FILE"
    std::string latestDesignFile;
    std::string lastReferencedFile;
    std::string dataFileName;        // the file the next program works on; "CON:" = keyboard
    std::string excitationFileName;
    int lastMenuColumn = 0;          // 0 until a column was used
    ScreenSaveBuffer save{};
    DosHelpers dos;                  // the last and the remembered DOS error
    std::string dataDrive = "C:";    // drive letter and colon
    std::string configPath;          // the data path the configuration file held
    bool configPresent = false;
    int lastPrinterChoice = 1;       // preselected in the printer choice box
    int lastDirectoryKey = 0;        // the key that ended the last directory entry
    int lastMenuRow = 0;             // the row chosen last (0: start on row 1)
    int lastFileChoice = 1;          // DATA FILE SELECTION
    int lastSourceChoice = 1;        // FILTER / EXCITATION FILE CHOICE
};

}  // namespace velkor::velkor25
