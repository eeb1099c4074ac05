// The value type and the encoder. The decoder lives apart (Amf3Decode.cpp) since it carries
// all the checks of untrusted input.
#include "platform/save/Amf3.h"

#include <algorithm>
#include <bit>

#include "platform/save/Amf3Markers.h"

namespace mk::amf3 {

Value Value::null() {
    Value v;
    v.type_ = Type::Null;
    return v;
}

Value Value::boolean(bool b) {
    Value v;
    v.type_ = b ? Type::True : Type::False;
    return v;
}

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

Value Value::array(std::vector<Value> dense, std::vector<Member> associative) {
    Value v;
    v.type_ = Type::Array;
    v.elements_ = std::move(dense);
    v.members_ = std::move(associative);
    return v;
}

std::optional<double> Value::asNumber() const {
    if (type_ == Type::Integer) return static_cast<double>(integer_);
    if (type_ == Type::Double) return double_;
    return std::nullopt;
}

const Value* Value::find(std::string_view key) const {
    for (const Member& m : members_)
        if (m.key == key) return &m.value;
    return nullptr;
}

void Value::set(std::string_view key, Value v) {
    for (Member& m : members_) {
        if (m.key == key) {
            m.value = std::move(v);
            return;
        }
    }
    members_.push_back(Member{std::string(key), std::move(v)});
}

bool operator==(const Value& a, const Value& b) {
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case Value::Type::Integer: return a.integer_ == b.integer_;
        // Bitwise, so that NaN equals itself and a round trip compares equal.
        case Value::Type::Double:
            return std::bit_cast<uint64_t>(a.double_) == std::bit_cast<uint64_t>(b.double_);
        case Value::Type::String: return a.string_ == b.string_;
        case Value::Type::Array: return a.elements_ == b.elements_ && a.members_ == b.members_;
        case Value::Type::Object: return a.members_ == b.members_;
        default: return true;
    }
}

bool Value::erase(std::string_view key) {
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->key == key) {
            members_.erase(it);
            return true;
        }
    }
    return false;
}

namespace {

size_t u29Size(uint32_t v) { return v < 0x80 ? 1 : v < 0x4000 ? 2 : v < 0x200000 ? 3 : 4; }

// The bytes of a string as the writer puts it: header and text, or the empty header for a
// string too long for the format.
size_t stringSize(const std::string& s) {
    if (s.size() > kMaxInlineLength) return 1;
    return u29Size((static_cast<uint32_t>(s.size()) << 1) | 1) + s.size();
}
size_t stringText(const std::string& s) { return s.size() > kMaxInlineLength ? 0 : s.size(); }

// Walks a value the way the decoder walks its encoding, charging what the decoder charges.
// Recursion is bounded by the value's own nesting, which a decoded value keeps within maxDepth.
class CostCounter {
public:
    Cost total;

    void value(const Value& v, int depth) {
        total.depth = std::max(total.depth, depth);
        total.values += 1;
        total.bytes += 1;  // the marker
        switch (v.type()) {
            case Value::Type::Integer:
                total.bytes += v.asInteger() >= kIntMin && v.asInteger() <= kIntMax
                                   ? u29Size(static_cast<uint32_t>(v.asInteger()) & 0x1FFFFFFF)
                                   : 8;
                break;
            case Value::Type::Double: total.bytes += 8; break;
            case Value::Type::String:
                total.bytes += stringSize(v.asString());
                total.stringBytes += stringText(v.asString());
                break;
            case Value::Type::Array:
            case Value::Type::Object: complex(v, depth); break;
            default: break;
        }
    }

    void members(const std::vector<Member>& ms, int depth) {
        for (const Member& m : ms) {
            if (m.key.empty()) continue;  // the writer leaves these out
            total.bytes += stringSize(m.key);
            total.stringBytes += stringText(m.key);
            value(m.value, depth + 1);
        }
        total.bytes += 1;  // the empty key that ends the members
    }

private:
    // A complex value is kept once more for references, with everything inside it.
    void complex(const Value& v, int depth) {
        const size_t valuesBefore = total.values - 1, bytesBefore = total.stringBytes;
        if (v.type() == Value::Type::Array) {
            total.bytes += u29Size((static_cast<uint32_t>(v.elements().size()) << 1) | 1);
            members(v.members(), depth);
            for (const Value& e : v.elements()) value(e, depth + 1);
        } else {
            total.bytes += 2;  // traits byte and the empty class name
            members(v.members(), depth);
        }
        total.tableValues += total.values - valuesBefore;
        total.tableBytes += total.stringBytes - bytesBefore;
    }
};

}  // namespace

Cost& Cost::operator+=(const Cost& o) {
    bytes += o.bytes;
    values += o.values;
    stringBytes += o.stringBytes;
    tableValues += o.tableValues;
    tableBytes += o.tableBytes;
    depth = std::max(depth, o.depth);
    return *this;
}

Cost Cost::max(const Cost& a, const Cost& b) {
    return Cost{std::max(a.bytes, b.bytes),           std::max(a.values, b.values),
                std::max(a.stringBytes, b.stringBytes), std::max(a.tableValues, b.tableValues),
                std::max(a.tableBytes, b.tableBytes),   std::max(a.depth, b.depth)};
}

Cost Cost::excess(const Cost& a, const Cost& b) {
    auto over = [](size_t x, size_t y) { return x > y ? x - y : 0; };
    return Cost{over(a.bytes, b.bytes),           over(a.values, b.values),
                over(a.stringBytes, b.stringBytes), over(a.tableValues, b.tableValues),
                over(a.tableBytes, b.tableBytes),   std::max(0, a.depth - b.depth)};
}

bool Cost::fits(const Limits& limits) const {
    return bytes <= limits.maxInputBytes && values <= limits.maxValues && stringBytes <= limits.maxStringBytes &&
           tableValues <= limits.maxValues && tableBytes <= limits.maxStringBytes && depth <= limits.maxDepth;
}

Cost encodedCost(const Value& value) {
    CostCounter counter;
    counter.value(value, 0);
    return counter.total;
}

Cost memberCost(std::string_view key, const Value& value) {
    if (key.empty()) return Cost{};
    CostCounter counter;
    counter.members({Member{std::string(key), value}}, 0);
    counter.total.bytes -= 1;  // the end of the members belongs to the object
    // The member's values and text are also kept in the object's copy for references.
    counter.total.tableValues += counter.total.values;
    counter.total.tableBytes += counter.total.stringBytes;
    return counter.total;
}

namespace {

class Writer {
public:
    std::vector<uint8_t> out;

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
            out.push_back(static_cast<uint8_t>(((v >> 22) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 15) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(((v >> 8) & 0x7F) | 0x80));
            out.push_back(static_cast<uint8_t>(v & 0xFF));
        }
    }

    void doubleBits(double d) {
        uint64_t bits = std::bit_cast<uint64_t>(d);
        for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(bits >> shift));
    }

    // Inline string: length shifted left with the low "not a reference" bit set. A string too
    // long for the format is written empty rather than as bytes no reader could parse.
    void string(const std::string& s) {
        if (s.size() > kMaxInlineLength) {
            u29(1);
            return;
        }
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
        string(std::string());
    }

    void value(const Value& v) {
        switch (v.type()) {
            case Value::Type::Undefined: out.push_back(kUndefined); break;
            case Value::Type::Null: out.push_back(kNull); break;
            case Value::Type::False: out.push_back(kFalse); break;
            case Value::Type::True: out.push_back(kTrue); break;
            case Value::Type::Integer:
                if (v.asInteger() >= kIntMin && v.asInteger() <= kIntMax) {
                    out.push_back(kInteger);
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
    return std::move(w.out);
}

}  // namespace mk::amf3
