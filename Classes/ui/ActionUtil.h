#pragma once
// Ready-made actions.
#include <functional>

#include "engine/actions/Action.h"

class ActionUtil {
 public:
  // Waits `delay`, then fades out and back in `count` times within `duration`, then calls `done` (when
  // set). Run it on the node that blinks.
  static engine::ActionInterval* makeBlink(float duration, int count, float delay, const std::function<void()>& done);
};
