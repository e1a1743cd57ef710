// DOS drives mapped to host folders, and DOS file names translated to host
// paths inside them. C: is the folder the suite was started in (or
// VELKOR_DRIVE_C); further drives come from VELKOR_DRIVE_<LETTER>. A name
// that would leave its drive's folder is refused with DOS error 76 (path
// not found) rather than followed.
#pragma once

#include <string>
#include <string_view>

namespace pc {

inline constexpr int kDosBadFileName = 64;
inline constexpr int kDosDeviceUnavailable = 68;
inline constexpr int kDosPathNotFound = 76;

// The host folder of a drive letter, "" when the drive is not mapped.
std::string DriveFolder(char letter);
bool DriveMapped(char letter);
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
