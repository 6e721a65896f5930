#pragma once
// Measures the time between Start and Stop; Stop answers it in milliseconds.
namespace Decorator {

class IStopwatch {
 public:
  virtual ~IStopwatch() = default;
  virtual void Start() = 0;
  virtual int Stop() = 0;
};

}  // namespace Decorator
