// File-system queries that never stop the program: each routine turns every
// failure into one of the suite's error numbers, keeps it as the last error,
// and returns a plain failure value. Flags are -1 (true) and 0 (false).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// The program's error state for these routines: the last error (0 = none),
// and the number ReportDosError remembered.
struct DosHelpers {
    int lastError = 0;
    int rememberedError = 0;
};

// The error number of a DOS error code, and of a critical-error code.
int DosCodeToErrorNumber(int dosCode);
int CriticalErrorNumber(int criticalCode);
// The suite's text of an error number; "Undefined error" for any other.
std::string ErrorText(int number);

// -1 when at least one file matches the specification (path and the
// wildcards * and ? allowed), else 0; a search that finds nothing sets 53.
int FileExists(DosHelpers& dos, std::string_view spec);
// The number of matching files; 0 with the last error 0 when none match.
int CountFiles(DosHelpers& dos, std::string_view spec);
// names[0] is the specification; names[1..] are filled with the matching
// names in order, each padded with blanks to the element's length. An
// element shorter than 12 characters stops the routine with 83. Returns the
// number of names stored.
int GetFileNames(DosHelpers& dos, std::vector<std::string>& names);
// "\" and the current directory of the drive (first character; "" = the
// current drive); "" on error.
std::string GetCurDir(DosHelpers& dos, std::string_view drive);
// -1 when the drive exists, else 0 ("" gives 0).
int DriveValid(DosHelpers& dos, std::string_view drive);
// The character code of the last drive letter.
int LastDrive(DosHelpers& dos);
// -1 when a file can be created in the drive's current directory, else 0.
// Probes with a fresh unique name, so no user's file is ever touched.
int DriveWritable(DosHelpers& dos, std::string_view drive);
// -1 when the last error is not 0.
inline int ErrorFlag(const DosHelpers& dos) { return dos.lastError != 0 ? -1 : 0; }

// The report of the last error: remembers its number and shows its text in
// a message box on row 15. DosErrorReportText gives the text alone.
std::string DosErrorReportText(const DosHelpers& dos);
void ReportDosError(DosHelpers& dos);
// The message box that ReportDosError draws (the shell's form, no Esc hint).
void ShowDosErrorMessage(int row, const std::string& text);

}  // namespace velkor
