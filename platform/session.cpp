#include "platform/session.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/byte_codec.h"
#include "platform/internal/machine_state.h"

namespace pc {
namespace {

constexpr char kMagic[8] = {'V', 'E', 'L', 'K', 'O', 'R', 'S', 'T'};
constexpr uint32_t kFormat = 1;

// All n bytes, or false.
bool WriteAll(int fd, const char* bytes, std::size_t n) {
    while (n > 0) {
        const ssize_t done = ::write(fd, bytes, n);
        if (done <= 0) return false;
        bytes += done;
        n -= static_cast<std::size_t>(done);
    }
    return true;
}

// The whole file in one buffer (what could be read of it); false when it
// cannot be opened.
bool ReadWhole(const std::string& path, std::string& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    std::size_t size = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
    bytes.resize(size + 1);  // sized by fstat; grown below for a file longer by now
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) bytes.resize(2 * bytes.size());
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            bytes.resize(got);
            return true;
        }
        got += static_cast<std::size_t>(n);
    }
}

}  // namespace

const std::string& SessionDir() { return internal::Machine().sessionDir; }

// The file: magic, format, fingerprint, payload size, payload, checksum. The
// payload goes out from where it is, without a copy.
bool WriteStateFile(const std::string& name, uint64_t fingerprint, const std::string& payload) {
    ByteWriter head, tail;
    head.out.append(kMagic, sizeof kMagic);
    head.Put<uint32_t>(kFormat);
    head.Put<uint64_t>(fingerprint);
    head.Put<uint64_t>(payload.size());
    tail.Put<uint64_t>(Fnv1a(payload.data(), payload.size()));
    const std::string path = SessionDir() + "/" + name;
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A cleaner of the temporary area may have taken the folder of a long
    // session away: made again (ours alone, never one found in its place),
    // the session goes on.
    if (fd < 0 && errno == ENOENT && ::mkdir(SessionDir().c_str(), 0700) == 0)
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (!WriteAll(fd, head.out.data(), head.out.size()) || !WriteAll(fd, payload.data(), payload.size()) ||
        !WriteAll(fd, tail.out.data(), tail.out.size())) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

StateFile ReadStateFile(const std::string& name, uint64_t fingerprint, std::string& payload) {
    if (SessionDir().empty()) return StateFile::Missing;
    std::string bytes;
    if (!ReadWhole(SessionDir() + "/" + name, bytes)) return StateFile::Missing;
    if (bytes.size() < sizeof kMagic || bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return StateFile::Damaged;
    ByteReader r(bytes);
    r.pos = sizeof kMagic;
    if (r.Get<uint32_t>() != kFormat || r.Get<uint64_t>() != fingerprint) return StateFile::Damaged;
    const uint64_t n = r.Get<uint64_t>();
    if (!r.ok || r.Left() < sizeof(uint64_t) || n != r.Left() - sizeof(uint64_t)) return StateFile::Damaged;
    const std::size_t body = r.pos;
    r.pos += n;
    if (r.Get<uint64_t>() != Fnv1a(bytes.data() + body, n) || !r.ok) return StateFile::Damaged;
    // The payload moved to the front of the buffer read, which becomes it.
    bytes.erase(0, body);
    bytes.resize(n);
    payload = std::move(bytes);
    return StateFile::Loaded;
}

}  // namespace pc
