#include "shell/MainData.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

#include "shell/KeptValue.h"
#include "shell/SaveReport.h"

namespace mk {

namespace {

// What a save file holds: a record or null, or what keeps it from being either.
struct FileContent {
    std::optional<amf3::Value> value;
    std::string wrong;
};

std::string describeValue(const amf3::Value& v) {
    switch (v.type()) {
    case amf3::Value::Type::Undefined: return "undefined";
    case amf3::Value::Type::Null: return "null";
    case amf3::Value::Type::False: return "false";
    case amf3::Value::Type::True: return "true";
    case amf3::Value::Type::Integer:
    case amf3::Value::Type::Double: return "a number";
    case amf3::Value::Type::String: return "a string";
    case amf3::Value::Type::Array: return "an array";
    case amf3::Value::Type::Object: return "an object";
    }
    return "a value";
}

FileContent contentOf(const Storage::ReadResult& file, const amf3::Limits& limits) {
    if (file.status != Storage::ReadStatus::Ok)
        return {std::nullopt, "cannot be read (not a regular file, too large, or a read error)"};
    // One value is read: bytes after it (a file grown by something else) are ignored.
    amf3::DecodeResult decoded = amf3::decodeFirst(file.bytes, limits);
    if (!decoded) return {std::nullopt, "byte " + std::to_string(decoded.error.offset) + ": " + decoded.error.what};
    const amf3::Value& v = *decoded.value;
    if (v.type() == amf3::Value::Type::Null) return {std::move(decoded.value), {}};
    // Anything but an object cannot be a record; it is treated like bytes that do not decode.
    if (!v.isObject()) return {std::nullopt, "holds " + describeValue(v) + ", not a keyed record"};
    if (!MainData::fitsWithKeptKeys(v))
        return {std::nullopt, "the record leaves no room within the reader's limits for the keys the game writes"};
    return {std::move(decoded.value), {}};
}

}  // namespace

const std::string MainData::kFileName = "Murkhold\xE2\x80\x93ver1.0.config";

amf3::Limits MainData::readLimits() { return amf3::Limits{}; }

MainData::MainData(Storage& storage, KeptFields& fields) : storage_(storage), fields_(fields) {}

MainData::LoadOutcome MainData::initmainshare() {
    data_ = amf3::Value::object();
    setAside_.reset();

    // Each kill during a write leaves its temp file; nothing else ever removes them.
    storage_.removeUnfinishedWrites(kFileName);
    const amf3::Limits limits = readLimits();
    Storage::ReadResult file = storage_.readFirst(kFileName, limits.maxInputBytes);
    if (file.status == Storage::ReadStatus::Missing) {
        clean();
        return LoadOutcome::Created;
    }
    FileContent content = contentOf(file, limits);
    if (!content.value) {
        setAsideBadFile();
        savereport::setAside(storage_.describe(kFileName), content.wrong, setAside_);
        clean();
        return LoadOutcome::SetAside;
    }
    if (content.value->type() == amf3::Value::Type::Null) return LoadOutcome::NullRecord;

    data_ = std::move(*content.value);
    // A balance of 0 counts: only a missing key marks the record as incomplete.
    if (data_.has("tcoin")) {
        storeviewdata();
        return LoadOutcome::CopiedIn;
    }
    reststoreviewdata();
    // A debt belongs to a balance; a record without one also loses what it says is owed, as
    // it loses the gift's time that came with it.
    data_.erase(kGiftCoinsOwed);
    data_.erase(kLevelEndCoinsOwed);
    saveMainData();
    return LoadOutcome::ResetDefaults;
}

void MainData::storeviewdata() {
    visitKeptFields(fields_, FieldOrder::CopyIn, [&](const std::string& key, auto& field) {
        const amf3::Value* v = data_.find(key);
        using T = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<T, bool>)
            field = kept::readBoolean(v);
        else if constexpr (std::is_same_v<T, int32_t>)
            field = kept::readInt32(v);
        else
            field = kept::readReal(v);
    });
    // No spending path goes below 0, so a negative balance can only come from an edited file.
    if (fields_.tcoin < 0) fields_.tcoin = 0;
}

void MainData::reststoreviewdata() {
    visitKeptFields(std::as_const(fields_), FieldOrder::Reset,
                    [&](const std::string& key, const auto& field) { data_.set(key, kept::write(field)); });
}

void MainData::clean() {
    data_ = amf3::Value::object();
    saveMainData();
}

bool MainData::saveMainData() {
    const Storage::WriteResult written = storage_.writeAtomic(kFileName, amf3::encode(data_));
    unsaved_ = !written;
    // Every writer comes through here, so none can fail without a word; none needs to do more,
    // since the record in memory already holds the change and each write carries all of it.
    if (!written) savereport::saveFailed(storage_.describe(kFileName), written);
    return bool(written);
}

bool MainData::keep(std::string_view key) {
    bool found = false;
    visitKeptFields(std::as_const(fields_), FieldOrder::CopyIn, [&](const std::string& k, const auto& field) {
        if (!found && k == key) {
            data_.set(k, kept::write(field));
            found = true;
        }
    });
    return found;
}

bool MainData::keepAndSave(std::initializer_list<std::string_view> keys) {
    bool allKnown = true;
    for (std::string_view key : keys) allKnown = keep(key) && allKnown;
    return saveMainData() && allKnown;
}

int32_t MainData::owed(std::string_view key) const {
    return std::max<int32_t>(0, kept::readInt32(data_.find(key)));
}

void MainData::setOwed(std::string_view key, int64_t amount) {
    if (amount <= 0) {
        data_.erase(key);
        return;
    }
    const int64_t most = std::numeric_limits<int32_t>::max();
    data_.set(key, kept::write(static_cast<int32_t>(std::min(amount, most))));
}

bool MainData::fitsWithKeptKeys(const amf3::Value& record) {
    amf3::Cost cost = amf3::encodedCost(record);
    // Each key the game writes may be added, or its value replaced by the field's: a double is
    // the widest of those. What the record holds under the key already is counted once.
    auto reserve = [&](std::string_view key) {
        amf3::Cost widest = amf3::memberCost(key, amf3::Value::number(0));
        const amf3::Value* held = record.find(key);
        cost += amf3::Cost::excess(widest, held ? amf3::memberCost(key, *held) : amf3::Cost{});
    };
    KeptFields fields;
    visitKeptFields(std::as_const(fields), FieldOrder::CopyIn,
                    [&](const std::string& key, const auto&) { reserve(key); });
    reserve(kGiftCoinsOwed);
    reserve(kLevelEndCoinsOwed);
    return cost.fits(readLimits());
}

void MainData::setAsideBadFile() {
    // Bad files are kept beside the save under the first free number, so one bad file never
    // replaces another and the names never run out.
    for (uint64_t n = 1;; ++n) {
        std::string name = kFileName + ".bad" + std::to_string(n);
        if (storage_.exists(name)) continue;
        if (storage_.rename(kFileName, name)) {
            setAside_ = name;
            return;
        }
        // Taken between the look and the move: try the next number. Otherwise it cannot be moved.
        if (!storage_.exists(name)) return;
    }
}

}  // namespace mk
