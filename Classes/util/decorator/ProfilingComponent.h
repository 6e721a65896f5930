#pragma once
// Times the wrapped component with the stopwatch.
#include <memory>

#include "util/decorator/IComponent.h"
#include "util/decorator/IStopwatch.h"

namespace Decorator {

class ProfilingComponent : public IComponent {
 public:
  ProfilingComponent(std::shared_ptr<IComponent> component, std::shared_ptr<IStopwatch> stopwatch);
  void Something() override;

 private:
  std::shared_ptr<IComponent> _component;
  std::shared_ptr<IStopwatch> _stopwatch;
};

}  // namespace Decorator
