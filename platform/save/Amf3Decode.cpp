// The AMF 3 decoder. The input is untrusted (a save file anyone can edit), so the reader is a
// bounds-checked cursor, every count is compared with the bytes left before anything is
// reserved, and references copy only values that are already complete.
#include <algorithm>
#include <bit>
#include <memory>
#include <cstdint>
#include <functional>

#include "platform/save/Amf3.h"
#include "platform/save/Amf3Markers.h"

namespace mk::amf3 {
namespace {

// The most entries reserved ahead of reading them; beyond it the vectors grow as they are read.
constexpr size_t kMaxReserve = 1024;

struct Traits {
    std::vector<std::string> sealed;
    size_t nameBytes = 0;  // of all sealed names
    bool dynamic = false;
};

// A complete complex value that later object references may copy, with its cost in values and
// string bytes so a copy is charged against the budgets like the original.
struct ObjectEntry {
    std::optional<Value> value;  // empty while the value is still being read
    size_t values = 0;
    size_t stringBytes = 0;
};

// A string of the table, kept as where its bytes lie in the input: the input outlives the
// reader, and a copy of every string would double what reading costs.
struct StringEntry {
    size_t offset = 0, length = 0;
};

class Reader {
public:
    Reader(std::span<const uint8_t> in, const Limits& limits) : in_(in), limits_(limits) {}

    std::optional<DecodeError> error;

    std::optional<Value> value(int depth) {
        if (depth > limits_.maxDepth) return fail("nesting too deep");
        if (!charge(1, 0)) return std::nullopt;
        auto marker = byte();
        if (!marker) return std::nullopt;
        switch (*marker) {
            case kUndefined: return Value();
            case kNull: return Value::null();
            case kFalse: return Value::boolean(false);
            case kTrue: return Value::boolean(true);
            case kInteger: {
                auto u = u29();
                if (!u) return std::nullopt;
                // Sign-extend the 29-bit value.
                int32_t i = static_cast<int32_t>(*u << 3) >> 3;
                return Value::integer(i);
            }
            case kDouble: {
                auto d = doubleBits();
                if (!d) return std::nullopt;
                return Value::number(*d);
            }
            case kString: {
                auto s = string();
                if (!s) return std::nullopt;
                return Value::string(std::move(*s));
            }
            case kArray: return array(depth);
            case kObject: return object(depth);
            default: return fail("unsupported type marker");
        }
    }

    size_t pos() const { return pos_; }

private:
    std::span<const uint8_t> in_;
    const Limits& limits_;
    size_t pos_ = 0;
    size_t values_ = 0;
    size_t stringBytes_ = 0;
    size_t tableValues_ = 0;
    size_t tableBytes_ = 0;
    std::vector<StringEntry> strings_;
    // Shared, since every object that refers to traits reads the same names.
    std::vector<std::shared_ptr<const Traits>> traits_;
    std::vector<ObjectEntry> objects_;

    std::nullopt_t fail(const char* what) {
        if (!error) error = DecodeError{what, pos_};
        return std::nullopt;
    }

    size_t left() const { return in_.size() - pos_; }

    bool charge(size_t values, size_t stringBytes) {
        if (values > limits_.maxValues - values_) {
            fail("too many values");
            return false;
        }
        if (stringBytes > limits_.maxStringBytes - stringBytes_) {
            fail("too much text");
            return false;
        }
        values_ += values;
        stringBytes_ += stringBytes;
        return true;
    }

    std::optional<uint8_t> byte() {
        if (left() < 1) return fail("truncated");
        return in_[pos_++];
    }

    std::optional<uint32_t> u29() {
        uint32_t v = 0;
        for (int i = 0; i < 3; ++i) {
            auto b = byte();
            if (!b) return std::nullopt;
            v = (v << 7) | (*b & 0x7F);
            if (!(*b & 0x80)) return v;
        }
        auto b = byte();
        if (!b) return std::nullopt;
        return (v << 8) | *b;
    }

    std::optional<double> doubleBits() {
        if (left() < 8) return fail("truncated");
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = (bits << 8) | in_[pos_++];
        return std::bit_cast<double>(bits);
    }

    std::string text(size_t offset, size_t length) const {
        return std::string(reinterpret_cast<const char*>(in_.data() + offset), length);
    }

    std::optional<std::string> string() {
        auto header = u29();
        if (!header) return std::nullopt;
        if (!(*header & 1)) {
            size_t index = *header >> 1;
            if (index >= strings_.size()) return fail("string reference out of range");
            const StringEntry& e = strings_[index];
            if (!charge(0, e.length)) return std::nullopt;
            return text(e.offset, e.length);
        }
        size_t length = *header >> 1;
        if (length > left()) return fail("string longer than the input");
        if (!charge(0, length)) return std::nullopt;
        // The empty string is never entered in the table.
        if (length > 0) strings_.push_back(StringEntry{pos_, length});
        pos_ += length;
        return text(pos_ - length, length);
    }

    // The members of one object under construction. A repeated key keeps its first position
    // and its last value, so the record stays a map. The positions are indexed: a file of a
    // hundred thousand keys (sealed or dynamic) must not take a search of all earlier keys for
    // each one.
    class MemberBuilder {
    public:
        explicit MemberBuilder(Value& into) : members_(into.members()) {
            for (size_t i = 0; i < members_.size(); ++i) {
                makeRoomFor(i + 1);
                insertNew(i, hashOf(members_[i].key));
            }
        }
        void add(std::string key, Value v) {
            const size_t hash = hashOf(key);
            makeRoomFor(members_.size() + 1);
            // Open addressing over positions; a key is compared in place, never copied.
            for (size_t s = hash & mask();; s = (s + 1) & mask()) {
                if (slots_[s] == kEmpty) {
                    slots_[s] = members_.size();
                    hashes_[s] = hash;
                    members_.push_back(Member{std::move(key), std::move(v)});
                    return;
                }
                if (hashes_[s] == hash && members_[slots_[s]].key == key) {
                    members_[slots_[s]].value = std::move(v);
                    return;
                }
            }
        }

    private:
        static constexpr size_t kEmpty = SIZE_MAX;
        static size_t hashOf(const std::string& key) { return std::hash<std::string>()(key); }
        size_t mask() const { return slots_.size() - 1; }

        void insertNew(size_t position, size_t hash) {
            size_t s = hash & mask();
            while (slots_[s] != kEmpty) s = (s + 1) & mask();
            slots_[s] = position;
            hashes_[s] = hash;
        }
        // Keeps the table at most half full by doubling it; each doubling is linear, so adding
        // n members costs O(n) in all.
        void makeRoomFor(size_t count) {
            if (2 * count <= slots_.size()) return;
            std::vector<size_t> oldSlots = std::move(slots_), oldHashes = std::move(hashes_);
            slots_.assign(std::max<size_t>(16, oldSlots.size() * 2), kEmpty);
            hashes_.assign(slots_.size(), 0);
            for (size_t s = 0; s < oldSlots.size(); ++s)
                if (oldSlots[s] != kEmpty) insertNew(oldSlots[s], oldHashes[s]);
        }

        std::vector<Member>& members_;
        std::vector<size_t> slots_, hashes_;  // a member's position and its key's hash
    };

    // Reads key/value pairs up to the empty key.
    bool dynamicMembers(MemberBuilder& into, int depth) {
        for (;;) {
            auto key = string();
            if (!key) return false;
            if (key->empty()) return true;
            auto v = value(depth + 1);
            if (!v) return false;
            into.add(std::move(*key), std::move(*v));
        }
    }

    // Handles the reference form of an object or array header. Returns true if the header was a
    // reference (then `out` holds the copy or an error is set).
    bool reference(uint32_t header, std::optional<Value>& out) {
        if (header & 1) return false;
        size_t index = header >> 1;
        if (index >= objects_.size()) {
            fail("object reference out of range");
            return true;
        }
        const ObjectEntry& e = objects_[index];
        if (!e.value) {
            fail("object reference to an unfinished object");
            return true;
        }
        if (charge(e.values, e.stringBytes)) out = *e.value;
        return true;
    }

    size_t beginComplex() {
        objects_.push_back(ObjectEntry{});
        return objects_.size() - 1;
    }

    // Keeping the copy that references read is itself charged, so a deep chain of nested
    // objects cannot make the table grow faster than the budgets allow.
    // The outermost value is the last thing read, so nothing can refer to it: it is charged like
    // the others but not copied, which would double the cost of reading a large flat record.
    bool finishComplex(size_t index, const Value& v, size_t valuesBefore, size_t bytesBefore, int depth) {
        size_t values = values_ - valuesBefore, bytes = stringBytes_ - bytesBefore;
        if (values > limits_.maxValues - tableValues_ || bytes > limits_.maxStringBytes - tableBytes_) {
            fail("too many nested values");
            return false;
        }
        tableValues_ += values;
        tableBytes_ += bytes;
        ObjectEntry& e = objects_[index];
        if (depth > 0) e.value = v;
        e.values = values;
        e.stringBytes = bytes;
        return true;
    }

    std::optional<Value> array(int depth) {
        size_t valuesBefore = values_ - 1, bytesBefore = stringBytes_;
        auto header = u29();
        if (!header) return std::nullopt;
        std::optional<Value> ref;
        if (reference(*header, ref)) return ref;
        size_t dense = *header >> 1;
        // Each element takes at least one byte.
        if (dense > left()) return fail("array longer than the input");
        size_t index = beginComplex();
        Value assoc = Value::object();
        MemberBuilder assocMembers(assoc);
        if (!dynamicMembers(assocMembers, depth)) return std::nullopt;
        std::vector<Value> elements;
        // The count is only a claim until the elements are read: reserving it whole would let a
        // small file of nested arrays ask for gigabytes before the first element fails.
        elements.reserve(std::min(dense, kMaxReserve));
        for (size_t i = 0; i < dense; ++i) {
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            elements.push_back(std::move(*v));
        }
        Value result = Value::array(std::move(elements), std::move(assoc.members()));
        if (!finishComplex(index, result, valuesBefore, bytesBefore, depth)) return std::nullopt;
        return result;
    }

    std::optional<Value> object(int depth) {
        size_t valuesBefore = values_ - 1, bytesBefore = stringBytes_;
        auto header = u29();
        if (!header) return std::nullopt;
        std::optional<Value> ref;
        if (reference(*header, ref)) return ref;

        std::shared_ptr<const Traits> traits;
        if (!(*header & 2)) {
            size_t index = *header >> 2;
            if (index >= traits_.size()) return fail("traits reference out of range");
            traits = traits_[index];
            // Written back, every object carries the names itself; they cost as if read again.
            if (!charge(0, traits->nameBytes)) return std::nullopt;
        } else {
            if (*header & 4) return fail("externalizable objects are refused");
            auto read = std::make_shared<Traits>();
            read->dynamic = (*header & 8) != 0;
            size_t sealedCount = *header >> 4;
            auto className = string();
            if (!className) return std::nullopt;
            if (!className->empty()) return fail("typed objects are refused");
            // Each sealed name takes at least one byte.
            if (sealedCount > left()) return fail("sealed members longer than the input");
            read->sealed.reserve(std::min(sealedCount, kMaxReserve));
            for (size_t i = 0; i < sealedCount; ++i) {
                auto name = string();
                if (!name) return std::nullopt;
                read->nameBytes += name->size();
                read->sealed.push_back(std::move(*name));
            }
            traits_.push_back(read);
            traits = std::move(read);
        }

        size_t index = beginComplex();
        Value result = Value::object();
        MemberBuilder members(result);
        for (const std::string& name : traits->sealed) {
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            if (!name.empty()) members.add(name, std::move(*v));
        }
        if (traits->dynamic && !dynamicMembers(members, depth)) return std::nullopt;
        if (!finishComplex(index, result, valuesBefore, bytesBefore, depth)) return std::nullopt;
        return result;
    }
};

DecodeResult readOne(std::span<const uint8_t> bytes, const Limits& limits) {
    DecodeResult result;
    Reader reader(bytes, limits);
    auto v = reader.value(0);
    if (!v) {
        result.error = reader.error.value_or(DecodeError{"undecodable", reader.pos()});
        return result;
    }
    // Reading charged the budgets for what references copy, not for the written size nor for
    // the table entries the copies become once written inline: the whole cost of writing the
    // value back is checked here, so whatever is accepted reads again once written.
    if (!encodedCost(*v).fits(limits)) {
        result.error = DecodeError{"larger than the limits once written back", reader.pos()};
        return result;
    }
    result.bytesRead = reader.pos();
    result.value = std::move(v);
    return result;
}

}  // namespace

DecodeResult decode(std::span<const uint8_t> bytes, const Limits& limits) {
    if (bytes.size() > limits.maxInputBytes) {
        DecodeResult result;
        result.error = DecodeError{"input too large", 0};
        return result;
    }
    DecodeResult result = readOne(bytes, limits);
    if (result && result.bytesRead != bytes.size()) {
        result.error = DecodeError{"bytes after the value", result.bytesRead};
        result.value.reset();
    }
    return result;
}

DecodeResult decodeFirst(std::span<const uint8_t> bytes, const Limits& limits) {
    return readOne(bytes.first(std::min(bytes.size(), limits.maxInputBytes)), limits);
}

}  // namespace mk::amf3
