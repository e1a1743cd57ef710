// The DOS directory search: the files of one folder whose names match a
// pattern, as DOS would find them. Only names DOS could show are seen (1 to
// 8 characters, optionally a point and up to 3 more); directories and
// anything else that is not a regular file never match; and an entry that
// the drive map would refuse to open (a link leading out of the drive, a
// name no DOS name can reach) is left out, so every name found opens by its
// DOS name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_errors.h"

namespace pc {

// True for a name DOS could show: 1-8 characters, optionally a point and up
// to 3 more; no leading point.
bool IsShortName(std::string_view name);

// Wildcard match without regard to case: "*" any run of characters, "?" any
// one; "*.*" matches names without a point too, and a trailing "." or ".*"
// matches the end of a name without an extension.
bool MatchDosPattern(std::string_view pattern, std::string_view name);

struct FileSearch {
    int error = 0;                   // 0 or the DOS error of the search
    std::vector<std::string> names;  // upper case, sorted, each once
};

// spec: a folder (drive and path optional, "" = the current directory of the
// default drive) and a pattern as its last part. Errors: 64 for an empty spec
// or one of more than 64 characters, 53 when there is no pattern, 76 for a
// folder that is not there or a drive that is not mapped, 71 for a mapped
// drive whose folder is missing, and the drive map's errors for the folder.
// No match is not an error: names is empty.
FileSearch FindFiles(std::string_view spec);

}  // namespace pc
