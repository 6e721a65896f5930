#pragma once
// Runs its own SomethingElse, then the wrapped component. Subclasses put their addition in SomethingElse.
#include <memory>

#include "util/decorator/IComponent.h"

namespace Decorator {

class DecoratorComponent : public IComponent {
 public:
  explicit DecoratorComponent(std::shared_ptr<IComponent> component);
  void Something() override;

 protected:
  virtual void SomethingElse();

 private:
  std::shared_ptr<IComponent> _component;
};

}  // namespace Decorator
