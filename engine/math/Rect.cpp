/*
 * Defines the zero constants and joins two rectangles by their outermost edges.
 */
#include "engine/math/Rect.h"

#include <algorithm>

namespace engine {

const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);

// An empty rectangle still counts: ZERO joined with (5, 5, 1, 1) gives (0, 0, 6, 6).
Rect Rect::unionWithRect(const Rect& r) const {
  const float minX = std::min(getMinX(), r.getMinX());
  const float minY = std::min(getMinY(), r.getMinY());
  const float maxX = std::max(getMaxX(), r.getMaxX());
  const float maxY = std::max(getMaxY(), r.getMaxY());
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
