#pragma once
// Actions made of actions: sequence, spawn, repeat and repeat forever, with exact splitting of time.
#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its actions one after another; time left over by one goes on to the next in the same step.
class Sequence : public ActionInterval {
 public:
  // Null entries are skipped (so a trailing nullptr is allowed).
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <typename... Actions>
  static Sequence* create(Actions... actions) {
    return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
  }
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
  }

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  void stop() override;

 protected:
  ~Sequence() override;

 private:
  // Brings the sequence to `time` seconds from its start.
  void seek(double time, bool finished);

  std::vector<FiniteTimeAction*> actions_;
  std::vector<double> starts_;
  size_t current_ = 0;
  bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <typename... Actions>
  static Spawn* create(Actions... actions) {
    return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
  }
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
  }

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  void stop() override;

 protected:
  ~Spawn() override;

 private:
  void seek(double time, bool finished);

  std::vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void update(float t) override;
  void stop() override;

 protected:
  ~Repeat() override;

 private:
  void seek(double time, bool finished);

  FiniteTimeAction* inner_ = nullptr;
  unsigned int times_ = 1;
  unsigned int loop_ = 0;
  bool innerStarted_ = false;
};

// Runs an action again and again until stopped (at most one restart per frame for an instant action).
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);

  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ~RepeatForever() override;

 private:
  ActionInterval* inner_ = nullptr;
};

}  // namespace engine
