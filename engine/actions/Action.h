#pragma once
// Action bases: an action changes its target node over time; the action manager steps it every frame.
#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node runs: started on a target, stepped with each frame's time, stopped when done.
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  // Binds the action to its target and resets its progress.
  virtual void startWithTarget(Node* target);
  // Detaches the action from its target (the manager calls it when the action ends or is stopped).
  virtual void stop();
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  // Sets the progress, 0 at the start and 1 at the end.
  virtual void update(float progress);
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;

 private:
  friend class ActionManager;
  int tag_ = INVALID_TAG;
  uint64_t addedFrame_ = 0;
};

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

 protected:
  float duration_ = 0;
};

// An action that spreads its effect over its duration; the first step already counts.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  double getElapsed() const { return elapsed_; }

 protected:
  bool initWithDuration(float duration);
  // Progress in 0..1 from the elapsed time (1 within a microsecond of the end).
  float progress() const;

  double elapsed_ = 0;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  // Runs the effect once per start, whatever progress it is given.
  void update(float progress) override;
  bool isDone() const override { return done_; }

 protected:
  virtual void execute() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
