// The program's start, its main screen and the SELECT ACTION menu.
#pragma once

#include <string>
#include <string_view>

#include "shell/datafiles.h"
#include "suite/status.h"
#include "time_response/galunder/state.h"

namespace velkor::galunder {

// What reading a filter data file's design gave: ok, or the lines to show
// before going back to the shell.
struct DesignRead {
    Status status;
    std::string firstLine;   // the message line(s) when it failed
    std::string secondLine;  // "" or the follow-up line
};

// Reads and checks the design of a filter data file (the head and the first
// coefficient block). Pure but for the file read.
DesignRead ReadDesignFile(std::string_view dosName, FilterDataFile& file);

// The working defaults every start sets, whatever another program left in the
// block's extension.
void SetStartDefaults(TimeResponseState& st);

// Sets the defaults, takes the action code and reads the file's head; chains
// back to the shell on an unknown action or an unusable file.
void StartProgram(GalunderState& s);

// The main screen and the menu until the user leaves (never returns).
[[noreturn]] void MainMenuLoop(GalunderState& s);

// The stop lines of the main screen: the reason text ("" when none).
std::string StopReasonText(const TimeResponseState& st);
// "Time index = n .   Buffer contains m values."
std::string StopCountText(const TimeResponseState& st);

}  // namespace velkor::galunder
