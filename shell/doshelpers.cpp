// The DOS helper routines on the drive map.
#include "shell/doshelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>

#include "platform/drives.h"
#include "platform/machine.h"
#include "platform/runtime_file.h"

namespace velkor {
namespace {

// These numbers are keys into ErrorText, which holds the message for each of them.
constexpr int kBadFileName = 64;
constexpr int kFileNotFound = 53;
constexpr int kBufferTooSmall = 83;
constexpr int kDriveNotReady = 71;
constexpr int kPathNotFound = 76;
constexpr int kInvalidDrive = 77;

// The cast matters: toupper is undefined for negative values, which a plain char above 127 can be.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperText(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = Upper(c);
    return u;
}

// An unmapped letter is an invalid drive; a letter the user mapped to a
// folder that is not there is a drive without its disk.
int DriveError(char letter) {
    // The setting is read from the environment, for example VELKOR_DRIVE_C for drive C. An empty
    // value gives 76, any other gives 71.
    const std::string var = std::string("VELKOR_DRIVE_") + Upper(letter);
    return pc::Env(var.c_str()).empty() ? kPathNotFound : kDriveNotReady;
}

// The drive letter a DOS name refers to.
char DriveOf(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' ? Upper(name[0]) : pc::DefaultDrive();
}

// Translates a folder part; maps the layer's "device unavailable" to the
// drive's condition.
int TranslateFolder(std::string_view folder, std::string& host) {
    // An empty folder means the current directory, passed on as ".". Errors other than "device
    // unavailable" are returned unchanged.
    const int e = pc::TranslatePath(folder.empty() ? std::string_view(".") : folder, host);
    if (e == pc::kDosDeviceUnavailable) return DriveError(DriveOf(folder));
    return e;
}

// A name DOS could show: at most 8 characters, a point and 3 more.
bool ShortName(const std::string& name) {
    // The leading point rules out "." and ".." as well as hidden host files, among them the probe
    // file of DriveWritable.
    if (name.empty() || name[0] == '.') return false;
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return name.size() <= 8;
    // README.TXT passes: the point is at index 6 and 10 - 6 - 1 = 3 characters follow. A second
    // point, a longer base or a longer extension hides the file from every search.
    return dot >= 1 && dot <= 8 && name.size() - dot - 1 <= 3 &&
           name.find('.', dot + 1) == std::string::npos;
}

// Wildcard match without regard to case; "*.*" matches names without a point too.
bool Match(std::string_view pat, std::string_view name) {
    if (pat.empty()) return name.empty();
    if (pat[0] == '*') {
        // Because Match calls itself on the rest of the pattern, this also applies to a tail:
        // "A*.*" accepts "ABC" once the A has been matched.
        if (pat.size() >= 3 && pat.substr(0, 3) == "*.*" && pat.size() == 3) return true;
        // Lets the star take 0, 1, 2 and more characters in turn, up to the whole name, until the
        // rest of the pattern fits.
        for (std::size_t i = 0; i <= name.size(); ++i)
            if (Match(pat.substr(1), name.substr(i))) return true;
        return false;
    }
    // The name is used up. A remaining "." or ".*" still counts as a match, so "README.*" finds a
    // file named README.
    if (name.empty()) return pat == "." || pat == ".*" || pat == "*";
    if (pat[0] != '?' && Upper(pat[0]) != Upper(name[0])) return false;
    return Match(pat.substr(1), name.substr(1));
}

// The matching regular files of a specification, upper case and sorted.
// 0 or an error number.
int Search(std::string_view spec, std::vector<std::string>& found) {
    found.clear();
    if (spec.empty() || spec.size() > 64) return kBadFileName;
    std::size_t split = spec.rfind('\\');
    std::string folder;
    std::string_view pattern;
    if (split != std::string_view::npos) {
        // The backslash is kept only for a root folder: "\F.DAT" gives "\" and "C:\F.DAT" gives
        // "C:\". Otherwise it is dropped, so "C:\DATA\*.DAT" splits into "C:\DATA" and "*.DAT".
        // Without it, "C:" would mean the drive's current directory instead of its root.
        folder.assign(
            spec.substr(0, split == 0 || (split == 2 && spec[1] == ':') ? split + 1 : split));
        pattern = spec.substr(split + 1);
    } else if (spec.size() >= 2 && spec[1] == ':') {
        folder.assign(spec.substr(0, 2));
        pattern = spec.substr(2);
    } else {
        pattern = spec;
    }
    if (pattern.empty()) return kFileNotFound;
    std::string host;
    if (int e = TranslateFolder(folder, host); e != 0) return e;
    DIR* d = ::opendir(host.c_str());
    if (!d) return errno == ENOENT || errno == ENOTDIR ? kPathNotFound : pc::ErrnoToDosError(errno);
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!ShortName(name) || !Match(pattern, name)) continue;
        struct stat st {};
        // stat follows symbolic links, so a link to a regular file is listed. Directories, and
        // entries that can't be examined, are skipped without an error.
        if (::stat((host + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        found.push_back(UpperText(name));
    }
    ::closedir(d);
    // readdir gives no defined order, so sorting makes the results of GetFileNames repeatable.
    std::sort(found.begin(), found.end());
    return 0;
}

}  // namespace

int FileExists(DosHelpers& dos, std::string_view spec) {
    dos.lastError = 0;
    std::vector<std::string> found;
    if (int e = Search(spec, found); e != 0) {
        dos.lastError = e;
        return 0;
    }
    if (found.empty()) {
        dos.lastError = kFileNotFound;
        return 0;
    }
    return -1;
}

int CountFiles(DosHelpers& dos, std::string_view spec) {
    dos.lastError = 0;
    std::vector<std::string> found;
    if (int e = Search(spec, found); e != 0) {
        // Search reports 53 itself when the specification has no name part, as in "C:\". That
        // counts as no match here, so the last error stays 0.
        if (e != kFileNotFound) dos.lastError = e;
        return 0;
    }
    return static_cast<int>(found.size());
}

int GetFileNames(DosHelpers& dos, std::vector<std::string>& names) {
    dos.lastError = 0;
    if (names.empty()) {
        dos.lastError = kBadFileName;
        return 0;
    }
    std::vector<std::string> found;
    if (int e = Search(names[0], found); e != 0) {
        if (e != kFileNotFound) dos.lastError = e;
        return 0;
    }
    int stored = 0;
    // Ends at whichever runs out first, matches or elements. Matches beyond the last element are
    // dropped without an error, and unused elements keep their old content.
    for (std::size_t i = 0; i < found.size() && i + 1 < names.size(); ++i) {
        std::string& slot = names[i + 1];
        // 12 is the longest short name, 8 + 1 + 3, so the resize below only pads and never cuts.
        // Names stored before a short element stay in place and are counted in the result.
        if (slot.size() < 12) {
            dos.lastError = kBufferTooSmall;
            return stored;
        }
        const std::size_t width = slot.size();
        slot = found[i];
        slot.resize(width, ' ');
        ++stored;
    }
    return stored;
}

std::string GetCurDir(DosHelpers& dos, std::string_view drive) {
    dos.lastError = 0;
    // Only the first character is used, so "c", "C:" and "c:\data" all mean drive C.
    const char letter = drive.empty() ? pc::DefaultDrive() : Upper(drive[0]);
    if (letter < 'A' || letter > 'Z') {
        dos.lastError = kInvalidDrive;
        return "";
    }
    if (!pc::DriveMapped(letter)) {
        dos.lastError = DriveError(letter);
        return "";
    }
    return pc::CurrentDir(letter);
}

int DriveValid(DosHelpers& dos, std::string_view drive) {
    dos.lastError = 0;
    if (drive.empty()) return 0;
    return pc::DriveMapped(Upper(drive[0])) ? -1 : 0;
}

int LastDrive(DosHelpers& dos) {
    dos.lastError = 0;
    // The cast keeps the character code from turning negative; drive E gives 69.
    return static_cast<unsigned char>(pc::LastDrive());
}

int DriveWritable(DosHelpers& dos, std::string_view drive) {
    dos.lastError = 0;
    if (drive.empty()) {
        dos.lastError = kInvalidDrive;
        return 0;
    }
    const char letter = Upper(drive[0]);
    if (letter < 'A' || letter > 'Z' || !pc::DriveMapped(letter)) {
        dos.lastError = kInvalidDrive;
        return 0;
    }
    std::string host;
    // "C:" without a backslash stands for the drive's current directory, which is where the probe
    // file goes.
    if (int e = pc::TranslatePath(std::string(1, letter) + ":", host); e != 0) {
        dos.lastError = e == kPathNotFound ? kInvalidDrive : e;
        return 0;
    }
    // A fresh name that no file has: created exclusively, then removed.
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string probe =
            host + "/.velkor-probe-" + std::to_string(::getpid()) + "-" + std::to_string(rd());
        // O_EXCL makes open fail when the name exists, so a file already there is neither opened
        // nor removed.
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            return -1;
        }
        // Only a name clash is worth another try with a new random number; any other failure ends
        // the test at once.
        if (errno == EEXIST) continue;
        dos.lastError =
            errno == ENOENT || errno == ENOTDIR ? kInvalidDrive : pc::ErrnoToDosError(errno);
        return 0;
    }
    // All 16 names were taken, which is reported as 75, "Access denied".
    dos.lastError = 75;
    return 0;
}

std::string DosErrorReportText(const DosHelpers& dos) { return ErrorText(dos.lastError); }

void ReportDosError(DosHelpers& dos) {
    // The number is remembered before the box is shown. The last error itself is not cleared.
    dos.rememberedError = dos.lastError;
    ShowDosErrorMessage(15, DosErrorReportText(dos));
}

}  // namespace velkor
