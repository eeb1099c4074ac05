// The value type and the encoder. The decoder lives apart (Amf3Decode.cpp) since it carries
// all the checks of untrusted input.
#include "platform/Amf3.h"

#include <bit>

#include "platform/Amf3Markers.h"

namespace mk::amf3 {

Value Value::null() {
    Value v;
    v.type_ = Type::Null;
    return v;
}

// The truth value lives in the type tag alone, with no payload field, so comparing tags is enough
// to compare booleans.
Value Value::boolean(bool b) {
    Value v;
    v.type_ = b ? Type::True : Type::False;
    return v;
}

// Accepts the full int32_t range; the writer decides later whether the value fits the format's
// integer or must go out as a double.
Value Value::integer(int32_t i) {
    Value v;
    v.type_ = Type::Integer;
    v.integer_ = i;
    return v;
}

Value Value::number(double d) {
    Value v;
    v.type_ = Type::Double;
    v.double_ = d;
    return v;
}

Value Value::string(std::string s) {
    Value v;
    v.type_ = Type::String;
    v.string_ = std::move(s);
    return v;
}

Value Value::object() { return object(std::vector<Member>{}); }

Value Value::object(std::vector<Member> members) {
    Value v;
    v.type_ = Type::Object;
    v.members_ = std::move(members);
    return v;
}

Value Value::array() { return array(std::vector<Value>{}, std::vector<Member>{}); }

Value Value::array(std::vector<Value> dense) { return array(std::move(dense), std::vector<Member>{}); }

// An array carries two parts: dense values in elements_ and named ones in members_. Objects use
// members_ too, so find and set work alike on both.
Value Value::array(std::vector<Value> dense, std::vector<Member> associative) {
    Value v;
    v.type_ = Type::Array;
    v.elements_ = std::move(dense);
    v.members_ = std::move(associative);
    return v;
}

// Joins the two numeric types for readers that don't care which was stored. Nothing else is
// converted: a string such as "5" or a boolean gives nullopt.
std::optional<double> Value::asNumber() const {
    if (type_ == Type::Integer) return static_cast<double>(integer_);
    if (type_ == Type::Double) return double_;
    return std::nullopt;
}

// Linear scan in which the first match wins if a key occurs twice. The pointer refers into
// members_, so a later set that appends can leave it dangling.
const Value* Value::find(std::string_view key) const {
    for (const Member& m : members_)
        if (m.key == key) return &m.value;
    return nullptr;
}

// Replaces the value in place, keeping the member's position, or appends a new member at the end.
// Position matters because equality compares members in order.
void Value::set(std::string_view key, Value v) {
    for (Member& m : members_) {
        if (m.key == key) {
            m.value = std::move(v);
            return;
        }
    }
    members_.push_back(Member{std::string(key), std::move(v)});
}

// Types must match first, so integer 1 and double 1.0 are unequal, and objects with the same
// members in another order differ as well.
bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case Value::Type::Integer: return a.integer_ == b.integer_;
        // Bitwise, so that NaN equals itself and a round trip compares equal.
        case Value::Type::Double:
            // The same bitwise rule makes 0.0 and -0.0 unequal.
            return std::bit_cast<uint64_t>(a.double_) == std::bit_cast<uint64_t>(b.double_);
        case Value::Type::String: return a.string_ == b.string_;
        case Value::Type::Array: return a.elements_ == b.elements_ && a.members_ == b.members_;
        case Value::Type::Object: return a.members_ == b.members_;
        // Undefined, Null, True and False have no payload, so equal tags settle it.
        default: return true;
    }
}

namespace {

// Appends bytes to out in a single pass. value writes a marker and its payload, and calls members
// for arrays and objects, which calls value again, so recursion goes as deep as the nesting.
// Strings and containers are written inline each time, never as references to earlier ones.
class Writer {
public:
    std::vector<uint8_t> out;

    // Variable-length integer, highest bits first, seven bits a byte, with the top bit set while
    // more bytes follow. 300 becomes 0x82 0x2C: 300 >> 7 is 2, and the low seven bits are 44.
    void u29(uint32_t v) {
        // Callers keep v below 2^29.
        if (v < 0x80) {
            out.push_back(static_cast<uint8_t>(v));
        } else if (v < 0x4000) {
            out.push_back(static_cast<uint8_t>((v >> 7) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else if (v < 0x200000) {
            out.push_back(static_cast<uint8_t>((v >> 14) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 7) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0x7F));
        } else {
            // The fourth byte has no continuation bit and carries eight bits, giving 3 * 7 + 8 =
            // 29. That is why the shifts here are 22, 15 and 8 instead of multiples of seven.
            out.push_back(static_cast<uint8_t>(((v >> 22) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0xFF));
        }
    }

    void doubleBits(double d) {
        uint64_t bits = std::bit_cast<uint64_t>(d);
        // Highest byte first whatever the machine's byte order: 1.0 is written as 3F F0 and six
        // zero bytes.
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
    }

    // Inline string: length shifted left with the low "not a reference" bit set. A string too
    // long for the format is written empty rather than as bytes no reader could parse.
    void string(const std::string& s) {
        if (s.size() > kMaxInlineLength) {
            u29(1);
            return;
        }
        // A three-byte string gets the header 7, that is 3 << 1 with the low bit set.
        u29((static_cast<uint32_t>(s.size()) << 1) | 1);
        out.insert(out.end(), s.begin(), s.end());
    }

    void members(const std::vector<Member>& ms) {
        for (const Member& m : ms) {
            // An empty key would read as the end of the members; it cannot be written.
            if (m.key.empty()) continue;
            string(m.key);
            value(m.value);
        }
        // The empty key closes the list and is written even when there are no members; it takes
        // the single byte 0x01.
        string(std::string());
    }

    void value(const Value& v) {
        switch (v.type()) {
            case Value::Type::Undefined: out.push_back(kUndefined); break;
            case Value::Type::Null: out.push_back(kNull); break;
            case Value::Type::False: out.push_back(kFalse); break;
            case Value::Type::True: out.push_back(kTrue); break;
            case Value::Type::Integer:
                // Integers outside this range go out as doubles, which hold every int32_t exactly.
                if (v.asInteger() >= kIntMin && v.asInteger() <= kIntMax) {
                    out.push_back(kInteger);
                    // Keeps the low 29 bits of the two's complement form, as u29 requires: -1
                    // becomes 0x1FFFFFFF.
                    u29(static_cast<uint32_t>(v.asInteger()) & 0x1FFFFFFF);
                } else {
                    out.push_back(kDouble);
                    doubleBits(static_cast<double>(v.asInteger()));
                }
                break;
            case Value::Type::Double:
                out.push_back(kDouble);
                doubleBits(v.asDouble());
                break;
            case Value::Type::String:
                out.push_back(kString);
                string(v.asString());
                break;
            case Value::Type::Array:
                out.push_back(kArray);
                // The header counts only the dense values. The named members and their closing
                // empty key come next, and the dense values last: two dense values and no members
                // give 0x05, 0x01, then the values.
                u29((static_cast<uint32_t>(v.elements().size()) << 1) | 1);
                members(v.members());
                for (const Value& e : v.elements()) value(e);
                break;
            case Value::Type::Object:
                out.push_back(kObject);
                out.push_back(kAnonymousDynamicTraits);
                string(std::string());  // no class name
                members(v.members());
                break;
        }
    }
};

}  // namespace

std::vector<uint8_t> encode(const Value& value) {
    Writer w;
    w.value(value);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // buffer would be copied.
    return std::move(w.out);
}

}  // namespace mk::amf3
