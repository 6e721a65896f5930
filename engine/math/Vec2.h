/*
 * A pair of floats with the usual vector arithmetic. The binary operators return new vectors,
 * while the compound ones and normalize() change the object in place.
 */
#pragma once
// A 2D point or vector in design units (y up).
#include <cmath>

namespace engine {

class Vec2 {
 public:
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when lengths are only compared; the limit must then be squared too, so a
  // length of 5 is tested against 25.
  float lengthSquared() const { return x * x + y * y; }
  // Scales this vector to length 1; a zero vector stays zero.
  void normalize();
  // Works on a copy, so this vector keeps its length.
  Vec2 getNormalized() const;
  float dot(const Vec2& v) const { return x * v.x + y * v.y; }
  // The z part of the 3D cross product: positive when v lies counter-clockwise from this vector,
  // as (1, 0) with (0, 1) gives 1, and zero when the two are parallel.
  float cross(const Vec2& v) const { return x * v.y - y * v.x; }
  float distance(const Vec2& v) const { return (*this - v).length(); }
  float distanceSquared(const Vec2& v) const { return (*this - v).lengthSquared(); }
  // Angle of the vector from the x axis, in radians.
  float getAngle() const { return std::atan2(y, x); }
  bool isZero() const { return x == 0.0f && y == 0.0f; }
  // The tolerance applies to each axis, not to the distance: with 1, (0, 0) and (1, 1) match
  // although they are about 1.41 apart.
  bool fuzzyEquals(const Vec2& v, float tolerance) const {
    return std::fabs(x - v.x) <= tolerance && std::fabs(y - v.y) <= tolerance;
  }

  constexpr Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
  constexpr Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
  constexpr Vec2 operator-() const { return Vec2(-x, -y); }
  constexpr Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
  constexpr Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
  Vec2& operator+=(const Vec2& v) { x += v.x; y += v.y; return *this; }
  Vec2& operator-=(const Vec2& v) { x -= v.x; y -= v.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
  constexpr bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
  constexpr bool operator!=(const Vec2& v) const { return !(*this == v); }

  static const Vec2 ZERO;
  static const Vec2 ONE;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
  static const Vec2 ANCHOR_TOP_LEFT;
  static const Vec2 ANCHOR_BOTTOM_RIGHT;
  static const Vec2 ANCHOR_TOP_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_LEFT;
  static const Vec2 ANCHOR_MIDDLE_RIGHT;
  static const Vec2 ANCHOR_MIDDLE_TOP;
  static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

// Lets the number stand on the left, as in 2 * v.
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }

}  // namespace engine
