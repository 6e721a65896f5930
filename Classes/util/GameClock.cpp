/*
 * Serves wall and steady time either from the real clocks or from two stored millisecond counters,
 * chosen by one flag. Flag and counters sit in a single shared state, and its mutex is held for
 * each read or change of them. The first switch to manual seeds the steady counter; later calls
 * shift or replace the stored values.
 */
#include "util/GameClock.h"

#include <mutex>

namespace {

// The manual steady clock starts here, far from 0 so that "time point minus interval" stays positive.
constexpr std::int64_t kManualSteadyStartMs = 1000LL * 1000 * 1000;

struct ClockState {
  std::mutex mutex;
  bool manual = false;
  std::int64_t systemMs = 0;
  std::int64_t steadyMs = 0;
};

// Built on first use, so a call made during another file's static initialisation still finds a
// constructed mutex.
ClockState& state() {
  static ClockState s;
  return s;
}

std::int64_t realSystemMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t realSteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

GameClock::SystemTime GameClock::systemNow() {
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return SystemTime(std::chrono::milliseconds(s.manual ? s.systemMs : realSystemMs()));
}

// Floor differs from a plain cast before the epoch: -1500 ms gives -2 s, not -1.
std::time_t GameClock::nowSeconds() {
  return static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(systemNow().time_since_epoch()).count());
}

GameClock::SteadyTime GameClock::steadyNow() {
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return SteadyTime(std::chrono::milliseconds(s.manual ? s.steadyMs : realSteadyMs()));
}

void GameClock::setManual(std::time_t epochSeconds) {
  setManualMillis(static_cast<std::int64_t>(epochSeconds) * 1000);
}

void GameClock::setManualMillis(std::int64_t epochMillis) {
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Only on entry from real time; a repeated call leaves the steady clock where advance put it.
  if (!s.manual) s.steadyMs = kManualSteadyStartMs;
  s.manual = true;
  s.systemMs = epochMillis;
}

void GameClock::advance(std::chrono::milliseconds step) {
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.manual) {
    s.manual = true;
    s.systemMs = realSystemMs();
    s.steadyMs = kManualSteadyStartMs;
  }
  s.systemMs += step.count();
  s.steadyMs += step.count();
}

void GameClock::useRealTime() {
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The counters keep their values but go unread; the next switch to manual overwrites both.
  s.manual = false;
}

bool GameClock::isManual() {
  ClockState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.manual;
}
