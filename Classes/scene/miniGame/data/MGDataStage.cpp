/*
 * Validates the spawn interval range and draws the next wait at once, so that no wait from the old
 * range remains.
 */
#include "scene/miniGame/data/MGDataStage.h"

#include "engine/base/Random.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace MiniGame {

void MGDataStage::setInterval(float min, float max) {
  if (min > max) {
    Singleton<Log>::getInstance()->error(kLogFile, kLogLineInterval, "max < min");
    // setInterval(5, 3) becomes the range 5 to 5.
    max = min;
  }
  _intervalMin = min;
  _intervalMax = max;
  updateInterval();
}

void MGDataStage::updateInterval() { _nextInterval = engine::random(_intervalMin, _intervalMax); }

}  // namespace MiniGame
