#pragma once
// A piece of behaviour that the decorators below wrap, guard, branch, group and time.
namespace Decorator {

class IComponent {
 public:
  virtual ~IComponent() = default;
  virtual void Something() = 0;
};

}  // namespace Decorator
