/*
 * Appends printer output to a host file and breaks printed lines at the device width. PrinterWrite
 * and PrinterPrint both end in AppendBytes, which opens and closes the file on every call, so no
 * descriptor is held in between. They share gColumn, which carries the position from one call to
 * the next; PrinterWrite only resets it, at CR or LF.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/machine.h"

namespace pc {
namespace {

constexpr int kDeviceWidth = 80;
int gColumn = 0;  // the print head's column, for the line break at the width

bool AppendBytes(std::string_view bytes) {
    const int fd = ::open(PrinterPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0;
}

}  // namespace

std::string PrinterPath() {
    const std::string p = Env("VELKOR_LPT1");
    return p.empty() ? "LPT1.PRN" : p;
}

bool PrinterReady() {
    const int fd = ::open(PrinterPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool PrinterWrite(std::string_view bytes) {
    for (char c : bytes) {
        if (c == '\r' || c == '\n') gColumn = 0;
    }
    return AppendBytes(bytes);
}

bool PrinterPrint(std::string_view text, bool noNewLine) {
    std::string out;
    out.reserve(text.size() + 4);
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            gColumn = 0;
        } else if (gColumn == kDeviceWidth) {
            // The break waits for the next printable character, so a line of exactly 80 followed
            // by CR LF gets no extra empty line.
            out += "\r\n";
            gColumn = 0;
        }
        out.push_back(c);
        if (c != '\r' && c != '\n') ++gColumn;
    }
    if (!noNewLine) {
        out += "\r\n";
        gColumn = 0;
    }
    return AppendBytes(out);
}

}  // namespace pc
