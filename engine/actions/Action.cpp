/*
 * Keeps the time of actions: an interval action adds up the frame times and passes its progress to
 * update, an instant one runs execute once per start.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Types.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
  duration_ = std::max(0.0f, duration);
  elapsed_ = 0;
  return true;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
}

float ActionInterval::progress() const {
  // A zero duration counts as complete, which also avoids dividing by zero.
  if (duration_ <= 0 || timeReached(elapsed_, duration_)) return 1.0f;
  return static_cast<float>(std::max(0.0, elapsed_ / duration_));
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  update(progress());
}

bool ActionInterval::isDone() const { return timeReached(elapsed_, duration_); }

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) { update(1.0f); }

void ActionInstant::update(float) {
  if (done_) return;
  // Set before execute, so a nested update cannot run the effect twice.
  done_ = true;
  execute();
}

}  // namespace engine
