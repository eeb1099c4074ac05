#pragma once
// The save record `MainData` and its file. The record is an ordered keyed AMF 3 object held in
// memory for the whole run; the shell's kept fields are copied in from it once at start-up, and
// after that every change of a kept value sets the field, sets the key and rewrites the file
// whole. The record may hold keys this version does not know; they are kept and written back.
//
// This class knows nothing of the display: the shell root owns it (as `shareobjmain`) and the
// fields it fills, and calls it from its handlers.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/save/Amf3.h"
#include "platform/services/Services.h"
#include "shell/SaveFields.h"

namespace mk {

class MainData {
public:
    // "Murkhold–ver1.0.config", with an en dash (U+2013) before "ver".
    static const std::string kFileName;

    // Coins earned whose credit is still to come: a drawn gift until its reward clip's frame 24,
    // the level's end until the celebration's frame 7. Each is written in the same write that
    // records what earned it and removed in the write that credits it, so a kill in between
    // leaves the debt on disk and the next start pays it. Other readers keep it as an unknown key.
    static constexpr std::string_view kGiftCoinsOwed = "giftcoinowed";
    static constexpr std::string_view kLevelEndCoinsOwed = "congcoinowed";

    // The file is read for one value within these budgets, and a record is taken only if it still
    // fits them with every key the game writes at its largest (see fitsWithKeptKeys).
    static amf3::Limits readLimits();

    MainData(Storage& storage, KeptFields& fields);

    enum class LoadOutcome {
        CopiedIn,       // a record with `tcoin`: the fields took its values
        ResetDefaults,  // a record without `tcoin`: the defaults were written over it
        NullRecord,     // the file held null: empty record, defaults, nothing written
        Created,        // no file: an empty record was written
        SetAside,       // an unreadable or undecodable file was moved aside, an empty record written
    };

    // Start-up load. Never fails: whatever the file holds, the game goes on. A file set aside
    // is reported on standard error with what is wrong with it.
    LoadOutcome initmainshare();
    // Record to fields. Missing keys give false or 0; numbers are made to fit their fields.
    void storeviewdata();
    // Fields to record, for every kept key.
    void reststoreviewdata();
    // The record becomes empty and is written.
    void clean();
    // Writes the record whole. False if the file was not replaced, which is reported on
    // standard error (the file and the system's reason); the old file stays whole, the record in
    // memory keeps the new values and the next write carries them.
    bool saveMainData();

    // Sets the record's key to its kept field's current value (the second step of a writer).
    // False if the key is no kept field.
    bool keep(std::string_view key);
    // A whole writer after its fields are set: keeps every key, then writes once.
    bool keepAndSave(std::initializer_list<std::string_view> keys);

    // The coins owed under `key` (0 when none or when the value makes no sense).
    int32_t owed(std::string_view key) const;
    // Sets the debt under `key` in the record (removed when 0 or less); the caller writes.
    void setOwed(std::string_view key, int64_t amount);

    // Whether `record` and every key the game may add to it or change in it (the kept fields at
    // their widest, the debts) still fit the reader's budgets. The game never touches the other
    // keys, so a record that passes writes files that pass again: what is read at one start is
    // read at the next.
    static bool fitsWithKeptKeys(const amf3::Value& record);

    const amf3::Value& data() const { return data_; }
    amf3::Value& data() { return data_; }
    // True while the record holds changes that the last write failed to store.
    bool unsaved() const { return unsaved_; }
    // Where the last set-aside moved a bad file, if it did.
    const std::optional<std::string>& setAsideName() const { return setAside_; }

private:
    Storage& storage_;
    KeptFields& fields_;
    amf3::Value data_ = amf3::Value::object();
    bool unsaved_ = false;
    std::optional<std::string> setAside_;

    void setAsideBadFile();
};

}  // namespace mk
