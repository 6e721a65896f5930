/*
 * Maps linear progress t to eased progress, with no state between calls. The curves run from 0 to
 * 1 for t from 0 to 1, though the back and elastic ones leave that range on the way. The in-out
 * forms join two half-size curves that meet at 0.5.
 */
#include "engine/actions/Tween.h"

#include <cmath>

namespace engine {
namespace tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;           // about 10% overshoot
// Each half of backInOut() is scaled by 0.5, so it needs the larger constant to keep a dip of
// about 0.1.
constexpr float kBackInOut = kBack * 1.525f;

}  // namespace

float linear(float t) { return t; }

float sineIn(float t) { return 1.0f - std::cos(t * kPi / 2.0f); }
float sineOut(float t) { return std::sin(t * kPi / 2.0f); }
float sineInOut(float t) { return 0.5f * (1.0f - std::cos(kPi * t)); }

float quadIn(float t) { return t * t; }
float quadOut(float t) { return t * (2.0f - t); }
float quadInOut(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }

float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) {
  const float u = t - 1.0f;
  return u * u * u + 1.0f;
}
float cubicInOut(float t) {
  if (t < 0.5f) return 4.0f * t * t * t;
  const float u = 2.0f * t - 2.0f;
  return 0.5f * u * u * u + 1.0f;
}

float quartIn(float t) { return t * t * t * t; }
float quartOut(float t) {
  const float u = t - 1.0f;
  // u runs from -1 to 0 and its even power is positive, so it is subtracted, while the cubic and
  // quintic forms add. At t = 0.5 this is 1 - 0.0625 = 0.9375.
  return 1.0f - u * u * u * u;
}
float quartInOut(float t) {
  if (t < 0.5f) return 8.0f * t * t * t * t;
  const float u = t - 1.0f;
  return 1.0f - 8.0f * u * u * u * u;
}

float quintIn(float t) { return t * t * t * t * t; }
float quintOut(float t) {
  const float u = t - 1.0f;
  return u * u * u * u * u + 1.0f;
}
float quintInOut(float t) {
  // The factor 16 comes from 0.5 * (2t)^5, which reaches 0.5 at the midpoint.
  if (t < 0.5f) return 16.0f * t * t * t * t * t;
  const float u = t - 1.0f;
  return 16.0f * u * u * u * u * u + 1.0f;
}

// The power alone would give 2^-10, about 0.001, at t = 0, so the start is set to exactly 0.
float expoIn(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
float expoOut(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }
float expoInOut(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
  return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}

// For t beyond 1 the root's argument would be negative and yield NaN; fmax holds it at 0, so t =
// 1.2 gives 1.
float circIn(float t) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t)); }
float circOut(float t) {
  const float u = t - 1.0f;
  return std::sqrt(std::fmax(0.0f, 1.0f - u * u));
}
float circInOut(float t) {
  if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t)));
  const float u = 2.0f * t - 2.0f;
  return 0.5f * (std::sqrt(std::fmax(0.0f, 1.0f - u * u)) + 1.0f);
}

// Negative at first: t = 0.5 gives about -0.088, so the motion pulls back before going forward.
float backIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float backOut(float t) {
  const float u = t - 1.0f;
  return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}
float backInOut(float t) {
  const float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
  const float v = u - 2.0f;
  return 0.5f * (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f);
}

float bounceOut(float t) {
  // This is 2.75 squared, which makes the first arc reach 1 at t = 1 / 2.75. The later arcs dip to
  // 0.75, 0.9375 and 0.984375 and meet at 1, so the curve has no jumps.
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) {
    const float u = t - 1.5f / 2.75f;
    return k * u * u + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    const float u = t - 2.25f / 2.75f;
    return k * u * u + 0.9375f;
  }
  const float u = t - 2.625f / 2.75f;
  return k * u * u + 0.984375f;
}
// The same curve turned around: bounceOut(0.5) is 0.765625, so t = 0.5 gives 0.234375 here too.
float bounceIn(float t) { return 1.0f - bounceOut(1.0f - t); }
float bounceInOut(float t) {
  return t < 0.5f ? 0.5f * bounceIn(2.0f * t) : 0.5f * bounceOut(2.0f * t - 1.0f) + 0.5f;
}

float elasticIn(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  // A quarter period of shift puts the sine at -1 when u = 0, so the curve arrives at 1. The
  // period is a divisor and must not be zero.
  const float s = period / 4.0f;
  const float u = t - 1.0f;
  return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * kPi / period);
}
float elasticOut(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = period / 4.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}
float elasticInOut(float t, float period) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float s = period / 4.0f;
  const float u = 2.0f * t - 1.0f;
  const float wave = std::sin((u - s) * 2.0f * kPi / period);
  // Both branches give 0.5 at u = 0, where the wave is -1, so the halves join.
  if (u < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * u) * wave;
  return 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

float powerIn(float t, float rate) { return std::pow(t, rate); }
// The inverse of powerIn(), not its mirror image: with rate 2, t = 0.25 gives 0.5. The rate must
// not be zero.
float powerOut(float t, float rate) { return std::pow(t, 1.0f / rate); }
float powerInOut(float t, float rate) {
  const float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * std::pow(u, rate);
  // With rate 2, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875, mirroring the 0.125 at t = 0.25.
  return 1.0f - 0.5f * std::pow(2.0f - u, rate);
}

}  // namespace tween
}  // namespace engine
