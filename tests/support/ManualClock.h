#pragma once
// Freezes GameClock for one test and puts the real clock back afterwards.
#include <chrono>
#include <ctime>

#include "util/GameClock.h"

class ManualClock {
 public:
  explicit ManualClock(std::time_t epochSeconds) { GameClock::setManual(epochSeconds); }
  ~ManualClock() { GameClock::useRealTime(); }
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void advanceMs(long long ms) { GameClock::advance(std::chrono::milliseconds(ms)); }
  void advanceSeconds(long long s) { GameClock::advance(std::chrono::seconds(s)); }
  // Moves the wall clock only, as when the player changes the phone's time.
  void setWall(std::time_t epochSeconds) { GameClock::setManual(epochSeconds); }
};
