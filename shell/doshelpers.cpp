// The DOS helper routines on the drive map.
#include "shell/doshelpers.h"

#include <vector>

#include "platform/dos_errors.h"
#include "platform/drives.h"
#include "platform/file_search.h"
#include "platform/text.h"

namespace velkor {

// A failed search and an empty result both return 0, and lastError tells them apart: it holds the
// search's own error, or kErrFileNotFound when the name list is empty. ProposeFdfFileName depends
// on this, since it takes a name as free only on file-not-found.
int FileExists(DosHelpers& dos, std::string_view spec) {
    dos.lastError = 0;
    const pc::FileSearch found = pc::FindFiles(spec);
    if (found.error != 0) {
        dos.lastError = found.error;
        return 0;
    }
    if (found.names.empty()) {
        dos.lastError = pc::kErrFileNotFound;
        return 0;
    }
    return -1;
}

int CountFiles(DosHelpers& dos, std::string_view spec) {
    dos.lastError = 0;
    const pc::FileSearch found = pc::FindFiles(spec);
    if (found.error != 0) {
        // Finding nothing is a valid count of 0 here, so file-not-found leaves lastError at 0,
        // unlike in FileExists.
        if (found.error != pc::kErrFileNotFound) dos.lastError = found.error;
        return 0;
    }
    return static_cast<int>(found.names.size());
}

int GetFileNames(DosHelpers& dos, std::vector<std::string>& names) {
    dos.lastError = 0;
    if (names.empty()) {
        dos.lastError = pc::kErrBadFileName;
        return 0;
    }
    const pc::FileSearch search = pc::FindFiles(names[0]);
    if (search.error != 0) {
        if (search.error != pc::kErrFileNotFound) dos.lastError = search.error;
        return 0;
    }
    const std::vector<std::string>& found = search.names;
    int stored = 0;
    // Match i goes to names[i + 1]. With four elements at most three matches are stored, and
    // further ones are dropped without an error.
    for (std::size_t i = 0; i < found.size() && i + 1 < names.size(); ++i) {
        std::string& slot = names[i + 1];
        // Names stored before the short element stay filled in, and the returned count covers just
        // those.
        if (slot.size() < 12) {
            dos.lastError = pc::kErrBufferTooSmall;
            return stored;
        }
        // The width must be read before the assignment replaces the string; resize then pads or
        // cuts the name to exactly that length.
        const std::size_t width = slot.size();
        slot = found[i];
        slot.resize(width, ' ');
        ++stored;
    }
    return stored;
}

std::string GetCurDir(DosHelpers& dos, std::string_view drive) {
    dos.lastError = 0;
    // Only the first character counts and its case does not matter, so "c:\work" means drive C.
    const char letter = drive.empty() ? pc::DefaultDrive() : pc::UpperChar(drive[0]);
    if (letter < 'A' || letter > 'Z') {
        dos.lastError = pc::kErrInvalidDrive;
        return "";
    }
    if (!pc::DriveMapped(letter)) {
        dos.lastError = pc::UnavailableDriveError(letter);
        return "";
    }
    return pc::CurrentDir(letter);
}

int DriveValid(DosHelpers& dos, std::string_view drive) {
    dos.lastError = 0;
    if (drive.empty()) return 0;
    return pc::DriveMapped(pc::UpperChar(drive[0])) ? -1 : 0;
}

int LastDrive(DosHelpers& dos) {
    dos.lastError = 0;
    return static_cast<unsigned char>(pc::LastDrive());
}

int DriveWritable(DosHelpers& dos, std::string_view drive) {
    dos.lastError = 0;
    if (drive.empty()) {
        dos.lastError = pc::kErrInvalidDrive;
        return 0;
    }
    dos.lastError = pc::ProbeWritable(drive[0]);
    return dos.lastError == 0 ? -1 : 0;
}

std::string DosErrorReportText(const DosHelpers& dos) { return ErrorText(dos.lastError); }

void ReportDosError(DosHelpers& dos) {
    // The next query resets lastError to 0, while rememberedError keeps its number until another
    // report.
    dos.rememberedError = dos.lastError;
    ShowDosErrorMessage(15, DosErrorReportText(dos));
}

}  // namespace velkor
