/*
 * Creates autoreleased actions that do their work in a single execute() call, on the target or
 * through a stored function. Values given to create() are kept in the action and used when it
 * executes.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/2d/Node.h"

namespace engine {
namespace {

template <typename T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}

}  // namespace

CallFunc* CallFunc::create(const std::function<void()>& function) {
  auto* action = new CallFunc();
  action->function_ = function;
  return autoreleased(action);
}

void CallFunc::execute() {
  // Calling an empty std::function would throw, so an action without a function does nothing.
  if (function_) function_();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
  auto* action = new CallFuncN();
  action->function_ = function;
  return autoreleased(action);
}

void CallFuncN::execute() {
  if (function_) function_(target_);
}

Show* Show::create() { return autoreleased(new Show()); }
void Show::execute() {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::execute() {
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
void ToggleVisibility::execute() {
  // The state is read at execution time, so two toggles in a row cancel out.
  if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) {
  auto* action = new Place();
  action->position_ = position;
  return autoreleased(action);
}
void Place::execute() {
  if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* action = new RemoveSelf();
  action->cleanup_ = cleanup;
  return autoreleased(action);
}
void RemoveSelf::execute() {
  // ActionManager::update() retains the target while stepping it, so a removal from there does not
  // free the node mid-step.
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
