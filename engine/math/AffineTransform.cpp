/*
 * Builds rotations, composes and inverts transforms, and boxes transformed rectangles; the methods
 * return new values and leave their operands unchanged.
 */
#include "engine/math/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY;

AffineTransform AffineTransform::rotation(float radians) {
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  return AffineTransform(cs, sn, -sn, cs, 0, 0);
}

// Any corner can become an extreme after a rotation, so all four are tried. A 2 by 1 rectangle at
// the origin turned by 90 degrees gives about (-1, 0, 1, 2).
Rect AffineTransform::applyToRect(const Rect& r) const {
  const Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY()));
  const Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
  const Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
  const Vec2 p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
  const float minX = std::min({p1.x, p2.x, p3.x, p4.x});
  const float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
  const float minY = std::min({p1.y, p2.y, p3.y, p4.y});
  const float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::operator*(const AffineTransform& n) const {
  // n's offset passes through this linear part first: scale(2, 2) * translation(3, 0) has tx = 6.
  return AffineTransform(a * n.a + c * n.b, b * n.a + d * n.b, a * n.c + c * n.d, b * n.c + d * n.d,
                         a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty);
}

AffineTransform AffineTransform::inverted() const {
  const float det = a * d - b * c;
  if (det == 0.0f) return AffineTransform();
  const float inv = 1.0f / det;
  // Undoing scale 2 with tx = 6 gives scale 0.5 and tx = -3.
  return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

}  // namespace engine
