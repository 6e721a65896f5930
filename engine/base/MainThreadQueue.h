#pragma once
// Thread-safe queue of functions posted to the main thread; the director drains it first in every frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  static MainThreadQueue& getInstance();

  // Safe from any thread. Functions run on the main thread in posting order.
  void post(std::function<void()> fn);

  // Runs the functions posted before this call; those posted while it runs wait for the next drain.
  // A function that throws is logged and the others still run. Returns how many ran.
  size_t drain();

  // Number of functions waiting.
  size_t pending() const;

  // Drops every waiting function (tests, shutdown).
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
