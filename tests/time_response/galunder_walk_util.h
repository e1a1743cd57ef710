// What the time-response walks share: the block they start from, the stored
// references, the blocks a walk appended, and the walk fixture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "e2e_util.h"
#include "shell/datafiles.h"

namespace galunder_walk {

inline const std::string kWalks = VELKOR_TIME_WALKS_DIR;

// A block that starts the program on a file of the walk's folder; a forced
// response names its excitation file.
inline std::string BlockFor(const std::string& file, const std::string& action = "IR",
                            const std::string& excitation = "") {
    std::string block = "DataFileName = \"C:\\" + file + "\"\nActionCode = \"" + action + "\"\nPrinterType = \"EPSON\"\n";
    if (!excitation.empty()) block += "ExcitationFileName = \"C:\\" + excitation + "\"\n";
    return block;
}

// A response of walk_reference.txt (make_walk_reference.py).
inline std::vector<double> Reference(const std::string& name) {
    std::istringstream in(e2e::ReadFile(kWalks + "/walk_reference.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + " ", 0) != 0) continue;
        std::istringstream values(line.substr(name.size()));
        std::vector<double> v;
        double x = 0;
        while (values >> x) v.push_back(x);
        return v;
    }
    ADD_FAILURE() << "no reference " << name;
    return {};
}

// The time-response blocks appended to a filter data file.
inline std::vector<velkor::TimeResponseBlock> SavedBlocks(const std::string& path) {
    velkor::FilterDataFile file;
    velkor::Status read = velkor::ReadFilterDataFile(e2e::ReadFile(path), file);
    EXPECT_TRUE(read.ok) << read.message;
    std::vector<velkor::TimeResponseBlock> blocks;
    for (const auto& b : file.appended)
        if (const auto* t = std::get_if<velkor::TimeResponseBlock>(&b)) blocks.push_back(*t);
    return blocks;
}

// Keys: floating-point coefficients, then NEW (the highlight is on item 2).
inline const std::string kFloatCoefficients = "{Enter}{Enter}";
inline const std::string kNewFromItem2 = "{Down}{Down}{Down}{Enter}";
// Save from the menu with the highlight on item 6, then the confirmation key.
inline const std::string kSaveFromItem6 = "{Down}{Enter}{Down}{Down}{Enter}{Enter}x";

class GalunderWalk : public e2e::WalkTest {
  protected:
    void Copy(const std::string& file) {
        std::filesystem::copy_file(kWalks + "/" + file, folder + "/" + file);
    }
    void Galunder(const std::string& file, const std::string& keys, const std::string& action = "IR",
                  const std::string& excitation = "", std::vector<e2e::EnvVar> env = {}) {
        env.push_back(e2e::StopAt("VELKOR25"));
        WalkWithBlock("galunder", BlockFor(file, action, excitation), {.keys = keys, .env = env});
        ASSERT_EQ(run.status, 0) << run.log;
    }
    const e2e::LoggedScreen& Last() { return screens.back(); }
};

}  // namespace galunder_walk
