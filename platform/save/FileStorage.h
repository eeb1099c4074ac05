#pragma once
// The app-private folder on a real file system. A save is replaced by writing a temp file beside
// it, flushing it to the disk and renaming it over the old one, so a crash or a full disk leaves
// either the old file or the new one, never a mix.
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/services/Services.h"

namespace mk {

class FileStorage : public Storage {
public:
    // `folder` overrides the platform's folder (the driver's --data-dir).
    explicit FileStorage(std::optional<std::filesystem::path> folder = std::nullopt);

    // $XDG_DATA_HOME/murkhold when that is an absolute path, else $HOME/.local/share/murkhold.
    static std::filesystem::path defaultFolder();

    // A plain file name inside the folder: not empty, no '/', '\\' or NUL, not "." or "..".
    static bool isPlainName(const std::string& name);

    // Files larger than this read as Unreadable; no file the game keeps comes near it.
    static constexpr uintmax_t kMaxReadBytes = 16u << 20;

    // Only a regular file is read (platform/services/RegularFile.h). Anything else at the name
    // (a FIFO, a directory, a device, a link to one of them) reads as Unreadable at once.
    ReadResult read(const std::string& name) override;
    ReadResult readFirst(const std::string& name, size_t maxBytes) override;
    // Deletes the temp files that writes of `name` leave behind when they are killed.
    void removeUnfinishedWrites(const std::string& name) override;
    WriteResult writeAtomic(const std::string& name, const std::vector<uint8_t>& bytes) override;
    // Refuses to replace an existing file, so setting a file aside never destroys another.
    bool rename(const std::string& from, const std::string& to) override;
    bool exists(const std::string& name) override;
    // The file's path in the folder.
    std::string describe(const std::string& name) const override;

    const std::filesystem::path& folder() const { return folder_; }

    // Called after the temp file is complete and flushed, before the rename; returning false
    // abandons the write (ECANCELED) as a failed rename would. Lets tests interrupt a write at
    // its worst point.
    std::function<bool()> beforeRenameForTest;

private:
    std::filesystem::path folder_;

    // Reads at most `maxBytes`; `whole` makes a longer file Unreadable instead.
    ReadResult readUpTo(const std::string& name, uintmax_t maxBytes, bool whole);
    static std::string tempPrefix(const std::string& name) { return "." + name + ".tmp-"; }
};

}  // namespace mk
