/*
 * Derives the hearts from one instant, _fullTime: spending a heart moves it later, giving hearts
 * back moves it earlier. check() works out _info and runs before each reading or change; use and
 * recoveryForce then store the new instant.
 */
#include "data/StaminaManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/UserDefaultManager.h"
#include "util/GameClock.h"

namespace {

std::int64_t parseSeconds(const std::string& text) {
  errno = 0;
  char* end = nullptr;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE) return 0;
  return value;
}

}  // namespace

StaminaManager* StaminaManager::getInstance() {
  static StaminaManager instance;
  return &instance;
}

StaminaManager::~StaminaManager() = default;

void StaminaManager::initialize() {
  if (_fullTime != 0) return;
  _fullTime = parseSeconds(UserDefaultManager::getInstance().getString(UserDefaultManager::STAMINA_FULL_TIME));
}

void StaminaManager::check() {
  // Once a clock reading has reached the full time, the clock is not read again here until
  // _fullTime moves past that reading.
  if (_lastNow >= _fullTime) {
    _info.heart = MAX_HEART;
    return;
  }
  _lastNow = GameClock::nowSeconds();
  const std::int64_t rest = _fullTime - _lastNow;
  if (rest <= 0) {
    _info.heart = MAX_HEART;
    return;
  }
  // Example: rest 500 gives 5 - 1 - 2 = 2 hearts and 0:20 to the next. Rest 480 first gives 2 and
  // 0:00, corrected below to 3 hearts and 4:00.
  std::int64_t heart = MAX_HEART - 1 - rest / HEART_SECONDS;
  _info.minute = static_cast<int>((rest / 60) % 4);
  _info.second = static_cast<int>(rest % 60);
  if (_info.minute == 0 && _info.second == 0) {
    // Exactly on a heart: that heart is in, the next is a whole period away.
    _info.minute = HEART_SECONDS / 60;
    ++heart;
  }
  // A full time pushed far ahead (the phone's clock set back) would count below zero hearts.
  _info.heart = static_cast<int>(std::max<std::int64_t>(0, heart));
}

StaminaManager::StaminaInfo StaminaManager::getInfo() {
  check();
  return _info;
}

bool StaminaManager::isAllHeart() {
  check();
  return _info.heart == MAX_HEART;
}

void StaminaManager::use() {
  check();
  if (_info.heart <= 0) throw -1;
  if (_info.heart == MAX_HEART) {
    _fullTime = GameClock::nowSeconds() + HEART_SECONDS;
  } else {
    // Added at the end, so the period already running keeps its progress.
    _fullTime += HEART_SECONDS;
  }
  store();
}

void StaminaManager::recoveryForce(int n) {
  check();
  if (_info.heart + n >= MAX_HEART) {
    _fullTime = GameClock::nowSeconds();
  } else {
    _fullTime -= static_cast<std::int64_t>(HEART_SECONDS) * n;
  }
  store();
}

void StaminaManager::reset() {
  _info = StaminaInfo{};
  _fullTime = 0;
  _lastNow = 0;
}

void StaminaManager::store() {
  UserDefaultManager::getInstance().setString(UserDefaultManager::STAMINA_FULL_TIME, std::to_string(_fullTime));
}
