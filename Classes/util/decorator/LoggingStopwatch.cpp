/*
 * Wraps a stopwatch and reports each result without changing it.
 */
#include "util/decorator/LoggingStopwatch.h"

#include <utility>

#include "util/Log.h"
#include "util/Singleton.h"

namespace Decorator {

LoggingStopwatch::LoggingStopwatch(std::shared_ptr<IStopwatch> inner) : _inner(std::move(inner)) {}

void LoggingStopwatch::Start() { _inner->Start(); }

int LoggingStopwatch::Stop() {
  // The inner stopwatch stops first, so logging is not counted.
  const int elapsed = _inner->Stop();
  // Dividing by 1000.0 keeps the fraction: 1500 milliseconds logs as 1.500000.
  Singleton<Log>::getInstance()->print("Classes/util/decorator/LoggingStopwatch", 26,
                                       "Stopwatch stopped after %f seconds", elapsed / 1000.0);
  return elapsed;
}

}  // namespace Decorator
