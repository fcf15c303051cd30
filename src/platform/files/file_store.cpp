// The store in one TOML file: read, merged with what other games saved, and replaced whole under a lock.

#include "platform/files/file_store.h"

#include "platform/files/posix_file.h"
#include "platform/files/toml_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

/// A save takes milliseconds, so a game that holds the lock for longer is stuck.
constexpr auto longestWaitForLock = std::chrono::seconds(5);

/// The game's own keys are, and need no quoting when they are written back.
bool isPlain(std::string_view key) {
    return !key.empty() && std::ranges::all_of(key, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

/// The store's folder for this game alone, for as long as it lasts. The lock ends with the process, however it
/// ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : file_(folder / "Kelvaro.lock", O_RDWR | O_CREAT | O_NOFOLLOW) {
        const auto deadline = std::chrono::steady_clock::now() + longestWaitForLock;
        while (::flock(file_.descriptor(), LOCK_EX | LOCK_NB) != 0) {
            throwErrnoUnless(errno == EWOULDBLOCK || errno == EINTR);
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error("another game has been saving to it for too long");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    PosixFile file_;
};

/// Writes the text to a file that this call creates, and returns when it is on the disk.
void writeAnew(const fs::path& path, std::string_view text) {
    // Whatever is in the way, a file, a link planted there or one left by a game killed in mid-save, goes first.
    throwErrnoUnless(::unlink(path.c_str()) == 0 || errno == ENOENT);
    const PosixFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = ::write(file.descriptor(), rest.data(), rest.size());
        throwErrnoUnless(written >= 0 || errno == EINTR);
        rest.remove_prefix(std::max<ssize_t>(written, 0));
    }
    throwErrnoUnless(::fsync(file.descriptor()) == 0);
}

void syncFolder(const fs::path& folder) {
    const PosixFile opened(folder, O_RDONLY | O_DIRECTORY);
    throwErrnoUnless(::fsync(opened.descriptor()) == 0);
}

} // namespace

FileStore::FileStore(const std::optional<fs::path>& folder, Log log)
    : file_(folder ? absolute(*folder / "Kelvaro.toml") : fs::path()), log_(std::move(log)) {
    if (file_.empty()) {
        return;
    }
    try {
        read(false);
    } catch (const UnreadableFile& error) {
        log_(std::string("the saved progress cannot be read now, so the game starts without it: ") + error.what());
    }
}

std::optional<std::int64_t> FileStore::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void FileStore::set(std::string_view key, std::int64_t value) {
    values_[std::string(key)] = value;
}

void FileStore::save(const std::function<void()>& change) {
    if (file_.empty()) {
        change();
        return;
    }
    // What was read last stands in for the file if it can't be read now, so that `change` sees the same as before.
    std::string failure;
    std::optional<FolderLock> lock;
    try {
        create_directories(file_.parent_path());
        lock.emplace(file_.parent_path());
        read(true);
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    change();
    try {
        if (failure.empty()) {
            write();
        }
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        log_("the progress could not be saved to " + file_.string() + ": " + failure);
    }
}

void FileStore::read(bool setAsideIfMalformed) {
    std::error_code error;
    std::map<std::string, std::int64_t, std::less<>> values;
    if (status(file_, error).type() != fs::file_type::not_found) {
        try {
            for (const auto& [key, node] : readToml(file_)) {
                if (node.is_integer() && isPlain(key.str())) {
                    values[std::string(key.str())] = node.as_integer()->get();
                }
            }
        } catch (const UnreadableFile&) {
            throw;
        } catch (const std::runtime_error& mistake) {
            if (setAsideIfMalformed) {
                log_("the saved progress is unreadable, and is set aside as " + setAside().string());
            } else {
                log_(std::string("the saved progress is unreadable, so the game starts afresh: ") + mistake.what());
            }
        }
    }
    values_ = std::move(values);
}

void FileStore::write() const {
    std::string text = "# Kelvaro's saved progress\n";
    for (const auto& [key, value] : values_) {
        text += key + " = " + std::to_string(value) + '\n';
    }
    const fs::path draft = file_.string() + ".new";
    writeAnew(draft, text);
    rename(draft, file_);
    syncFolder(file_.parent_path());
}

fs::path FileStore::setAside() const {
    for (int copy = 1;; ++copy) {
        const fs::path aside = file_.string() + ".unreadable-" + std::to_string(copy);
        if (!exists(symlink_status(aside))) {
            rename(file_, aside);
            return aside;
        }
    }
}

} // namespace kelvaro
