#include "host/level_host.h"

namespace kelvaro {

// Out of line, so that whatever hosts a level or stands in for the shell has to link this library.
LevelHost::~LevelHost() = default;

} // namespace kelvaro
