#include "tools/player/Determinism.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "engine/base/Random.h"
#include "platform/AdvertiseManager.h"
#include "scene/house/HouseTibboNode.h"

namespace player {
namespace {

// The thread posts at once when it starts; a frame waits this long for it at most.
constexpr auto kTickWait = std::chrono::seconds(5);

}  // namespace

bool parseStartTime(const std::string& text, long long* millis) {
  std::tm tm{};
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec, &rest) != 6) {
    return false;
  }
  const std::tm asRead = tm;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&tm);
  // mktime moves days out of range along (2030/02/31 becomes March 3rd): such a text is refused.
  if (seconds == static_cast<std::time_t>(-1) || tm.tm_mday != asRead.tm_mday || tm.tm_mon != asRead.tm_mon - 1 ||
      tm.tm_hour != asRead.tm_hour || tm.tm_min != asRead.tm_min || tm.tm_sec != asRead.tm_sec) {
    return false;
  }
  *millis = static_cast<long long>(seconds) * 1000;
  return true;
}

void useTimeZone(const std::string& zone) {
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

void seedGame(uint32_t seed) {
  engine::Random::seed(seed);
  // A stream of its own, so that a parade draws nothing from the game's.
  auto parade = std::make_shared<std::mt19937>(seed);
  house::HouseTibboNode::setParadeSeedSource([parade] { return static_cast<uint32_t>((*parade)()); });
}

std::shared_ptr<AdTicks> AdTicks::install() {
  auto ticks = std::shared_ptr<AdTicks>(new AdTicks());
  AdvertiseManager::getInstance().setSleep([ticks](std::chrono::milliseconds) { ticks->sleep(); });
  return ticks;
}

void AdTicks::sleep() {
  std::unique_lock<std::mutex> lock(mutex_);
  ++arrivals_;
  changed_.notify_all();
  changed_.wait(lock, [this] { return open_ || grants_ > 0; });
  if (!open_) --grants_;
}

void AdTicks::tick() {
  if (!AdvertiseManager::getInstance().isPolling()) return;
  std::unique_lock<std::mutex> lock(mutex_);
  // The thread's first wait, right after its start.
  if (!changed_.wait_for(lock, kTickWait, [this] { return open_ || arrivals_ > 0; })) return;
  const long before = arrivals_;
  ++grants_;
  changed_.notify_all();
  changed_.wait_for(lock, kTickWait, [this, before] { return open_ || arrivals_ > before; });
}

void AdTicks::open() {
  std::lock_guard<std::mutex> lock(mutex_);
  open_ = true;
  changed_.notify_all();
}

}  // namespace player
