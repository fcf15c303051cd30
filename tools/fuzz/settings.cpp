// Whatever the settings file holds, it is read or refused with its name.

#include "input_file.h"
#include "platform/files/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const auto file = kelvaro::inputFile("settings.toml", bytes, size);
    try {
        (void)kelvaro::readSettings(file);
    } catch (const std::runtime_error& refusal) {
        if (!std::string_view(refusal.what()).starts_with(file.native())) {
            std::abort();
        }
    }
    return 0;
}
