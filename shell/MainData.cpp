#include "shell/MainData.h"

#include <type_traits>
#include <utility>

#include "shell/KeptValue.h"

namespace mk {

const std::string MainData::kFileName = "Murkhold\xE2\x80\x93ver1.0.config";

namespace {

// Bad files are kept beside the save, numbered, so a second bad file never replaces the first.
constexpr int kMaxSetAside = 100;

}  // namespace

MainData::MainData(Storage& storage, KeptFields& fields) : storage_(storage), fields_(fields) {}

MainData::LoadOutcome MainData::initmainshare() {
    data_ = amf3::Value::object();
    setAside_.reset();

    Storage::ReadResult file = storage_.read(kFileName);
    if (file.status == Storage::ReadStatus::Missing) {
        clean();
        return LoadOutcome::Created;
    }
    std::optional<amf3::Value> record;
    if (file.status == Storage::ReadStatus::Ok) record = amf3::decode(file.bytes).value;

    if (record && record->type() == amf3::Value::Type::Null) return LoadOutcome::NullRecord;
    // Anything but an object cannot be a record; it is treated like bytes that do not decode.
    if (!record || !record->isObject()) {
        setAsideBadFile();
        clean();
        return LoadOutcome::SetAside;
    }

    data_ = std::move(*record);
    // A balance of 0 counts: only a missing key marks the record as incomplete.
    if (data_.has("tcoin")) {
        storeviewdata();
        return LoadOutcome::CopiedIn;
    }
    reststoreviewdata();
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
    bool ok = storage_.writeAtomic(kFileName, amf3::encode(data_));
    unsaved_ = !ok;
    return ok;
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

void MainData::setAsideBadFile() {
    for (int n = 1; n <= kMaxSetAside; ++n) {
        std::string name = kFileName + ".bad" + std::to_string(n);
        if (storage_.exists(name)) continue;
        if (storage_.rename(kFileName, name)) setAside_ = name;
        return;
    }
}

}  // namespace mk
