#pragma once
// Runs the first component when the predicate holds, the second otherwise.
#include <memory>

#include "util/decorator/IComponent.h"
#include "util/decorator/IPredicate.h"

namespace Decorator {

class BranchedComponent : public IComponent {
 public:
  BranchedComponent(std::shared_ptr<IComponent> first, std::shared_ptr<IComponent> second,
                    std::shared_ptr<IPredicate> predicate);
  void Something() override;

 private:
  std::shared_ptr<IComponent> _first;
  std::shared_ptr<IComponent> _second;
  std::shared_ptr<IPredicate> _predicate;
};

}  // namespace Decorator
