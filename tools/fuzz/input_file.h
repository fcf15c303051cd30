// The fuzzer's bytes written out as a file, for the fuzzers of files.

#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace kelvaro {

/// The fuzzer's bytes as the only file in a folder of this process.
inline std::filesystem::path inputFile(const char* name, const char* bytes, std::size_t size) {
    const auto folder = std::filesystem::temp_directory_path() / ("kelvaro-fuzz-" + std::to_string(::getpid()));
    remove_all(folder);
    create_directory(folder);
    std::ofstream(folder / name, std::ios::binary).write(bytes, static_cast<std::streamsize>(size));
    return folder / name;
}

} // namespace kelvaro
