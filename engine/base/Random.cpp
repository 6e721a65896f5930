/*
 * Draws every number from one shared, mutex-guarded Mersenne twister. next32 yields raw 32-bit
 * values, which intRange and unit map to their ranges; realRange scales unit.
 */
#include "engine/base/Random.h"

#include <chrono>
#include <mutex>
#include <random>
#include <utility>

namespace engine {
namespace {

// Mersenne twister output is fixed by the standard; the mappings below are ours, so sequences are portable.
struct Source {
  std::mutex mutex;
  std::mt19937 generator{5489u};
};

Source& source() {
  static Source* s = new Source();
  return *s;
}

uint32_t next32() {
  Source& s = source();
  std::lock_guard<std::mutex> lock(s.mutex);
  return static_cast<uint32_t>(s.generator());
}

}  // namespace

void Random::seed(uint32_t seed) {
  Source& s = source();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.generator.seed(seed);
}

void Random::seedFromTime() {
  auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  seed(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
}

int Random::intRange(int min, int max) {
  if (min > max) std::swap(min, max);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min)) + 1;
  // The full int range has 2^32 values, so one raw draw is already a uniform offset from min.
  if (span > 0xFFFFFFFFull) return static_cast<int>(static_cast<int64_t>(min) + next32());
  // Rejection keeps every value equally likely.
  const uint64_t limit = (0x100000000ull / span) * span;
  uint64_t value;
  do {
    value = next32();
  } while (value >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(value % span));
}

// Dividing by 2^32 - 1 makes exactly 1.0 reachable.
double Random::unit() { return static_cast<double>(next32()) / 4294967295.0; }

double Random::realRange(double min, double max) {
  if (min > max) std::swap(min, max);
  return min + (max - min) * unit();
}

}  // namespace engine
