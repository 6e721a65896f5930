#pragma once
// The mini game's count-down: a node whose per-frame update takes the frame's time off the remaining
// time, reports it through the update function and, on the frame it reaches 0, raises EventTimeLimit
// once and stops. Pausing the node stops the count-down; start() resumes it after the first start.
#include <functional>

#include "engine/2d/Node.h"

namespace MiniGame {

class MGTimer : public engine::Node {
 public:
  using UpdateFunc = std::function<void(float remaining)>;
  using EndFunc = std::function<void()>;

  ENGINE_CREATE_FUNC(MGTimer)

  // Both the initial and the remaining time.
  void set(float seconds);
  // Back to the initial time; stops the update and reports the remaining time.
  void reset();
  // Schedules the update the first time, resumes the node afterwards.
  void start();
  void update(float dt) override;

  virtual bool getIsStart() const { return _isStart; }
  // The last frame's time.
  virtual float getDeltaTime() const { return _deltaTime; }
  virtual const UpdateFunc& getUpdateFunc() const { return _updateFunc; }
  virtual void setUpdateFunc(const UpdateFunc& func) { _updateFunc = func; }
  virtual const EndFunc& getEndFunc() const { return _endFunc; }
  virtual void setEndFunc(const EndFunc& func) { _endFunc = func; }

  float getInitialTime() const { return _initialTime; }
  float getRemainingTime() const { return _remainingTime; }

 protected:
  MGTimer() = default;

 private:
  float _initialTime = 0;
  float _remainingTime = 0;
  bool _isStart = false;
  float _deltaTime = 0;
  UpdateFunc _updateFunc;
  EndFunc _endFunc;
};

}  // namespace MiniGame
