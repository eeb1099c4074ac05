#pragma once
// A save folder on a disk that can fill up: while `failWith` holds an errno, every write fails
// with it before touching the folder (as a full or read-only disk refuses a save), and a write
// goes through again once it is 0. It counts the writes asked of it, so a test can show that
// something wrote nothing.
#include <filesystem>

#include "platform/save/FileStorage.h"

namespace mk::test {

class UnreliableStorage : public FileStorage {
public:
    explicit UnreliableStorage(std::filesystem::path folder) : FileStorage(std::move(folder)) {}

    int failWith = 0;
    int writes = 0;

    WriteResult writeAtomic(const std::string& name, const std::vector<uint8_t>& bytes) override {
        ++writes;
        if (failWith != 0) return {failWith};
        return FileStorage::writeAtomic(name, bytes);
    }
};

}  // namespace mk::test
