/*
 * Plays actions inside other actions by turning the parent's time into progress for the children.
 * In Sequence, Spawn and Repeat, step adds to elapsed_ in double precision, while update, used by
 * an enclosing action, turns progress back into seconds and leaves elapsed_ alone. Both end in
 * seek, which does not run completed children again until startWithTarget. RepeatForever steps its
 * child instead. A child may stop its parent from within update, so target_ is checked again
 * before going on.
 */
#include "engine/actions/ActionComposite.h"

#include <algorithm>

#include "engine/base/Types.h"

namespace engine {
namespace {

// Takes a reference to each entry that is not null; releaseAll gives them back.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
  std::vector<FiniteTimeAction*> kept;
  for (FiniteTimeAction* action : actions) {
    if (!action) continue;
    action->retain();
    kept.push_back(action);
  }
  return kept;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
  for (FiniteTimeAction* action : actions) action->release();
  actions.clear();
}

}  // namespace

// --- Sequence ---------------------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* sequence = new Sequence();
  sequence->actions_ = retainAll(actions);
  double total = 0;
  for (FiniteTimeAction* action : sequence->actions_) {
    // Durations 1, 0 and 2 give starts 0, 1 and 1 and a total of 3.
    sequence->starts_.push_back(total);
    total += action->getDuration();
  }
  sequence->initWithDuration(static_cast<float>(total));
  sequence->autorelease();
  return sequence;
}

Sequence::~Sequence() { releaseAll(actions_); }

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::step(float dt) {
  elapsed_ += dt;
  seek(elapsed_, isDone());
}

void Sequence::update(float t) { seek(static_cast<double>(t) * duration_, t >= 1.0f); }

// With lengths 1 and 2, a jump to 1.5 completes and stops the first action, then starts the second
// and sets it to 0.25. The finished flag completes all that is left, whatever the rounding.
void Sequence::seek(double time, bool finished) {
  while (target_ && current_ < actions_.size()) {
    FiniteTimeAction* action = actions_[current_];
    if (!currentStarted_) {
      action->startWithTarget(target_);
      currentStarted_ = true;
    }
    const double start = starts_[current_];
    const double length = action->getDuration();
    if (finished || timeReached(time, start + length)) {
      action->update(1.0f);
      if (!target_) return;  // the action stopped this sequence
      action->stop();
      ++current_;
      currentStarted_ = false;
      continue;
    }
    action->update(static_cast<float>(std::max(0.0, (time - start) / length)));
    return;
  }
}

void Sequence::stop() {
  // Only the current action can be running: earlier ones were stopped in seek and later ones have
  // not started.
  if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

// --- Spawn ------------------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  auto* spawn = new Spawn();
  spawn->actions_ = retainAll(actions);
  float longest = 0;
  for (FiniteTimeAction* action : spawn->actions_) longest = std::max(longest, action->getDuration());
  spawn->initWithDuration(longest);
  spawn->autorelease();
  return spawn;
}

Spawn::~Spawn() { releaseAll(actions_); }

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::step(float dt) {
  elapsed_ += dt;
  seek(elapsed_, isDone());
}

void Spawn::update(float t) { seek(static_cast<double>(t) * duration_, t >= 1.0f); }

// The children share the spawn's clock. With lengths 1 and 2, time 1 completes and stops the first
// and sets the second to 0.5; finished_ then keeps the first from running again.
void Spawn::seek(double time, bool finished) {
  for (size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* action = actions_[i];
    const double length = action->getDuration();
    if (finished || timeReached(time, length)) {
      action->update(1.0f);
      if (!target_) return;
      action->stop();
      finished_[i] = true;
    } else {
      action->update(static_cast<float>(std::max(0.0, time / length)));
    }
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    // finished_ is empty before the first start, so the size check keeps children that never
    // started from being stopped.
    if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
  }
  // Marking all as finished makes a second stop leave the children alone.
  finished_.assign(actions_.size(), true);
  ActionInterval::stop();
}

// --- Repeat -----------------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  if (!action) return nullptr;
  auto* repeat = new Repeat();
  action->retain();
  repeat->inner_ = action;
  repeat->times_ = times;
  // With zero times the duration is 0 and seek never runs the child.
  repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
  repeat->autorelease();
  return repeat;
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  loop_ = 0;
  innerStarted_ = false;
}

void Repeat::step(float dt) {
  elapsed_ += dt;
  seek(elapsed_, isDone());
}

void Repeat::update(float t) { seek(static_cast<double>(t) * duration_, t >= 1.0f); }

// With length 2 and three times, time 5 completes two rounds and sets the third to 0.5; each round
// starts the child afresh.
void Repeat::seek(double time, bool finished) {
  const double length = inner_->getDuration();
  while (target_ && loop_ < times_) {
    if (!innerStarted_) {
      inner_->startWithTarget(target_);
      innerStarted_ = true;
    }
    const double loopStart = length * loop_;
    if (finished || timeReached(time, loopStart + length)) {
      inner_->update(1.0f);
      if (!target_) return;
      inner_->stop();
      ++loop_;
      innerStarted_ = false;
      continue;
    }
    inner_->update(static_cast<float>(std::max(0.0, (time - loopStart) / length)));
    return;
  }
}

void Repeat::stop() {
  if (innerStarted_) inner_->stop();
  innerStarted_ = false;
  ActionInterval::stop();
}

// --- RepeatForever ----------------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) return nullptr;
  auto* repeat = new RepeatForever();
  action->retain();
  repeat->inner_ = action;
  repeat->autorelease();
  return repeat;
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  if (!target_) return;
  inner_->step(dt);
  while (target_ && inner_->isDone()) {
    // Read before the restart, which sets the elapsed time back to 0. With length 1 and 2.5
    // elapsed, 1.5 goes to the next round, which ends too, and 0.5 to the one after.
    const double over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // The time past the end starts the next round; an instant round waits for the next frame.
    if (inner_->getDuration() <= 0 || over <= kTimeEpsilon) break;
    inner_->step(static_cast<float>(over));
  }
}

void RepeatForever::stop() {
  // The check keeps a second stop from reaching the child.
  if (target_) inner_->stop();
  Action::stop();
}

}  // namespace engine
