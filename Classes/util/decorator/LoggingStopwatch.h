#pragma once
// Passes Start and Stop to an inner stopwatch and logs the time measured, in seconds.
#include <memory>

#include "util/decorator/IStopwatch.h"

namespace Decorator {

class LoggingStopwatch : public IStopwatch {
 public:
  explicit LoggingStopwatch(std::shared_ptr<IStopwatch> inner);
  void Start() override;
  int Stop() override;

 private:
  std::shared_ptr<IStopwatch> _inner;
};

}  // namespace Decorator
