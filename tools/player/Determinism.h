#pragma once
// What makes two runs of the player go alike: the seed of the game's random source and of the servants'
// parade, the start of the frame clock, the time zone, and the ad polling thread ticking once per frame.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace player {

// "YYYY/MM/DD hh:mm:ss" in the current time zone as milliseconds since the epoch; false when it does not
// read so.
bool parseStartTime(const std::string& text, long long* millis);

// Sets TZ for this process.
void useTimeZone(const std::string& zone);

// Seeds engine::Random, and the parade's shuffle from a stream of its own with the same seed.
void seedGame(uint32_t seed);

// The ad polling thread's wait, let through once per frame by the main thread.
class AdTicks {
 public:
  // Installs the wait; takes effect when the polling thread starts.
  static std::shared_ptr<AdTicks> install();

  // After a frame: lets the thread through once and waits until it has posted its update and waits again.
  void tick();
  // Lets the thread run freely (before it is stopped).
  void open();

 private:
  void sleep();

  std::mutex mutex_;
  std::condition_variable changed_;
  long grants_ = 0;
  long arrivals_ = 0;
  bool open_ = false;
};

}  // namespace player
