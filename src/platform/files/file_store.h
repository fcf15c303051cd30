#pragma once

#include "platform/services.h"

#include <filesystem>
#include <map>

namespace kelvaro {

/// The store "Kelvaro": one TOML file, of which a kill at any moment leaves the old version or the new.
class FileStore : public Store {
public:
    /// Without a folder nothing is read or written. A file that can't be read is set aside.
    FileStore(const std::optional<std::filesystem::path>& folder, Log log);

    [[nodiscard]] std::optional<std::int64_t> get(std::string_view key) const override;
    void set(std::string_view key, std::int64_t value) override;
    void flush() override;

private:
    void setAside();

    std::filesystem::path file_;
    Log log_;
    std::map<std::string, std::int64_t, std::less<>> values_;
    bool unreadableInPlace_ = false;
};

} // namespace kelvaro
