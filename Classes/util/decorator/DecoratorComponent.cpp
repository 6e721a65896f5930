/*
 * Forwards to a wrapped component after an overridable step.
 */
#include "util/decorator/DecoratorComponent.h"

#include <utility>

namespace Decorator {

DecoratorComponent::DecoratorComponent(std::shared_ptr<IComponent> component) : _component(std::move(component)) {}

void DecoratorComponent::Something() {
  SomethingElse();
  _component->Something();
}

// Empty by default, so the plain class only forwards.
void DecoratorComponent::SomethingElse() {}

}  // namespace Decorator
