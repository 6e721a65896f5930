#pragma once
// The engine's one random source: inclusive integer and real ranges and 0..1; tests seed it.
#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the sequence; the same seed gives the same numbers on every machine.
  static void seed(uint32_t seed);
  // Seeds from the clock (the start-up default for the game).
  static void seedFromTime();

  // Uniform integer in [min, max] (bounds swapped when given in the wrong order).
  static int intRange(int min, int max);
  // Uniform real in [min, max].
  static double realRange(double min, double max);
  // Uniform real in [0, 1].
  static double unit();
};

// The usual short names.
inline int random(int min, int max) { return Random::intRange(min, max); }
inline float random(float min, float max) { return static_cast<float>(Random::realRange(min, max)); }
inline double random(double min, double max) { return Random::realRange(min, max); }
inline float rand_0_1() { return static_cast<float>(Random::unit()); }

}  // namespace engine
