// Host-path checks shared by the drive map and the directory search.
#pragma once

#include <string>
#include <string_view>

namespace pc::internal {

// The host path with every link followed; "" when it cannot be resolved.
std::string RealPath(const std::string& path);
// True when realPath (resolved) is realRoot or lies below it.
bool InsideFolder(const std::string& realRoot, const std::string& realPath);
// True when a DOS name part holds no character a DOS name cannot have.
bool ValidPart(std::string_view part);

}  // namespace pc::internal
