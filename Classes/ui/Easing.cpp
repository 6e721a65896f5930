/*
 * Steps a number from a start to an end value over a set count of frames. The owner calls update
 * once per step and reads getValue, which passes the current frame to calc until the last frame is
 * reached and returns the end value from then on. A reset rewinds to frame 0 and can keep the
 * curve or change it. calc holds no state and can be used alone.
 */
#include "ui/Easing.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Easing::Easing(eFUNCTION type, int start, int end, int frames)
    : Easing(type, static_cast<double>(start), static_cast<double>(end), frames) {}

Easing::Easing(eFUNCTION type, double start, double end, int frames) { reset(type, start, end, frames); }

void Easing::reset(eFUNCTION type, double start, double end, int frames) {
  _type = type;
  reset(start, end, frames);
}

void Easing::reset(double start, double end, int frames) {
  _start = start;
  _end = end;
  _frameCount = frames;
  _frame = 0;
}

double Easing::getProgress() const {
  // The first test also keeps a frame count of 0 out of the division.
  if (_frameCount <= 0 || _frame >= _frameCount) return 1.0;
  return static_cast<double>(_frame) / _frameCount;
}

double Easing::getValue() const {
  // Returning the end value directly makes the finish exact, whatever rounding the curve has, and
  // spares calc a division by zero when there are no frames.
  if (_frame >= _frameCount) return _end;
  return calc(_type, _frame, _start, _end - _start, _frameCount);
}

// `c` is the change, not the end value: a tween from 20 to 50 passes b = 20 and c = 30. Nothing is
// clamped, so t should stay within 0 to d.
double Easing::calc(int type, double t, double b, double c, double d) {
  switch (type) {
    case LINEAR:
      return c * t / d + b;
    case QUAD_IN:
      t /= d;
      return c * t * t + b;
    case QUAD_OUT:
      t /= d;
      return -c * t * (t - 2) + b;
    case QUAD_IN_OUT:
      // t now runs from 0 to 2 and each half covers c / 2. With b = 0, c = 100, d = 10: frame 2
      // gives 50 * 0.16 = 8, frame 5 gives 50 and frame 8 gives 92.
      t /= d / 2;
      if (t < 1) return c / 2 * t * t + b;
      t -= 1;
      return -c / 2 * (t * (t - 2) - 1) + b;
    case CUBIC_IN:
      t /= d;
      return c * t * t * t + b;
    case CUBIC_OUT:
      // t runs from -1 to 0, so the cube plus 1 rises from 0 to 1. The even power in QUART_OUT is
      // positive there, hence its flipped signs.
      t = t / d - 1;
      return c * (t * t * t + 1) + b;
    case CUBIC_IN_OUT:
      t /= d / 2;
      if (t < 1) return c / 2 * t * t * t + b;
      t -= 2;
      return c / 2 * (t * t * t + 2) + b;
    case QUART_IN:
      t /= d;
      return c * t * t * t * t + b;
    case QUART_OUT:
      t = t / d - 1;
      return -c * (t * t * t * t - 1) + b;
    case QUART_IN_OUT:
      t /= d / 2;
      if (t < 1) return c / 2 * t * t * t * t + b;
      t -= 2;
      return -c / 2 * (t * t * t * t - 2) + b;
    case QUINT_IN:
      t /= d;
      return c * t * t * t * t * t + b;
    case QUINT_OUT:
      t = t / d - 1;
      return c * (t * t * t * t * t + 1) + b;
    case QUINT_IN_OUT:
      t /= d / 2;
      if (t < 1) return c / 2 * t * t * t * t * t + b;
      t -= 2;
      return c / 2 * (t * t * t * t * t + 2) + b;
    case SINE_IN:
      return -c * std::cos(t / d * (kPi / 2)) + c + b;
    case SINE_OUT:
      return c * std::sin(t / d * (kPi / 2)) + b;
    case SINE_IN_OUT:
      return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
    case EXPO_IN:
      return c * std::pow(2.0, 10 * (t / d - 1)) + b;
    case EXPO_OUT:
      return c * (-std::pow(2.0, -10 * t / d) + 1) + b;
    case EXPO_IN_OUT:
      // A power of two never reaches 0, so the two ends are returned exactly instead of being
      // computed.
      if (t == 0) return b;
      if (t == d) return b + c;
      t /= d / 2;
      if (t < 1) return c / 2 * std::pow(2.0, 10 * (t - 1)) + b;
      t -= 1;
      return c / 2 * (-std::pow(2.0, -10 * t) + 2) + b;
    case CIRC_IN:
      t /= d;
      return -c * (std::sqrt(1 - t * t) - 1) + b;
    case CIRC_OUT:
      t = t / d - 1;
      return c * std::sqrt(1 - t * t) + b;
    case CIRC_IN_OUT:
      t /= d / 2;
      if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
      // Shifts the second half to -1 to 0, which keeps the value under the root from going
      // negative.
      t -= 2;
      return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
    default:
      return 0;
  }
}
