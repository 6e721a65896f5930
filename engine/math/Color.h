/*
 * Three plain value types hold a colour as separate channels and compare channel by channel. A
 * default-constructed colour is white, and opaque where it has alpha. The single-argument
 * conversions between the types are explicit, so a change of range or a lost alpha shows in the
 * calling code.
 */
#pragma once
// Colours: 8-bit RGB, 8-bit RGBA and float RGBA (0..1).
#include <cstdint>

namespace engine {

using GLubyte = uint8_t;

// Declared ahead because the converting constructors of the earlier types name the later ones.
struct Color4B;
struct Color4F;

// 8-bit red, green, blue.
struct Color3B {
  GLubyte r = 255;
  GLubyte g = 255;
  GLubyte b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(GLubyte rr, GLubyte gg, GLubyte bb) : r(rr), g(gg), b(bb) {}
  // The alpha has no field here and is lost.
  explicit Color3B(const Color4B& c);

  constexpr bool operator==(const Color3B& c) const { return r == c.r && g == c.g && b == c.b; }
  constexpr bool operator!=(const Color3B& c) const { return !(*this == c); }

  // Only declared here, since the type is still incomplete inside its own body.
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

// 8-bit red, green, blue, alpha.
struct Color4B {
  GLubyte r = 255;
  GLubyte g = 255;
  GLubyte b = 255;
  GLubyte a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(GLubyte rr, GLubyte gg, GLubyte bb, GLubyte aa) : r(rr), g(gg), b(bb), a(aa) {}
  // Color3B carries no alpha, so the caller must supply one.
  constexpr Color4B(const Color3B& c, GLubyte aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
  explicit Color4B(const Color4F& c);

  constexpr bool operator==(const Color4B& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  constexpr bool operator!=(const Color4B& c) const { return !(*this == c); }

  static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

// Float red, green, blue, alpha in 0..1.
struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color4F() = default;
  constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
  explicit Color4F(const Color3B& c, float aa = 1.0f);
  explicit Color4F(const Color4B& c);

  // Exact float comparison: channels that went through arithmetic can differ slightly and compare
  // unequal.
  constexpr bool operator==(const Color4F& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  constexpr bool operator!=(const Color4F& c) const { return !(*this == c); }

  static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW, MAGENTA, ORANGE, GRAY;
};

}  // namespace engine
