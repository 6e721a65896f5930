/*
 * Guards a component with a predicate that is asked again on each call.
 */
#include "util/decorator/PredicatedComponent.h"

#include <utility>

namespace Decorator {

PredicatedComponent::PredicatedComponent(std::shared_ptr<IComponent> component, std::shared_ptr<IPredicate> predicate)
    : _component(std::move(component)), _predicate(std::move(predicate)) {}

void PredicatedComponent::Something() {
  // When the predicate is false, the call does nothing.
  if (_predicate->Evaluate()) _component->Something();
}

}  // namespace Decorator
