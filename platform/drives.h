// DOS drives mapped to host folders, and DOS file names translated to host
// paths inside them. C: is the folder the suite was started in (or
// VELKOR_DRIVE_C); further drives come from VELKOR_DRIVE_<LETTER>. A name
// that would leave its drive's folder is refused with DOS error 76 (path
// not found) rather than followed.
#pragma once

#include <string>
#include <string_view>

#include "platform/dos_errors.h"

namespace pc {

// The host folder of a drive letter, "" when the drive is not mapped.
std::string DriveFolder(char letter);
bool DriveMapped(char letter);

// The folder named for a drive letter (VELKOR_DRIVE_<LETTER>, or the start
// folder for C:), whether or not it is there; "" when none is named.
std::string NamedDriveFolder(char letter);

// A line naming the variables of the drives whose folder is missing (and
// the folder, when one is), at most width characters; "" when none is.
std::string MissingDriveNote(std::size_t width);

// NotMapped: no folder is named for the letter (DOS: no such drive).
// Missing: a folder is named but is not there (DOS: a drive without its disk).
// Ready: the folder is there.
enum class DriveState { NotMapped, Missing, Ready };
DriveState GetDriveState(char letter);
// The error a search or a directory query on a drive that is not ready
// reports: 71 (drive not ready) when it is Missing, else 76 (path not found).
int UnavailableDriveError(char letter);

// Whether a file can be created in the current directory of a drive: 0, or
// the DOS error (77 when the drive or that directory is not there). The
// probe creates a fresh unique name exclusively and removes it again, so no
// user's file is ever opened, replaced or removed.
int ProbeWritable(char letter);
// The highest mapped drive letter.
char LastDrive();
char DefaultDrive();
void SetDefaultDrive(char letter);

// The current directory of a drive, with a leading backslash ("\" at the root).
std::string CurrentDir(char letter);
// CHDIR: 0, or the DOS error.
int ChangeDir(std::string_view dosPath);

// Translates a DOS name (drive optional, backslashes, any case) to a host
// path. Existing entries are found without regard to case; parts that do not
// exist yet are given in upper case, as files are created. 0 or a DOS error.
int TranslatePath(std::string_view dosName, std::string& hostPath);

}  // namespace pc
