/*
 * Brackets a component's run with a stopwatch's Start and Stop.
 */
#include "util/decorator/ProfilingComponent.h"

#include <utility>

namespace Decorator {

ProfilingComponent::ProfilingComponent(std::shared_ptr<IComponent> component, std::shared_ptr<IStopwatch> stopwatch)
    : _component(std::move(component)), _stopwatch(std::move(stopwatch)) {}

void ProfilingComponent::Something() {
  _stopwatch->Start();
  _component->Something();
  // The result is dropped here; a LoggingStopwatch would log it.
  _stopwatch->Stop();
}

}  // namespace Decorator
