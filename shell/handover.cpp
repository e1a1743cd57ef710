/*
 * Carries the hand-over block through four visitors that share one set of Field overloads: one
 * writes bytes, one reads them back, one hashes the layout and one prints text. VisitFields walks
 * the block and its extensions in a fixed order, so a field added there reaches all four. The byte
 * stream holds type tags but no field names, so the reader has to take the fields in exactly the
 * order and form the writer used. Names count only in the hash, which callers store and compare
 * beside the bytes.
 */
#include "shell/handover.h"

#include <array>
#include <sstream>

#include "platform/byte_codec.h"

namespace velkor {
namespace {

// Type tags written in front of every field, so a block of another schema
// cannot be read as this one even when its byte count happens to fit.
enum Tag : uint8_t { kText = 1, kI16, kI32, kF32, kF64, kFixed, kBounded };

// Has no body on purpose of use: a field of a type without a specialisation below does not build.
// A new field type needs a tag, a specialisation here and nothing else if it is a plain number.
template <class T> constexpr Tag TagOf();
template <> constexpr Tag TagOf<int16_t>() { return kI16; }
template <> constexpr Tag TagOf<int32_t>() { return kI32; }
template <> constexpr Tag TagOf<float>() { return kF32; }
template <> constexpr Tag TagOf<double>() { return kF64; }

// Every overload here needs its exact counterpart in Reader. The array overloads are more
// specialised than the plain T& one, so the compiler prefers them for arrays.
struct Writer {
    pc::ByteWriter w;
    void Field(const char*, std::string& s) {
        w.Put<uint8_t>(kText);
        w.PutText(s);
    }
    template <class T> void Field(const char*, T& x) {
        w.Put<uint8_t>(TagOf<T>());
        w.Put<T>(x);
    }
    template <class T, std::size_t N> void Field(const char*, std::array<T, N>& a) {
        w.Put<uint8_t>(kFixed);
        w.Put<uint8_t>(TagOf<T>());
        w.Put<uint32_t>(N);
        for (T& x : a) w.Put<T>(x);
    }
    // The number of items is not written, as the reader derives it from the bounds. Bounds 1 and 3
    // must therefore come with exactly three items.
    template <class T> void Field(const char*, pc::BoundedArray<T>& a) {
        w.Put<uint8_t>(kBounded);
        w.Put<uint8_t>(TagOf<T>());
        w.Put<int32_t>(a.lower);
        w.Put<int32_t>(a.upper);
        for (T& x : a.items) w.Put<T>(x);
    }
};

// Errors are collected in r.ok instead of being returned. Nothing here sets it back to true, and
// DecodeHandOver tests it once after the whole walk.
struct Reader {
    pc::ByteReader r;
    bool Expect(uint8_t tag) {
        if (r.Get<uint8_t>() != tag) r.ok = false;
        // Returns the overall state and not just this comparison, so a failure in an earlier field
        // also stops this one.
        return r.ok;
    }
    void Field(const char*, std::string& s) {
        if (Expect(kText)) s = r.GetText();
    }
    template <class T> void Field(const char*, T& x) {
        if (Expect(TagOf<T>())) x = r.Get<T>();
    }
    template <class T, std::size_t N> void Field(const char*, std::array<T, N>& a) {
        if (!Expect(kFixed) || !Expect(TagOf<T>())) return;
        // After a wrong length the loop still runs over the N elements of the array, never over
        // the length read, and the decoded block is then dropped.
        if (r.Get<uint32_t>() != N) r.ok = false;
        for (T& x : a) x = r.Get<T>();
    }
    template <class T> void Field(const char*, pc::BoundedArray<T>& a) {
        if (!Expect(kBounded) || !Expect(TagOf<T>())) return;
        const int32_t lo = r.Get<int32_t>(), hi = r.Get<int32_t>();
        if (!r.ok) return;
        // Bounds beyond what the remaining bytes can hold mean a damaged file.
        const int64_t count = hi < lo ? 0 : int64_t{hi} - lo + 1;
        // The test comes before resize, so damaged bounds cannot ask for a huge array. The count
        // is 64 bits wide because bounds from -2147483648 to 2147483647 give 4294967296 items.
        if (static_cast<uint64_t>(count) * sizeof(T) > r.Left()) {
            r.ok = false;
            return;
        }
        a.lower = lo;
        // Every empty range is stored in one form: 0 To -5 becomes 0 To -1. The subtraction cannot
        // overflow, since hi < lo rules out the lowest value for lo.
        a.upper = hi < lo ? lo - 1 : hi;
        a.items.resize(static_cast<std::size_t>(count));
        for (T& x : a.items) x = r.Get<T>();
    }
};

// Folds every field's name and type into one hash.
struct SchemaHasher {
    uint64_t h = pc::Fnv1a(nullptr, 0);
    void Mix(const char* name, uint8_t tag, uint32_t n = 0) {
        // The + 1 takes in the terminating zero, so the end of the name is part of the hash and a
        // name cannot run into the bytes after it.
        h = pc::Fnv1a(name, std::char_traits<char>::length(name) + 1, h);
        h = pc::Fnv1a(&tag, 1, h);
        h = pc::Fnv1a(&n, sizeof n, h);
    }
    void Field(const char* n, std::string&) { Mix(n, kText); }
    template <class T> void Field(const char* n, T&) { Mix(n, TagOf<T>()); }
    template <class T, std::size_t N> void Field(const char* n, std::array<T, N>&) {
        // Container and element type share one byte: a fixed array of float gives 6 * 16 + 4 =
        // 100, clear of the plain tags 1 to 7. N is hashed too, so a new array length makes a new
        // schema.
        Mix(n, static_cast<uint8_t>(kFixed * 16 + TagOf<T>()), N);
    }
    template <class T> void Field(const char* n, pc::BoundedArray<T>&) {
        // The bounds are data and stay out of the hash, so resizing such an array at run time
        // keeps the fingerprint.
        Mix(n, static_cast<uint8_t>(kBounded * 16 + TagOf<T>()));
    }
};

template <class T> std::string NumText(T x) {
    std::ostringstream o;
    if constexpr (std::is_floating_point_v<T>) {
        // 9 and 17 significant digits are enough to tell any two float or double values apart.
        o.precision(std::is_same_v<T, float> ? 9 : 17);
        o << x;
    } else {
        o << static_cast<long long>(x);
    }
    return o.str();
}

struct Dumper {
    std::string out;
    // Texts stand between double quotes as they are, so DOS names read naturally.
    void Field(const char* n, std::string& s) { out += std::string(n) + " = \"" + s + "\"\n"; }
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
    // Worked out on the first call and then kept. An empty block will do, because the hasher looks
    // at names and types but at no values.
    static const uint64_t fp = [] {
        HandOver b;
        SchemaHasher h;
        VisitFields(h, b);
        return h.h;
    }();
    return fp;
}

// The visitors that only read take the block by a non-const reference,
// since one VisitFields serves reading and writing.
std::string EncodeHandOver(const HandOver& b) {
    Writer w;
    VisitFields(w, const_cast<HandOver&>(b));
    return std::move(w.w.out);
}

bool DecodeHandOver(const std::string& bytes, HandOver& b) {
    // Decoding goes into a temporary, so a failure halfway leaves b alone. Bytes left over count
    // as a failure too.
    HandOver tmp;
    Reader r{pc::ByteReader(bytes)};
    VisitFields(r, tmp);
    if (!r.r.ok || r.r.Left() != 0) return false;
    b = std::move(tmp);
    return true;
}

std::string DumpHandOver(const HandOver& b) {
    Dumper d;
    VisitFields(d, const_cast<HandOver&>(b));
    return std::move(d.out);
}

}  // namespace velkor
