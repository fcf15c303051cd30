#include "platform/files/file_store.h"

#include "platform/files/toml_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

/// The game's own keys are, and need no quoting when they are written back.
bool isPlain(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

void check(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

/// Opens the file or folder, writes the text if there is any, and returns when it is on the disk.
void writeAndSync(const fs::path& path, const char* mode, std::string_view text = "") {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), mode), &std::fclose);
    check(file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() && std::fflush(file.get()) == 0 &&
          ::fsync(::fileno(file.get())) == 0);
}

} // namespace

FileStore::FileStore(const std::optional<fs::path>& folder, Log log)
    : file_(folder ? absolute(*folder / "Kelvaro.toml") : fs::path()), log_(std::move(log)) {
    std::error_code ignored;
    if (file_.empty() || status(file_, ignored).type() == fs::file_type::not_found) {
        return;
    }
    try {
        for (const auto& [key, node] : readToml(file_)) {
            if (node.is_integer() && isPlain(key.str())) {
                values_[std::string(key.str())] = node.as_integer()->get();
            }
        }
    } catch (const std::runtime_error& error) {
        log_(std::string("the saved progress is unreadable, so the game starts afresh: ") + error.what());
        unreadableInPlace_ = true;
        setAside();
    }
}

std::optional<std::int64_t> FileStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void FileStore::set(std::string_view key, std::int64_t value) {
    values_[std::string(key)] = value;
}

void FileStore::flush() {
    if (file_.empty()) {
        return;
    }
    std::string text = "# Kelvaro's saved progress\n";
    for (const auto& [key, value] : values_) {
        text += key + " = " + std::to_string(value) + '\n';
    }
    const fs::path draft = file_.string() + ".new";
    try {
        setAside();
        if (unreadableInPlace_) {
            throw std::runtime_error("an unreadable file is in the way");
        }
        create_directories(file_.parent_path());
        writeAndSync(draft, "wbe", text);
        rename(draft, file_);
        writeAndSync(file_.parent_path(), "re");
    } catch (const std::runtime_error& error) {
        log_("the progress could not be saved to " + file_.string() + ": " + error.what());
    }
}

void FileStore::setAside() {
    std::error_code error;
    for (int copy = 1; unreadableInPlace_ && !error; ++copy) {
        const fs::path aside = file_.string() + ".unreadable-" + std::to_string(copy);
        if (!exists(aside, error) && !error) {
            rename(file_, aside, error);
            unreadableInPlace_ = static_cast<bool>(error);
        }
    }
}

} // namespace kelvaro
