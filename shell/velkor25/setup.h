// The shell's start: the title screen, the display check, and on a fresh
// start the data drive, data directory, file index and printer type, kept
// in VELKOR25.CFG. The Config column runs the same dialogues.
#pragma once

#include <string>

#include "shell/velkor25/state.h"

namespace velkor::velkor25 {

inline constexpr const char* kConfigFile = "VELKOR25.CFG";

// The three lines of the configuration file, each checked.
struct ConfigLines {
    std::string drive;    // "C:" when valid, else ""
    std::string path;     // a data path when valid, else ""
    std::string printer;  // "EPSON", "HPLASER" or "FILE" when valid, else ""
};
// Reads the configuration file (the current folder, else the install folder).
bool ReadConfig(ConfigLines& lines);
// Checks one configuration text: a data path of at most 52 characters,
// drive letter, colon, a leading and a trailing backslash.
bool ValidDataPath(const std::string& path);
bool ValidPrinterType(const std::string& printer);
// Writes the configuration file anew in the current folder.
void WriteConfig(ShellState& s, const std::string& driveLine);

// Steps 1-4 of the display start: screen, title, hand-over fix-ups, the
// display adapter warnings.
void DisplayStart(ShellState& s);
// The set-up of a fresh start; returns when the data path is set.
void RunSetUp(ShellState& s);

void SpecifyDataDrive(ShellState& s);
void SpecifyDataDirectory(ShellState& s);
void ConfigAction(ShellState& s, const std::string& code);
void DrawStatusLine();
// The exit question; returns only when the user stays.
void ConfirmExit(ShellState& s);

// The data directory normalised from an entry: a trailing backslash, a
// leading one, the drive in front.
std::string NormaliseDataPath(const std::string& entry, const std::string& drive);

}  // namespace velkor::velkor25
