// The four strips of the levels: their names in the drawings, probes, last pages and alphas.

#include "scene/strip_variant.h"

namespace kelvaro {

using enum StripVariant::Arrows;

constexpr StripVariant stripA{"storagedevice", "stobj", "nhit", "phit", BySlotSix, 6, 5, 0.58, 0.58};
constexpr StripVariant stripB{"storagedevice", "stobj", "nhit", "phit", CheckedBefore, 5, 5, 0.58, 0.5};
constexpr StripVariant stripC{"inventory", "obj", "next_hit", "prev_hit", CheckedOnArrival, 5, 4, 0.5, 0.5};
constexpr StripVariant stripD{"inventory", "obj", "next_hit", "prev_hit", CheckedOnArrival, 6, 4, 0.5, 0.5};

} // namespace kelvaro
