// Finds the assets beside the program or in its installation, and the user's data and config folders.

#include "platform/paths/paths.h"

#include <cstdlib>

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

// A relative value counts as unset, so the result doesn't depend on the folder the game was
// started from.
std::optional<fs::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

// The variable wins over HOME. With HOME=/home/u and XDG_DATA_HOME unset, userDataFolder() gives
// /home/u/.local/share/kelvaro; with XDG_DATA_HOME=/d it gives /d/kelvaro. Nothing is created or
// checked on disk here.
std::optional<fs::path> userFolder(const char* variable, const char* underHome) {
    if (const auto chosen = folderIn(variable)) {
        return *chosen / "kelvaro";
    }
    const auto home = folderIn("HOME");
    return home ? std::optional(*home / underHome / "kelvaro") : std::nullopt;
}

} // namespace

fs::path findAssets() {
    // The link leads to the running program itself, wherever it was called from. If it can't be
    // read, the exception is a filesystem_error, which is a std::runtime_error too.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (folder / KELVARO_INSTALLED_ASSETS).lexically_normal();
    // The order matters: a build's own assets win over installed ones.
    for (const fs::path& candidate : {folder / "assets", installed}) {
        if (exists(candidate / "shell/shell.svg")) {
            return candidate;
        }
    }
    throw std::runtime_error("the assets are missing: they are in neither " + (folder / "assets").string() + " nor " +
                             installed.string());
}

std::optional<fs::path> userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<fs::path> userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace kelvaro
