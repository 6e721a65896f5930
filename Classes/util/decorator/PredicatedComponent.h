#pragma once
// Runs the component only while the predicate holds.
#include <memory>

#include "util/decorator/IComponent.h"
#include "util/decorator/IPredicate.h"

namespace Decorator {

class PredicatedComponent : public IComponent {
 public:
  PredicatedComponent(std::shared_ptr<IComponent> component, std::shared_ptr<IPredicate> predicate);
  void Something() override;

 private:
  std::shared_ptr<IComponent> _component;
  std::shared_ptr<IPredicate> _predicate;
};

}  // namespace Decorator
