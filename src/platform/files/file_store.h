// FileStore, the Store that keeps scores and times in a TOML file that other games may share.

#pragma once

#include "platform/services.h"

#include <filesystem>
#include <map>

namespace kelvaro {

/// The store "Kelvaro": one TOML file, of which a kill at any moment leaves the old version or the new. Games on
/// one folder take turns at saving, under a lock on a file beside it.
class FileStore : public Store {
public:
    /// Without a folder nothing is read or written. Reading changes nothing on the disk.
    FileStore(const std::optional<std::filesystem::path>& folder, Log log);

    [[nodiscard]] std::optional<std::int64_t> get(std::string_view key) const override;
    void set(std::string_view key, std::int64_t value) override;
    /// A file whose content can't be read as a store is set aside first. One that can't be read at all is left as
    /// it is, and nothing is saved over it.
    void save(const std::function<void()>& change) override;

private:
    /// Takes in what the file holds, or nothing if it holds no store. Throws `UnreadableFile`.
    void read(bool setAsideIfMalformed);
    void write() const;
    /// Gives the new name.
    [[nodiscard]] std::filesystem::path setAside() const;

    std::filesystem::path file_;
    Log log_;
    std::map<std::string, std::int64_t, std::less<>> values_;
};

} // namespace kelvaro
