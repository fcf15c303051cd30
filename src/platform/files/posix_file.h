// The few POSIX file calls that the store and the downloads need, with their failures as exceptions.

#pragma once

#include <filesystem>
#include <stdexcept>

namespace kelvaro {

/// The file is there but could not be read at all, so nothing is known of what it holds.
class UnreadableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An open file descriptor, closed with the object. Throws `std::system_error` if the file cannot be opened.
class PosixFile {
public:
    PosixFile(const std::filesystem::path& path, int flags, mode_t mode = 0644);
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile();

    [[nodiscard]] int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

/// Throws `std::system_error` with `errno` unless the call succeeded.
void throwErrnoUnless(bool succeeded);

/// All of a regular file: a FIFO or a device could hold the game up for good. Throws `UnreadableFile`, or
/// `std::runtime_error` if it is larger than `largest`.
[[nodiscard]] std::string readRegularFile(const std::filesystem::path& file, std::size_t largest);

} // namespace kelvaro
