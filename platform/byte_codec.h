// Little-endian byte encoding of scalars and texts, for the files that carry
// state across a chain. Floats go by their bits, so they cross exactly.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace pc {

template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 1, uint8_t,
               std::conditional_t<sizeof(T) == 2, uint16_t,
               std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

struct ByteWriter {
    std::string out;
    template <class T> void Put(T x) { PutAll(&x, 1); }
    // n scalars in a row, each as Put writes it, in one step.
    template <class T> void PutAll(const T* items, std::size_t n) {
        static_assert(std::is_arithmetic_v<T>);
        const std::size_t at = out.size();
        out.resize(at + n * sizeof(T));
        char* to = out.data() + at;
        if constexpr (std::endian::native == std::endian::little) {
            if (n != 0) std::memcpy(to, items, n * sizeof(T));
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                const auto u = std::bit_cast<BitsOf<T>>(items[k]);
                for (std::size_t i = 0; i < sizeof(T); ++i) *to++ = static_cast<char>((u >> (8 * i)) & 0xFF);
            }
        }
    }
    void PutText(const std::string& s) {
        Put<uint32_t>(static_cast<uint32_t>(s.size()));
        out += s;
    }
};

// Reads what a ByteWriter wrote. Any read past the end clears ok and gives
// zeros, so a caller checks ok once at the end.
struct ByteReader {
    const std::string& in;
    std::size_t pos = 0;
    bool ok = true;
    explicit ByteReader(const std::string& bytes) : in(bytes) {}
    bool Need(std::size_t n) {
        if (ok && in.size() - pos < n) ok = false;
        return ok;
    }
    std::size_t Left() const { return in.size() - pos; }
    template <class T> T Get() {
        T x{};
        GetAll(&x, 1);
        return x;
    }
    // n scalars in a row, as PutAll wrote them; items untouched when the
    // bytes run out.
    template <class T> void GetAll(T* items, std::size_t n) {
        static_assert(std::is_arithmetic_v<T>);
        if (n > Left() / sizeof(T)) ok = false;
        if (!ok) return;
        const char* from = in.data() + pos;
        if constexpr (std::endian::native == std::endian::little) {
            if (n != 0) std::memcpy(items, from, n * sizeof(T));
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                BitsOf<T> u = 0;
                for (std::size_t i = 0; i < sizeof(T); ++i)
                    u = static_cast<BitsOf<T>>(u | (static_cast<BitsOf<T>>(static_cast<uint8_t>(*from++)) << (8 * i)));
                items[k] = std::bit_cast<T>(u);
            }
        }
        pos += n * sizeof(T);
    }
    std::string GetText() {
        const uint32_t n = Get<uint32_t>();
        if (!Need(n)) return {};
        std::string s = in.substr(pos, n);
        pos += n;
        return s;
    }
};

// 64-bit FNV-1a, for checksums of state files and schema fingerprints.
inline uint64_t Fnv1a(const void* data, std::size_t n, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace pc
