#pragma once
// The title scene's loading screen: a background, a looping animation, a horizontal gauge counting the
// loading steps, and a mask that blocks every touch. The completion callback runs when the last step is
// done.
#include <functional>

#include "engine/2d/Node.h"
#include "engine/base/Macros.h"

class Gauge;

class LoadingNode : public engine::Node {
 public:
  static constexpr const char* kBackgroundPath = "image/common/loading/loading_bg.png";
  static constexpr const char* kAnimationPath = "flash/loading/loading.lwf";
  static constexpr const char* kGaugeFramePath = "image/common/loading/loading_gauge.png";
  static constexpr const char* kGaugeBarPath = "image/common/loading/loading_bar.png";

  ENGINE_CREATE_FUNC(LoadingNode)
  bool init() override;

  // The number of steps, keeping the steps already done.
  void setCompleteInfo(int steps, const std::function<void()>& onComplete);
  // More steps to come.
  void addCompleteCount(int count);
  // One step done.
  void gainProgress();

  int getStepCount() const { return _steps; }
  Gauge* getGauge() const { return _gauge; }

 protected:
  LoadingNode() = default;

 private:
  std::function<void()> _onComplete;
  Gauge* _gauge = nullptr;
  int _steps = 0;
};
