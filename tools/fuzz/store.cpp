// Whatever the store's file holds, the game starts, and an escape is saved so that the next start reads it.

#include "input_file.h"
#include "platform/files/file_store.h"
#include "shell/progress.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace kelvaro;
    const auto folder = inputFile("Kelvaro.toml", bytes, size).parent_path();
    FileStore store(folder, [](const std::string&) {});
    Progress progress(store);
    progress.timerFunc(8);
    progress.scoreFunc(8);
    progress.incFunc(8);

    FileStore reopened(folder, [](const std::string&) { std::abort(); });
    const Progress restarted(reopened);
    const bool scored = progress.gameScore(8) > 0; // Two months in one level score 0, which is never saved.
    if ((scored && restarted.gameScore(8) != progress.gameScore(8)) || restarted.selectCnt() > lastLevel) {
        std::abort();
    }
    return 0;
}
