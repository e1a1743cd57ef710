#include "shell/handover.h"

#include <array>
#include <bit>
#include <cstring>
#include <sstream>

namespace velkor {
namespace {

// Type tags written in front of every field, so a block of another schema
// cannot be read as this one even when its byte count happens to fit.
enum Tag : uint8_t { kText = 1, kI16, kI32, kF32, kF64, kFixed, kBounded };

template <class T> constexpr Tag TagOf();
template <> constexpr Tag TagOf<int16_t>() { return kI16; }
template <> constexpr Tag TagOf<int32_t>() { return kI32; }
template <> constexpr Tag TagOf<float>() { return kF32; }
template <> constexpr Tag TagOf<double>() { return kF64; }

struct Writer {
    std::string out;
    void Raw(const void* p, std::size_t n) { out.append(static_cast<const char*>(p), n); }
    template <class T> void Scalar(T x) {
        using U = std::conditional_t<sizeof(T) == 2, uint16_t,
                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
        U u = std::bit_cast<U>(x);
        for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    void Field(const char*, std::string& s) {
        out.push_back(kText);
        Scalar<uint32_t>(static_cast<uint32_t>(s.size()));
        out += s;
    }
    template <class T> void Field(const char*, T& x) {
        out.push_back(TagOf<T>());
        Scalar<T>(x);
    }
    template <class T, std::size_t N> void Field(const char*, std::array<T, N>& a) {
        out.push_back(kFixed);
        out.push_back(TagOf<T>());
        Scalar<uint32_t>(N);
        for (T& x : a) Scalar<T>(x);
    }
    template <class T> void Field(const char*, pc::BoundedArray<T>& a) {
        out.push_back(kBounded);
        out.push_back(TagOf<T>());
        Scalar<int32_t>(a.lower);
        Scalar<int32_t>(a.upper);
        for (T& x : a.items) Scalar<T>(x);
    }
};

struct Reader {
    const std::string& in;
    std::size_t pos = 0;
    bool ok = true;
    bool Need(std::size_t n) {
        if (!ok || in.size() - pos < n) ok = false;
        return ok;
    }
    bool Expect(uint8_t tag) {
        if (!Need(1) || static_cast<uint8_t>(in[pos]) != tag) return ok = false;
        ++pos;
        return true;
    }
    template <class T> T Scalar() {
        using U = std::conditional_t<sizeof(T) == 2, uint16_t,
                  std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>;
        if (!Need(sizeof(U))) return T{};
        U u = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            u |= static_cast<U>(static_cast<uint8_t>(in[pos + i])) << (8 * i);
        pos += sizeof(U);
        return std::bit_cast<T>(u);
    }
    void Field(const char*, std::string& s) {
        if (!Expect(kText)) return;
        uint32_t n = Scalar<uint32_t>();
        if (!Need(n)) return;
        s.assign(in, pos, n);
        pos += n;
    }
    template <class T> void Field(const char*, T& x) {
        if (Expect(TagOf<T>())) x = Scalar<T>();
    }
    template <class T, std::size_t N> void Field(const char*, std::array<T, N>& a) {
        if (!Expect(kFixed) || !Expect(TagOf<T>())) return;
        if (Scalar<uint32_t>() != N) { ok = false; return; }
        for (T& x : a) x = Scalar<T>();
    }
    template <class T> void Field(const char*, pc::BoundedArray<T>& a) {
        if (!Expect(kBounded) || !Expect(TagOf<T>())) return;
        int32_t lo = Scalar<int32_t>(), hi = Scalar<int32_t>();
        if (!ok) return;
        // Bounds beyond what the remaining bytes can hold mean a damaged file.
        int64_t count = hi < lo ? 0 : int64_t{hi} - lo + 1;
        if (count < 0 || static_cast<uint64_t>(count) * sizeof(T) > in.size() - pos) { ok = false; return; }
        a.lower = lo;
        a.upper = hi < lo ? lo - 1 : hi;
        a.items.resize(static_cast<std::size_t>(count));
        for (T& x : a.items) x = Scalar<T>();
    }
};

// Folds every field's name and type into a 64-bit FNV-1a hash.
struct SchemaHasher {
    uint64_t h = 1469598103934665603ull;
    void Mix(const char* s) {
        for (; *s; ++s) { h ^= static_cast<uint8_t>(*s); h *= 1099511628211ull; }
        h ^= 0xFF;
        h *= 1099511628211ull;
    }
    void Mix(uint8_t t) { h ^= t; h *= 1099511628211ull; }
    void Field(const char* n, std::string&) { Mix(n); Mix(kText); }
    template <class T> void Field(const char* n, T&) { Mix(n); Mix(TagOf<T>()); }
    template <class T, std::size_t N> void Field(const char* n, std::array<T, N>&) {
        Mix(n); Mix(kFixed); Mix(TagOf<T>()); Mix(static_cast<uint8_t>(N));
    }
    template <class T> void Field(const char* n, pc::BoundedArray<T>&) { Mix(n); Mix(kBounded); Mix(TagOf<T>()); }
};

// Texts stand between double quotes as they are, so DOS names read naturally.
std::string Quote(const std::string& s) { return "\"" + s + "\""; }

template <class T> std::string NumText(T x) {
    std::ostringstream o;
    if constexpr (std::is_floating_point_v<T>) {
        o.precision(std::is_same_v<T, float> ? 9 : 17);
        o << x;
    } else {
        o << static_cast<long long>(x);
    }
    return o.str();
}

struct Dumper {
    std::string out;
    void Field(const char* n, std::string& s) { out += std::string(n) + " = " + Quote(s) + "\n"; }
    template <class T> void Field(const char* n, T& x) { out += std::string(n) + " = " + NumText(x) + "\n"; }
    template <class T, std::size_t N> void Field(const char* n, std::array<T, N>& a) {
        out += std::string(n) + " = [";
        for (std::size_t i = 0; i < N; ++i) out += (i ? " " : "") + NumText(a[i]);
        out += "]\n";
    }
    template <class T> void Field(const char* n, pc::BoundedArray<T>& a) {
        out += std::string(n) + " = (" + std::to_string(a.lower) + " To " + std::to_string(a.upper) + ") [";
        for (std::size_t i = 0; i < a.items.size(); ++i) out += (i ? " " : "") + NumText(a.items[i]);
        out += "]\n";
    }
};

}  // namespace

uint64_t HandOverSchemaFingerprint() {
    static const uint64_t fp = [] {
        HandOver b;
        SchemaHasher h;
        VisitFields(h, b);
        return h.h;
    }();
    return fp;
}

std::string EncodeHandOver(const HandOver& b) {
    Writer w;
    VisitFields(w, const_cast<HandOver&>(b));  // the writer only reads
    return std::move(w.out);
}

bool DecodeHandOver(const std::string& bytes, HandOver& b) {
    HandOver tmp;
    Reader r{bytes};
    VisitFields(r, tmp);
    if (!r.ok || r.pos != bytes.size()) return false;
    b = std::move(tmp);
    return true;
}

std::string DumpHandOver(const HandOver& b) {
    Dumper d;
    VisitFields(d, const_cast<HandOver&>(b));  // the dumper only reads
    return std::move(d.out);
}

}  // namespace velkor
