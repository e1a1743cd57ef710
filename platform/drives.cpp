/*
 * Maps drive letters to host folders and turns DOS names into host paths, one component at a time.
 * The folder of a letter comes from the environment on each call, while the default drive and each
 * drive's current directory live in the shared machine state. TranslatePath is the centre:
 * ChangeDir and ProbeWritable go through it, and it starts a relative name from the directory
 * ChangeDir stored. Links are followed only to check that the result still lies under the drive's
 * folder.
 */
#include "platform/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/internal/drive_paths.h"
#include "platform/internal/machine_state.h"
#include "platform/machine.h"
#include "platform/runtime_file.h"
#include "platform/text.h"

namespace pc {
namespace {

// The folder C: stands for when VELKOR_DRIVE_C is not set: the current folder
// of the first program of the session, which every chained program inherits.
std::string StartFolder() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? buf : ".";
}

bool IsDir(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat makes a dangling link count as existing. TranslatePath relies on this: it stops at such a
// link, finds no real path for it and refuses the name.
bool Exists(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// The entry of a folder whose name matches without regard to case; "" when none.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    // The exact spelling wins. Otherwise the first match in directory order is taken, which
    // matters when a host folder holds both "a.txt" and "A.TXT".
    if (Exists(dir + "/" + name)) return name;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return "";
    std::string found;
    const std::string want = Upper(name);
    while (dirent* e = ::readdir(d)) {
        if (Upper(e->d_name) == want) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

// Splits a DOS path into its components, resolving "." and "..";
// false when ".." would climb past the root.
bool Resolve(std::string_view path, std::vector<std::string>& parts) {
    // Components are added to what parts already holds, so a second call continues from the first.
    // With DATA and RUN in parts, "..\X" leaves DATA and X. Empty components, as from a leading or
    // doubled backslash, are skipped.
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find('\\', i);
        if (j == std::string_view::npos) j = path.size();
        const std::string_view part = path.substr(i, j - i);
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        i = j + 1;
    }
    return true;
}

// The folder named for a drive letter, whether or not it is there.
std::string NamedFolder(char letter) {
    letter = UpperChar(letter);
    if (letter < 'A' || letter > 'Z') return "";
    const std::string var = std::string("VELKOR_DRIVE_") + letter;
    std::string dir = Env(var.c_str());
    if (dir.empty() && letter == 'C') {
        // Read once, on the first need, so a later change of the process's working directory does
        // not move C:.
        static const std::string start = StartFolder();
        dir = start;
    }
    return dir;
}

}  // namespace

namespace internal {

std::string RealPath(const std::string& p) {
    char buf[PATH_MAX];
    return ::realpath(p.c_str(), buf) ? buf : "";
}

bool InsideFolder(const std::string& realRoot, const std::string& realPath) {
    // RealPath gives "" on failure, so a path that cannot be resolved counts as outside. The
    // prefix compared ends in a separator, else "/home/ab" would pass as lying in "/home/a".
    if (realPath.empty() || realRoot.empty()) return false;
    if (realPath == realRoot) return true;
    // The root folder "/" already ends in the separator.
    const std::string below = realRoot.back() == '/' ? realRoot : realRoot + "/";
    return realPath.compare(0, below.size(), below) == 0;
}

// Slashes are not tested here: TranslatePath refuses "/" beforehand and splits at backslashes.
bool ValidPart(std::string_view p) {
    for (char c : p) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || c == ':' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|' ||
            c == '"')
            return false;
    }
    return true;
}

}  // namespace internal

std::string NamedDriveFolder(char letter) { return NamedFolder(letter); }

std::string MissingDriveNote(std::size_t width) {
    std::string vars, folder;
    int missing = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (GetDriveState(letter) != DriveState::Missing) continue;
        vars += (missing++ ? ", VELKOR_DRIVE_" : "VELKOR_DRIVE_") + std::string(1, letter);
        folder = NamedFolder(letter);
    }
    if (missing == 0) return "";
    if (missing > 1) {
        const std::string tail = " name missing folders";
        if (vars.size() + tail.size() > width) vars = vars.substr(0, width - tail.size() - 3) + "...";
        return vars + tail;
    }
    const std::string start = vars + " names the missing folder ";
    // The end of a long folder name is kept, as it tells more than the start. For D: the text
    // before it takes 40 characters, so width 60 leaves room for 20: "..." and the last 17.
    const std::size_t room = width > start.size() + 3 ? width - start.size() : 3;
    return start + (folder.size() > room ? "..." + folder.substr(folder.size() - (room - 3)) : folder);
}

// Trailing slashes go, except for a lone "/", because ChangeDir cuts off this length plus one
// separator to get the part below the root.
std::string DriveFolder(char letter) {
    std::string dir = NamedFolder(letter);
    if (dir.empty() || !IsDir(dir)) return "";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool DriveMapped(char letter) { return !DriveFolder(letter).empty(); }

DriveState GetDriveState(char letter) {
    const std::string dir = NamedFolder(letter);
    if (dir.empty()) return DriveState::NotMapped;
    return IsDir(dir) ? DriveState::Ready : DriveState::Missing;
}

int UnavailableDriveError(char letter) {
    return GetDriveState(letter) == DriveState::Missing ? kErrDiskNotReady : kErrPathNotFound;
}

int ProbeWritable(char letter) {
    letter = UpperChar(letter);
    if (!DriveMapped(letter)) return kErrInvalidDrive;
    std::string host;
    // A letter and colon alone mean the drive's current directory, not its root, so that is the
    // folder probed.
    if (int e = TranslatePath(std::string(1, letter) + ":", host); e != 0)
        return e == kErrPathNotFound ? kErrInvalidDrive : e;
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const std::string probe =
            host + "/.velkor-probe-" + std::to_string(::getpid()) + "-" + std::to_string(rd());
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
            return 0;
        }
        if (errno == EEXIST) continue;
        // TranslatePath accepts parts that do not exist, so a current directory deleted since
        // ChangeDir shows up only here, as ENOENT.
        return errno == ENOENT || errno == ENOTDIR ? kErrInvalidDrive : ErrnoToDosError(errno);
    }
    return kErrAccessDenied;
}

char LastDrive() {
    for (char l = 'Z'; l >= 'A'; --l)
        if (DriveMapped(l)) return l;
    return 'C';
}

char DefaultDrive() { return internal::Machine().defaultDrive; }

// A letter without a folder is ignored and the default drive stays as it was.
void SetDefaultDrive(char letter) {
    letter = UpperChar(letter);
    if (DriveMapped(letter)) internal::Machine().defaultDrive = letter;
}

std::string CurrentDir(char letter) {
    letter = UpperChar(letter);
    if (letter < 'A' || letter > 'Z') return "\\";
    // The stored directory has no leading backslash; it is empty at the root.
    return "\\" + internal::Machine().currentDir[static_cast<std::size_t>(letter - 'A')];
}

int TranslatePath(std::string_view name, std::string& hostPath) {
    if (name.empty()) return kErrBadFileName;
    // A forward slash would let a host path in; DOS names use backslashes.
    if (name.find('/') != std::string_view::npos) return kErrPathNotFound;
    char drive = DefaultDrive();
    if (name.size() >= 2 && name[1] == ':') {
        drive = UpperChar(name[0]);
        if (drive < 'A' || drive > 'Z') return kErrBadFileName;
        name.remove_prefix(2);
    }
    const std::string root = DriveFolder(drive);
    if (root.empty()) return kErrDeviceUnavailable;
    std::vector<std::string> parts;
    // Only a name without a leading backslash starts from the drive's current directory. "D:"
    // alone is empty by now and so yields that directory itself.
    if (name.empty() || name[0] != '\\') {
        if (!Resolve(internal::Machine().currentDir[static_cast<std::size_t>(drive - 'A')], parts))
            return kErrPathNotFound;
    }
    if (!Resolve(name, parts)) return kErrPathNotFound;
    std::string host = root;
    bool exists = true;
    for (const std::string& p : parts) {
        if (!internal::ValidPart(p)) return kErrBadFileName;
        // Once one part is missing, nothing below it can exist, so the rest is not searched. With
        // a host folder "Data", "data\new.txt" becomes Data/NEW.TXT.
        std::string entry = exists ? FindNoCase(host, p) : "";
        if (entry.empty()) {
            exists = false;
            entry = Upper(p);
        }
        host += "/" + entry;
    }
    // A link inside the drive may point anywhere: whatever exists of the path
    // must still lie inside the drive's folder once links are followed.
    const std::string realRoot = internal::RealPath(root);
    // Drops the missing tail, so Data/NEW.TXT is checked as Data, the deepest entry there is.
    std::string probe = host;
    while (!Exists(probe) && probe.size() > root.size()) probe.erase(probe.rfind('/'));
    if (Exists(probe) && !internal::InsideFolder(realRoot, internal::RealPath(probe)))
        return kErrPathNotFound;
    // Set only on success; after an error the caller's string is unchanged.
    hostPath = host;
    return 0;
}

int ChangeDir(std::string_view dosPath) {
    std::string_view rest = dosPath;
    char drive = DefaultDrive();
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = UpperChar(rest[0]);
        rest.remove_prefix(2);
    }
    std::string host;
    // Must come before the letter is used as an index below: success here proves that it is A to
    // Z.
    if (int e = TranslatePath(dosPath, host); e != 0) return e;
    if (!IsDir(host)) return kErrPathNotFound;
    // Keep the directory as DOS names, as they were found on the host.
    const std::string root = DriveFolder(drive);
    std::string rel = host.size() > root.size() ? host.substr(root.size() + 1) : "";
    for (char& c : rel) c = c == '/' ? '\\' : UpperChar(c);
    // Only this drive's directory changes; the default drive does not, even when the path names
    // another one.
    internal::Machine().currentDir[static_cast<std::size_t>(drive - 'A')] = rel;
    return 0;
}

}  // namespace pc
