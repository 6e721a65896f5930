#pragma once
// The condition of a guarded or branched component.
namespace Decorator {

class IPredicate {
 public:
  virtual ~IPredicate() = default;
  virtual bool Evaluate() = 0;
};

}  // namespace Decorator
