/*
 * Maps drive letters to host folders and turns DOS names into host paths. TranslatePath is the
 * centre: it picks the drive, joins the drive's current directory with the name, matches each part
 * against the host folder and checks that links do not lead outside. ChangeDir runs on top of it
 * and stores its result in the machine state, where the next relative name starts from.
 * DriveFolder reads the environment on each call, so a drive counts as mapped only while its
 * folder exists.
 */
#include "platform/drives.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/internal/machine_state.h"
#include "platform/machine.h"

namespace pc {
namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperText(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = Upper(c);
    return u;
}

// The folder C: stands for when VELKOR_DRIVE_C is not set: the current folder
// of the first program of the session, which every chained program inherits.
std::string StartFolder() {
    char buf[PATH_MAX];
    return ::getcwd(buf, sizeof buf) ? buf : ".";
}

std::string RealPath(const std::string& p) {
    char buf[PATH_MAX];
    return ::realpath(p.c_str(), buf) ? buf : "";
}

bool IsDir(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& p) {
    struct stat st {};
    // lstat does not follow links, so a dangling link counts as existing. TranslatePath then
    // refuses it, because RealPath gives "" for it.
    return ::lstat(p.c_str(), &st) == 0;
}

// The entry of a folder whose name matches without regard to case; "" when none.
std::string FindNoCase(const std::string& dir, const std::string& name) {
    // An exact match wins over entries that differ only in case, and saves the scan.
    if (Exists(dir + "/" + name)) return name;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return "";
    std::string found;
    const std::string want = UpperText(name);
    while (dirent* e = ::readdir(d)) {
        if (UpperText(e->d_name) == want) {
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
    std::size_t i = 0;
    // The bound is inclusive so that the last part is handled too; an empty path yields one empty
    // part, which is dropped. Doubled backslashes vanish the same way.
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

bool ValidPart(const std::string& p) {
    for (char c : p) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || c == ':' || c == '*' || c == '?' || c == '<' || c == '>' || c == '|' || c == '"') return false;
    }
    return true;
}

}  // namespace

std::string DriveFolder(char letter) {
    letter = Upper(letter);
    if (letter < 'A' || letter > 'Z') return "";
    const std::string var = std::string("VELKOR_DRIVE_") + letter;
    std::string dir = Env(var.c_str());
    if (dir.empty() && letter == 'C') {
        // Taken once, on the first call that needs it; a later change of the process's folder does
        // not move C:.
        static const std::string start = StartFolder();
        dir = start;
    }
    if (dir.empty() || !IsDir(dir)) return "";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool DriveMapped(char letter) { return !DriveFolder(letter).empty(); }

char LastDrive() {
    for (char l = 'Z'; l >= 'A'; --l)
        if (DriveMapped(l)) return l;
    return 'C';
}

char DefaultDrive() { return internal::Machine().defaultDrive; }

void SetDefaultDrive(char letter) {
    letter = Upper(letter);
    // An unmapped letter is ignored and the old default stays.
    if (DriveMapped(letter)) internal::Machine().defaultDrive = letter;
}

std::string CurrentDir(char letter) {
    letter = Upper(letter);
    if (letter < 'A' || letter > 'Z') return "\\";
    // The stored text has no leading backslash, so the root is stored as "" and shown as "\".
    return "\\" + internal::Machine().currentDir[static_cast<std::size_t>(letter - 'A')];
}

int TranslatePath(std::string_view name, std::string& hostPath) {
    if (name.empty()) return kDosBadFileName;
    // A forward slash would let a host path in; DOS names use backslashes.
    if (name.find('/') != std::string_view::npos) return kDosPathNotFound;
    char drive = DefaultDrive();
    // A drive prefix does not make a name absolute: "D:X" still starts from the current directory
    // of D:.
    if (name.size() >= 2 && name[1] == ':') {
        drive = Upper(name[0]);
        if (drive < 'A' || drive > 'Z') return kDosBadFileName;
        name.remove_prefix(2);
    }
    const std::string root = DriveFolder(drive);
    if (root.empty()) return kDosDeviceUnavailable;
    std::vector<std::string> parts;
    if (name.empty() || name[0] != '\\') {
        // The stored directory goes into parts first, so ".." in the name climbs from there:
        // DATA\OLD with "..\x.txt" gives DATA, x.txt.
        if (!Resolve(internal::Machine().currentDir[static_cast<std::size_t>(drive - 'A')], parts))
            return kDosPathNotFound;
    }
    if (!Resolve(name, parts)) return kDosPathNotFound;
    std::string host = root;
    bool exists = true;
    for (const std::string& p : parts) {
        if (!ValidPart(p)) return kDosBadFileName;
        // After the first missing part nothing below it can exist, so the rest is only
        // upper-cased: "new\a.txt" becomes NEW/A.TXT.
        std::string entry = exists ? FindNoCase(host, p) : "";
        if (entry.empty()) {
            exists = false;
            entry = UpperText(p);
        }
        host += "/" + entry;
    }
    // A link inside the drive may point anywhere: whatever exists of the path
    // must still lie inside the drive's folder once links are followed.
    const std::string realRoot = RealPath(root);
    // Cuts parts off the end until something exists, since realpath cannot resolve a path that is
    // yet to be created.
    std::string probe = host;
    while (!Exists(probe) && probe.size() > root.size()) probe.erase(probe.rfind('/'));
    const std::string realProbe = RealPath(probe);
    // The slash after the root matters: without it a root /srv/c would also accept /srv/c2.
    if (Exists(probe) && (realProbe.empty() ||
                          (realProbe != realRoot && realProbe.compare(0, realRoot.size() + 1, realRoot + "/") != 0)))
        return kDosPathNotFound;
    hostPath = host;
    return 0;
}

int ChangeDir(std::string_view dosPath) {
    std::string_view rest = dosPath;
    char drive = DefaultDrive();
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = Upper(rest[0]);
        rest.remove_prefix(2);
    }
    std::string host;
    // The machine state changes only after both checks pass, so a failed call leaves the directory
    // as it was. TranslatePath has also proved the drive letter to be A to Z, which the index
    // below relies on.
    if (int e = TranslatePath(dosPath, host); e != 0) return e;
    if (!IsDir(host)) return kDosPathNotFound;
    // Keep the directory as DOS names, as they were found on the host.
    const std::string root = DriveFolder(drive);
    // Skips the root and its slash: /srv/c/DATA/OLD under /srv/c leaves DATA/OLD, stored as
    // DATA\OLD.
    std::string rel = host.size() > root.size() ? host.substr(root.size() + 1) : "";
    for (char& c : rel) c = c == '/' ? '\\' : Upper(c);
    internal::Machine().currentDir[static_cast<std::size_t>(drive - 'A')] = rel;
    return 0;
}

}  // namespace pc
