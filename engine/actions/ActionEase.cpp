/*
 * Runs a retained inner action by forwarding start, update and stop to it, with the progress
 * between the two ends bent by ease().
 */
#include "engine/actions/ActionEase.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action) {
  if (!action) return false;
  action->retain();
  inner_ = action;
  return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
  // inner_ is still null when initWithAction() turned down a null action.
  if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
  if (t <= 0.0f) {
    inner_->update(0.0f);
  } else if (t >= 1.0f) {
    inner_->update(1.0f);
  } else {
    inner_->update(ease(t));
  }
}

void ActionEase::stop() {
  if (target_) inner_->stop();
  ActionInterval::stop();
}

}  // namespace engine
