#pragma once
// Runs every component it holds, in the order they were added; one added twice runs twice.
#include <memory>
#include <vector>

#include "util/decorator/IComponent.h"

namespace Decorator {

class CompositeComponent : public IComponent {
 public:
  void Something() override;

  void AddComponent(std::shared_ptr<IComponent> component);
  // Removes every entry of the component.
  void RemoveComponent(const std::shared_ptr<IComponent>& component);

 private:
  std::vector<std::shared_ptr<IComponent>> _components;
};

}  // namespace Decorator
