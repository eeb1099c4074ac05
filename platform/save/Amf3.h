#pragma once
// AMF 3 (Action Message Format 3), the byte format of the save file.
//
// Only the part of the format a keyed save record needs is supported: undefined, null, the
// Booleans, 29-bit integers, doubles, strings, arrays and anonymous dynamic objects. The decoder
// is written for hostile input: every length, reference and nesting level is checked against the
// bytes that remain and against fixed budgets, a reference may only point at something already
// complete (so no cycles), and typed or externalizable objects are refused, because a save file
// must never be able to name a class. Failures come back as values; nothing throws.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mk::amf3 {

// The 29-bit signed range of the AMF 3 integer type.
constexpr int32_t kIntMin = -(1 << 28);
constexpr int32_t kIntMax = (1 << 28) - 1;

struct Member;

class Value {
public:
    enum class Type { Undefined, Null, False, True, Integer, Double, String, Array, Object };

    Value() = default;  // undefined
    static Value null();
    static Value boolean(bool b);
    // An integer outside the 29-bit range is kept as given; the encoder writes it as a double.
    static Value integer(int32_t i);
    static Value number(double d);
    static Value string(std::string s);
    // Overloads rather than `= {}` defaults: clang instantiates a defaulted vector argument at
    // the declaration, where Member (and so Value's destructor) is still incomplete.
    static Value object();
    static Value object(std::vector<Member> members);
    static Value array();
    static Value array(std::vector<Value> dense);
    static Value array(std::vector<Value> dense, std::vector<Member> associative);

    Type type() const { return type_; }
    bool isObject() const { return type_ == Type::Object; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Double; }
    bool isTrue() const { return type_ == Type::True; }

    int32_t asInteger() const { return integer_; }
    double asDouble() const { return double_; }
    // Integer or double as a double; anything else gives nullopt.
    std::optional<double> asNumber() const;
    const std::string& asString() const { return string_; }

    // Ordered members of an object, or the associative part of an array. Keys are unique.
    const std::vector<Member>& members() const { return members_; }
    std::vector<Member>& members() { return members_; }
    // Dense part of an array.
    const std::vector<Value>& elements() const { return elements_; }

    // Keyed access on an object (or an array's associative part).
    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // Replaces the value in place if the key exists (its position stays), else appends it.
    void set(std::string_view key, Value v);
    // Removes the key if it is there; true if it was.
    bool erase(std::string_view key);

    friend bool operator==(const Value& a, const Value& b);

private:
    Type type_ = Type::Undefined;
    int32_t integer_ = 0;
    double double_ = 0;
    std::string string_;
    std::vector<Value> elements_;
    std::vector<Member> members_;
};

struct Member {
    std::string key;
    Value value;
    friend bool operator==(const Member& a, const Member& b) = default;
};

// Budgets of the decoder. The defaults are far above any save record and far below harm.
// Every budget is counted as the value would cost if it were written out again by `encode`
// (references expanded, sealed names repeated on every object), so a value the reader accepts
// is one the reader accepts again once it has been written back.
struct Limits {
    // The bytes looked at, and the most bytes the value may take once written back.
    size_t maxInputBytes = 1 << 20;
    int maxDepth = 64;
    // Values produced, counting every value a reference copies again and the copy kept for
    // references to each complex value.
    size_t maxValues = 1 << 18;
    // String bytes produced (keys included), counting the bytes every reference copies again.
    // No more text than this fits in a value written back within `maxInputBytes`.
    size_t maxStringBytes = 1 << 20;
};

// What reading `encode(value)` back costs against each budget of `Limits`.
struct Cost {
    size_t bytes = 0;        // the encoded size
    size_t values = 0;
    size_t stringBytes = 0;
    size_t tableValues = 0;  // values kept a second time for references to complex values
    size_t tableBytes = 0;
    int depth = 0;           // the deepest nesting level a value stands on (the root is 0)

    Cost& operator+=(const Cost& o);
    // Componentwise the larger of the two.
    static Cost max(const Cost& a, const Cost& b);
    // Componentwise a - b, never below 0.
    static Cost excess(const Cost& a, const Cost& b);
    bool fits(const Limits& limits) const;
};

// The cost of reading back `encode(value)`; linear in the size of the value.
Cost encodedCost(const Value& value);
// What one member adds to the cost of the object that holds it (a key present once).
Cost memberCost(std::string_view key, const Value& value);

struct DecodeError {
    std::string what;
    size_t offset = 0;  // byte offset where decoding stopped
};

struct DecodeResult {
    std::optional<Value> value;
    DecodeError error;  // meaningful only without a value
    size_t bytesRead = 0;  // the bytes the value took
    explicit operator bool() const { return value.has_value(); }
};

// Decodes exactly one value that spans the whole input; trailing bytes are an error.
DecodeResult decode(std::span<const uint8_t> bytes, const Limits& limits = {});

// Decodes the one value the input starts with and leaves whatever follows it unread. Only the
// first `limits.maxInputBytes` are looked at, so a longer input is no error in itself.
DecodeResult decodeFirst(std::span<const uint8_t> bytes, const Limits& limits = {});

// Encodes one value. Strings are written inline (no reference table), objects as anonymous
// dynamic objects, integers outside the 29-bit range as doubles.
std::vector<uint8_t> encode(const Value& value);

}  // namespace mk::amf3
