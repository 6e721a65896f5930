/*
 * Changes a property of the target over time, computing each value from progress t rather than
 * from elapsed seconds. create() stores the duration and the goal and returns an autoreleased
 * action. startWithTarget() runs the base class first and then captures the node's current state,
 * so a later run begins from whatever the node looks like by then. update() works from that
 * captured state and therefore needs startWithTarget() before it.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"

namespace engine {
namespace {

// Rounds to the nearest byte: 0 to 255 at t = 0.5 is 127.5, which gives 128. Easing curves can
// push t outside 0 to 1, and without the clamp 0 to 255 at t = 1.1 would round to 281 and wrap to
// 25.
GLubyte lerpByte(GLubyte from, GLubyte to, float t) {
  const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
  return static_cast<GLubyte>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

// Returning the end value itself avoids the rounding error that from + (to - from) can leave, so
// the action lands exactly on its goal.
float lerp(float from, float to, float t) { return t >= 1.0f ? to : from + (to - from) * t; }

}  // namespace

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* action = new MoveTo();
  action->initWithDuration(duration);
  action->end_ = position;
  action->autorelease();
  return action;
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getPosition();
}

void MoveTo::update(float t) {
  if (!target_) return;
  target_->setPosition(Vec2(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* action = new MoveBy();
  action->initWithDuration(duration);
  action->delta_ = delta;
  action->autorelease();
  return action;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (!target_) return;
  // Whatever moved the node since our last step is added to our path.
  start_ += target_->getPosition() - previous_;
  // With a start of 0 and a delta of 100, t = 0.5 puts x at 50. If something else then moves the
  // node to 60, start_ becomes 10 and t = 0.6 gives 70.
  const Vec2 next = start_ + delta_ * t;
  target_->setPosition(next);
  // Must hold exactly what was written here, or the next call would take our own movement for
  // someone else's.
  previous_ = next;
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleTo();
  action->initWithDuration(duration);
  action->endX_ = scaleX;
  action->endY_ = scaleY;
  action->autorelease();
  return action;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleBy();
  action->initWithDuration(duration);
  action->factorX_ = scaleX;
  action->factorY_ = scaleY;
  action->autorelease();
  return action;
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // The base call has to come first because it reads the current scale. A scale of 2 with a factor
  // of 1.5 ends at 3, and the inherited update() does the rest.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* action = new RotateTo();
  action->initWithDuration(duration);
  action->destination_ = degrees;
  action->autorelease();
  return action;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Folds whole turns away, so a node at 730 degrees continues from 10.
  start_ = std::fmod(target->getRotation(), 360.0f);
  diff_ = std::fmod(destination_ - start_, 360.0f);
  // Brings the difference into -180 to 180. From 350 to 10 it is -340, which becomes 20, so the
  // node turns on to 370 instead of going back. A difference of exactly 180 either way is left
  // alone.
  if (diff_ > 180.0f) diff_ -= 360.0f;
  if (diff_ < -180.0f) diff_ += 360.0f;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(start_ + diff_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* action = new RotateBy();
  action->initWithDuration(duration);
  action->delta_ = degrees;
  action->autorelease();
  return action;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Not folded, and the delta is not shortened either, so 720 degrees makes two full turns.
  // Rotation set by others during the run is overwritten at the next update, unlike in MoveBy.
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

FadeTo* FadeTo::create(float duration, GLubyte opacity) {
  auto* action = new FadeTo();
  action->initWithDuration(duration);
  action->to_ = opacity;
  action->autorelease();
  return action;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
  auto* action = new FadeIn();
  action->initWithDuration(duration);
  // The fade begins at the opacity found on start, so a node already at 255 shows no change unless
  // it is made transparent beforehand.
  action->to_ = 255;
  action->autorelease();
  return action;
}

FadeOut* FadeOut::create(float duration) {
  auto* action = new FadeOut();
  action->initWithDuration(duration);
  action->to_ = 0;
  action->autorelease();
  return action;
}

TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* action = new TintTo();
  action->initWithDuration(duration);
  action->to_ = color;
  action->autorelease();
  return action;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

DelayTime* DelayTime::create(float duration) {
  auto* action = new DelayTime();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}

Blink* Blink::create(float duration, int times) {
  auto* action = new Blink();
  action->initWithDuration(duration);
  // At least one blink, because update() divides by times_.
  action->times_ = std::max(1, times);
  action->autorelease();
  return action;
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
  // At t = 1 the remainder below can be 0, which would hide the node on its last step, so the end
  // is left to stop().
  if (!target_ || t >= 1.0f) return;
  // Each blink is a hidden half followed by a shown half.
  const float slice = 1.0f / static_cast<float>(times_);
  // With two blinks a slice is 0.5: t = 0.1 is hidden, t = 0.3 is shown, and t = 0.6 leaves a
  // remainder of 0.1 and is hidden again.
  const float within = std::fmod(t, slice);
  target_->setVisible(within > slice / 2.0f);
}

void Blink::stop() {
  // Also covers a blink stopped halfway, which might otherwise leave the node hidden. It comes
  // before the base stop() so that target_ is still as update() used it.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

}  // namespace engine
