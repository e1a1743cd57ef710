#include "platform/session.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/byte_codec.h"
#include "platform/internal/machine_state.h"

namespace pc {
namespace {

constexpr char kMagic[8] = {'V', 'E', 'L', 'K', 'O', 'R', 'S', 'T'};
constexpr uint32_t kFormat = 1;

}  // namespace

const std::string& SessionDir() { return internal::Machine().sessionDir; }

bool WriteStateFile(const std::string& name, uint64_t fingerprint, const std::string& payload) {
    ByteWriter w;
    w.out.append(kMagic, sizeof kMagic);
    w.Put<uint32_t>(kFormat);
    w.Put<uint64_t>(fingerprint);
    w.Put<uint64_t>(payload.size());
    w.out += payload;
    w.Put<uint64_t>(Fnv1a(payload.data(), payload.size()));
    const std::string path = SessionDir() + "/" + name;
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A cleaner of the temporary area may have taken the folder of a long
    // session away: made again (ours alone, never one found in its place),
    // the session goes on.
    if (fd < 0 && errno == ENOENT && ::mkdir(SessionDir().c_str(), 0700) == 0)
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < w.out.size()) {
        const ssize_t n = ::write(fd, w.out.data() + done, w.out.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

StateFile ReadStateFile(const std::string& name, uint64_t fingerprint, std::string& payload) {
    if (SessionDir().empty()) return StateFile::Missing;
    std::ifstream f(SessionDir() + "/" + name, std::ios::binary);
    if (!f) return StateFile::Missing;
    std::ostringstream ss;
    ss << f.rdbuf();
    const std::string bytes = ss.str();
    if (bytes.size() < sizeof kMagic || bytes.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return StateFile::Damaged;
    ByteReader r(bytes);
    r.pos = sizeof kMagic;
    if (r.Get<uint32_t>() != kFormat || r.Get<uint64_t>() != fingerprint) return StateFile::Damaged;
    const uint64_t n = r.Get<uint64_t>();
    if (!r.ok || n != r.Left() - sizeof(uint64_t)) return StateFile::Damaged;
    std::string body = bytes.substr(r.pos, n);
    r.pos += n;
    if (r.Get<uint64_t>() != Fnv1a(body.data(), body.size()) || !r.ok) return StateFile::Damaged;
    payload = std::move(body);
    return StateFile::Loaded;
}

}  // namespace pc
