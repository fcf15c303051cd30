// File descriptors that close themselves, errno as exceptions, and whole regular files read safely.

#include "platform/files/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace kelvaro {

PosixFile::PosixFile(const std::filesystem::path& path, int flags, mode_t mode)
    : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
    // If this throws, the destructor does not run, so a failed open never leads to a `close`.
    throwErrnoUnless(descriptor_ >= 0);
}

PosixFile::~PosixFile() {
    ::close(descriptor_);
}

void throwErrnoUnless(bool succeeded) {
    // `errno` holds the reason only until another call changes it, so this must directly follow
    // the call it checks.
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

std::string readRegularFile(const std::filesystem::path& file, std::size_t largest) {
    const auto unreadable = [&](const std::string& why) { return UnreadableFile(file.string() + ": " + why); };
    try {
        // Without O_NONBLOCK, opening a FIFO would wait for a writer before its type could be
        // checked. The check uses the open descriptor, so it concerns the very file that is read.
        const PosixFile opened(file, O_RDONLY | O_NONBLOCK);
        struct stat status {};
        throwErrnoUnless(::fstat(opened.descriptor(), &status) == 0);
        if (!S_ISREG(status.st_mode)) {
            throw unreadable("not a regular file");
        }
        // One byte of room beyond the limit tells a full file from one too large: with a limit of
        // 4, a file of 5 bytes or more yields a length of 5.
        std::string text(largest + 1, '\0');
        std::size_t length = 0;
        for (ssize_t read = 1; read != 0 && length < text.size();) {
            read = ::read(opened.descriptor(), text.data() + length, text.size() - length);
            // An interrupted read gives -1, which adds nothing to the length and, not being 0,
            // keeps the loop going.
            throwErrnoUnless(read >= 0 || errno == EINTR);
            length += std::max<ssize_t>(read, 0);
        }
        if (length > largest) {
            throw std::runtime_error(file.string() + ": too large");
        }
        text.resize(length);
        return text;
    } catch (const std::system_error& error) {
        throw unreadable(error.code().message());
    }
}

} // namespace kelvaro
