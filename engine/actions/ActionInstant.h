#pragma once
// Instant actions: they act once, on their first step (never inside runAction).
#include <functional>

#include "engine/actions/Action.h"
#include "engine/math/Vec2.h"

namespace engine {

// Calls a function.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& function);

 protected:
  void execute() override;

 private:
  std::function<void()> function_;
};

// Calls a function with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(const std::function<void(Node*)>& function);

 protected:
  void execute() override;

 private:
  std::function<void(Node*)> function_;
};

// Makes the target visible.
class Show : public ActionInstant {
 public:
  static Show* create();

 protected:
  void execute() override;
};

// Makes the target invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();

 protected:
  void execute() override;
};

// Flips the target's visibility.
class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();

 protected:
  void execute() override;
};

// Moves the target to a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);

 protected:
  void execute() override;

 private:
  Vec2 position_;
};

// Removes the target from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);

 protected:
  void execute() override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
