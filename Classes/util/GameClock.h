#pragma once
// The game's one source of "now". Every read of the current time (date helpers, the back-key guard, timers
// that compare wall-clock seconds) goes through here, so tests can freeze and step time.
//
// Two clocks:
//   - wall clock: system time, as whole seconds since the epoch (`nowSeconds`) or as a millisecond time point
//     (`systemNow`). The player can change it on the phone, so it may jump.
//   - steady clock: monotonic milliseconds (`steadyNow`), for measuring intervals.
//
// By default both read the real clocks. A test calls `setManual` to freeze them; from then on only
// `setManual`/`setManualMillis` (which move the wall clock alone, like a phone whose time was changed) and
// `advance` (which moves both, like time passing) change what they read. `useRealTime` returns to the real
// clocks. Thread-safe.
#include <chrono>
#include <cstdint>
#include <ctime>

class GameClock {
 public:
  using SystemTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
  using SteadyTime = std::chrono::time_point<std::chrono::steady_clock, std::chrono::milliseconds>;

  // Wall clock, whole seconds since the epoch (rounded down).
  static std::time_t nowSeconds();
  // Wall clock, milliseconds.
  static SystemTime systemNow();
  // Monotonic clock, milliseconds.
  static SteadyTime steadyNow();

  // Freezes the clocks with the wall clock at the given instant. The steady clock keeps its manual value when
  // the clock was already manual, and starts at a fixed value otherwise.
  static void setManual(std::time_t epochSeconds);
  static void setManualMillis(std::int64_t epochMillis);
  // Moves both manual clocks forward (or back, for a negative step). Switches to manual time at the current
  // real time first when the clock is still real.
  static void advance(std::chrono::milliseconds step);
  // Back to the real clocks.
  static void useRealTime();
  static bool isManual();
};
