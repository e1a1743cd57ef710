// A fresh host folder mapped as drive C: for one test, removed afterwards.
#pragma once

#include <ftw.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "e2e_util.h"

namespace velkor::testing {

inline int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    ::chmod(path, 0755);
    // Used as the nftw callback: a nonzero result ends the walk. FTW_DEPTH hands over a folder's
    // contents before the folder itself, so remove finds the folder already empty.
    return ::remove(path);
}

class TempDrive : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, because mkdtemp fills in the X characters in place; root then takes
        // the finished name.
        char tmpl[] = "/tmp/velkor-files-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        ::setenv("VELKOR_DRIVE_C", root.c_str(), 1);
    }
    void TearDown() override {
        ::nftw(root.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
        ::unsetenv("VELKOR_DRIVE_C");
    }
    // The relative name uses host slashes: "DATA/FILES.INX" here is the file the program knows as
    // C:\DATA\FILES.INX.
    std::string HostFile(const std::string& rel) const { return root + "/" + rel; }
    void WriteHost(const std::string& rel, const std::string& bytes) const {
        e2e::Touch(HostFile(rel), bytes);
    }
    std::string ReadHost(const std::string& rel) const { return e2e::ReadFile(HostFile(rel)); }
    // Tests existence alone, so a folder or an unreadable file counts too.
    bool HostExists(const std::string& rel) const {
        return ::access(HostFile(rel).c_str(), F_OK) == 0;
    }
    std::string root;
};

inline std::string Fixture(const std::string& name) {
    return e2e::ReadFile(std::string(VELKOR_FILES_DATA) + "/" + name);
}

}  // namespace velkor::testing
