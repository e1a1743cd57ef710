// Error numbers and texts of the DOS helper routines.
#include "shell/doshelpers.h"

namespace velkor {

// Uses the DOS code as an index into the table: code 2 and code 18 both give 53, "File not found".
// Entries of 127 mark codes without a number of their own, and codes outside 0 to 32 get the same
// value. ErrorText has no case for 127, so they are shown as "Undefined error".
int DosCodeToErrorNumber(int code) {
    static constexpr int kTable[] = {0,   127, 53,  76,  78, 75, 52, 127, 127, 127, 127,
                                     127, 127, 127, 127, 77, 75, 74, 53,  64,  58,  61,
                                     67,  62,  80,  81,  82, 83, 84, 73,  85,  86,  87};
    // The test must come before the lookup, as a negative or too large code would read outside the
    // table. The limit follows the table's size when entries are added.
    if (code < 0 || code >= static_cast<int>(std::size(kTable))) return 127;
    return kTable[code];
}

int CriticalErrorNumber(int code) {
    // Position matters here too, but code 0 is a real error, 70, whereas code 0 in the table above
    // means no error. Code 2 gives 71, "Drive not ready".
    static constexpr int kTable[] = {70, 68, 71, 57, 57, 57, 57, 72, 57, 27, 25, 57, 57};
    if (code < 0 || code >= static_cast<int>(std::size(kTable))) return 127;
    return kTable[code];
}

// Any number without a case gets the default text, and that includes 0, so callers should check
// for an error first. The numbers 7, 14, 79 and 100 have texts although neither table yields them.
std::string ErrorText(int number) {
    switch (number) {
        case 7:
            return "Out of memory";
        case 14:
            return "Out of string space";
        case 25:
            return "Device fault";
        case 27:
            return "Out of paper";
        case 52:
            return "Bad file number";
        case 53:
            return "File not found";
        case 57:
            return "Device I/O error";
        case 58:
            return "File already exists";
        case 61:
            return "Disk is full";
        case 62:
            return "Input past end";
        case 64:
            return "Bad filename";
        case 67:
            return "Directory is full";
        case 68:
            return "Device unavailable";
        case 70:
            return "Write protect violation";
        case 71:
            return "Drive not ready";
        case 72:
            return "Disk media error";
        case 73:
            return "Network not installed";
        case 74:
            return "Rename across disks";
        case 75:
            return "Access denied";
        case 76:
            return "Path not found";
        case 77:
            return "Invalid drive spec";
        case 78:
            return "Too many handles";
        case 79:
            return "Bad FAT image";
        case 80:
            return "Invalid time data";
        case 81:
            return "Invalid date data";
        case 82:
            return "Invalid parameter";
        case 83:
            return "Buffer too small";
        case 84:
            return "Current directory renamed";
        case 85:
            return "Locking conflict";
        case 86:
            return "Sharing conflict";
        case 87:
            return "Read-only conflict";
        case 100:
            return "Insufficient number of elements";
        default:
            return "Undefined error";
    }
}

}  // namespace velkor
