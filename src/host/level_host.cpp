// Where LevelHost's virtual table is made, which ties whatever implements it to this library.

#include "host/level_host.h"

namespace kelvaro {

LevelHost::~LevelHost() = default;

} // namespace kelvaro
