/*
 * Drives the game's clock: set() loads the time, start() lets frames count, and update() reports
 * each new value until none is left.
 */
#include "scene/miniGame/MGTimer.h"

#include <memory>

#include "scene/miniGame/MGEvents.h"
#include "util/EventManager.h"

namespace MiniGame {

void MGTimer::set(float seconds) {
  _initialTime = seconds;
  _remainingTime = seconds;
}

void MGTimer::reset() {
  _remainingTime = _initialTime;
  unscheduleUpdate();
  if (_updateFunc) _updateFunc(_remainingTime);
}

void MGTimer::start() {
  if (!_isStart) {
    scheduleUpdate();
    _isStart = true;
  } else {
    resume();
  }
}

void MGTimer::update(float dt) {
  _deltaTime = dt;
  // Clamped, so a long last frame still reports 0: 0.01 left less 0.016 gives 0, not -0.006.
  _remainingTime = _remainingTime - dt > 0 ? _remainingTime - dt : 0;
  if (_updateFunc) _updateFunc(_remainingTime);
  if (_remainingTime <= 0) {
    EventManager::safeTrigger(std::make_shared<EventTimeLimit>());
    if (_endFunc) _endFunc();
    unscheduleUpdate();
  }
}

}  // namespace MiniGame
