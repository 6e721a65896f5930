/*
 * Keeps a list of components and runs them as one.
 */
#include "util/decorator/CompositeComponent.h"

#include <algorithm>
#include <utility>

namespace Decorator {

void CompositeComponent::Something() {
  // A component must not add to or remove from this list while it runs.
  for (const auto& component : _components) component->Something();
}

void CompositeComponent::AddComponent(std::shared_ptr<IComponent> component) {
  _components.push_back(std::move(component));
}

void CompositeComponent::RemoveComponent(const std::shared_ptr<IComponent>& component) {
  // Compares pointers, not contents: removing A from A, B, A leaves B.
  _components.erase(std::remove(_components.begin(), _components.end(), component), _components.end());
}

}  // namespace Decorator
