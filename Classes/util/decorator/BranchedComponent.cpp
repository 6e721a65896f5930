/*
 * Picks one of two components by a predicate on each call.
 */
#include "util/decorator/BranchedComponent.h"

#include <utility>

namespace Decorator {

BranchedComponent::BranchedComponent(std::shared_ptr<IComponent> first, std::shared_ptr<IComponent> second,
                                     std::shared_ptr<IPredicate> predicate)
    : _first(std::move(first)), _second(std::move(second)), _predicate(std::move(predicate)) {}

void BranchedComponent::Something() {
  // Evaluated afresh every time, so successive calls may take different branches. All three
  // pointers must be non-null.
  if (_predicate->Evaluate()) {
    _first->Something();
  } else {
    _second->Something();
  }
}

}  // namespace Decorator
