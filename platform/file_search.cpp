#include "platform/file_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/drives.h"
#include "platform/internal/drive_paths.h"
#include "platform/runtime_file.h"
#include "platform/text.h"

namespace pc {
namespace {

// The drive letter a DOS name refers to.
char DriveOf(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' ? UpperChar(name[0]) : DefaultDrive();
}

// The DOS name of an entry of folder (as the spec gave it).
std::string EntryName(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '\\' || folder.back() == ':') return folder + name;
    return folder + "\\" + name;
}

// True when opening the entry by its DOS name reaches a regular file. The
// drive map finds a DOS name by its exact spelling, else by the first entry
// that matches it without regard to case; when the entry is the only one of
// its name in any case, that is this entry, and it opens when it is a file or
// a link to a file inside the drive (realRoot: the drive's folder, links
// followed). With several spellings of one name, its DOS name is translated
// as opening would translate it.
bool Openable(const std::string& folderDos, const std::string& folderHost,
              const std::string& realRoot, const std::string& name, bool onlySpelling) {
    const std::string path = folderHost + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
    if (onlySpelling) {
        if (S_ISREG(st.st_mode)) return true;
        return internal::InsideFolder(realRoot, internal::RealPath(path)) &&
               ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    std::string host;
    if (TranslatePath(EntryName(folderDos, Upper(name)), host) != 0) return false;
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool IsShortName(std::string_view name) {
    if (name.empty() || name[0] == '.') return false;
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return name.size() <= 8;
    return dot >= 1 && dot <= 8 && name.size() - dot - 1 <= 3 &&
           name.find('.', dot + 1) == std::string_view::npos;
}

bool MatchDosPattern(std::string_view pat, std::string_view name) {
    if (pat.empty()) return name.empty();
    if (pat[0] == '*') {
        if (pat == "*.*") return true;
        for (std::size_t i = 0; i <= name.size(); ++i)
            if (MatchDosPattern(pat.substr(1), name.substr(i))) return true;
        return false;
    }
    if (name.empty()) return pat == "." || pat == ".*" || pat == "*";
    if (pat[0] != '?' && UpperChar(pat[0]) != UpperChar(name[0])) return false;
    return MatchDosPattern(pat.substr(1), name.substr(1));
}

FileSearch FindFiles(std::string_view spec) {
    FileSearch r;
    if (spec.empty() || spec.size() > 64) {
        r.error = kErrBadFileName;
        return r;
    }
    // The folder is everything before the last backslash (the backslash too
    // when it is the root), or the drive alone.
    const std::size_t split = spec.rfind('\\');
    std::size_t folderLength = 0, patternStart = 0;
    if (split != std::string_view::npos) {
        folderLength = split == 0 || (split == 2 && spec[1] == ':') ? split + 1 : split;
        patternStart = split + 1;
    } else if (spec.size() >= 2 && spec[1] == ':') {
        folderLength = patternStart = 2;
    }
    const std::string folder(spec.substr(0, folderLength));
    const std::string_view pattern = spec.substr(patternStart);
    if (pattern.empty()) {
        r.error = kErrFileNotFound;
        return r;
    }
    std::string host;
    if (int e = TranslatePath(folder.empty() ? std::string_view(".") : folder, host); e != 0) {
        // A drive that is not there: no such drive, or one without its disk.
        if (e == kErrDeviceUnavailable) e = UnavailableDriveError(DriveOf(folder));
        r.error = e;
        return r;
    }
    DIR* d = ::opendir(host.c_str());
    if (!d) {
        r.error = errno == ENOENT || errno == ENOTDIR ? kErrPathNotFound : ErrnoToDosError(errno);
        return r;
    }
    std::vector<std::pair<std::string, std::string>> byName;  // DOS name, host name
    while (const dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (!IsShortName(name) || !MatchDosPattern(pattern, name)) continue;
        if (!internal::ValidPart(name) || name.find('\\') != std::string::npos) continue;
        byName.emplace_back(Upper(name), std::move(name));
    }
    ::closedir(d);
    // Sorted by DOS name, the spellings of one name stand together.
    std::sort(byName.begin(), byName.end());
    const std::string realRoot = internal::RealPath(DriveFolder(DriveOf(folder)));
    for (std::size_t i = 0; i < byName.size(); ++i) {
        const bool only = (i == 0 || byName[i - 1].first != byName[i].first) &&
                          (i + 1 == byName.size() || byName[i + 1].first != byName[i].first);
        if (Openable(folder, host, realRoot, byName[i].second, only))
            r.names.push_back(byName[i].first);
    }
    r.names.erase(std::unique(r.names.begin(), r.names.end()), r.names.end());
    return r;
}

}  // namespace pc
