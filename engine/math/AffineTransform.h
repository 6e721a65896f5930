#pragma once
// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  constexpr AffineTransform() = default;
  constexpr AffineTransform(float aa, float bb, float cc, float dd, float x, float y)
      : a(aa), b(bb), c(cc), d(dd), tx(x), ty(y) {}

  static AffineTransform translation(float x, float y) { return AffineTransform(1, 0, 0, 1, x, y); }
  static AffineTransform scale(float sx, float sy) { return AffineTransform(sx, 0, 0, sy, 0, 0); }
  // Rotation by an angle in radians, counter-clockwise for positive angles (y up).
  static AffineTransform rotation(float radians);

  Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
  // Applies the linear part only (no translation).
  Size applyToSize(const Size& s) const { return Size(a * s.width + c * s.height, b * s.width + d * s.height); }
  // The axis-aligned box around the transformed rectangle.
  Rect applyToRect(const Rect& r) const;

  // (m * n).apply(p) == m.apply(n.apply(p)).
  AffineTransform operator*(const AffineTransform& n) const;
  // The inverse; a singular transform gives the identity.
  AffineTransform inverted() const;

  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  bool operator==(const AffineTransform& t) const {
    return a == t.a && b == t.b && c == t.c && d == t.d && tx == t.tx && ty == t.ty;
  }
  bool operator!=(const AffineTransform& t) const { return !(*this == t); }

  static const AffineTransform IDENTITY;
};

}  // namespace engine
