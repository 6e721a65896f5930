/*
 * A small value type whose arithmetic treats width and height separately and returns new objects.
 */
#pragma once
// A width and a height in design units.
#include "engine/math/Vec2.h"

namespace engine {

class Size {
 public:
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr explicit Size(const Vec2& v) : width(v.x), height(v.y) {}

  // Implicit, so a Size can go where a Vec2 is expected; the constructor from Vec2 is explicit, so
  // the way back must be written out.
  constexpr operator Vec2() const { return Vec2(width, height); }

  constexpr Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
  constexpr Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
  constexpr Size operator*(float f) const { return Size(width * f, height * f); }
  constexpr Size operator/(float f) const { return Size(width / f, height / f); }
  // Exact comparison, with no tolerance for rounding.
  constexpr bool operator==(const Size& s) const { return width == s.width && height == s.height; }
  constexpr bool operator!=(const Size& s) const { return !(*this == s); }
  bool equals(const Size& s) const { return *this == s; }

  static const Size ZERO;
};

}  // namespace engine
