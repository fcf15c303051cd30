// The empty drawing, for clips that only hold others.

#include "display/drawing.h"

#include "display/symbol.h"

namespace kelvaro {

DrawingPtr emptyDrawing() {
    return std::make_shared<const Drawing>(Drawing{std::make_shared<const Symbol>(), {}, {}, {}});
}

} // namespace kelvaro
