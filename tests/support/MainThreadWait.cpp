/*
 * Both waits share one polling loop and differ in who runs the posted work: one drains the queue
 * itself before each look at its condition, the other only watches the count and leaves the work
 * queued.
 */
#include "support/MainThreadWait.h"

#include <thread>

#include "engine/base/MainThreadQueue.h"

namespace testsupport {
namespace {

// Polls a condition that another thread makes true, with a short pause between looks.
bool pollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Looked at before the deadline, so even a zero timeout gets one try.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

bool drainMainThreadUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  return pollUntil(
      [&] {
        engine::MainThreadQueue::getInstance().drain();
        return done();
      },
      timeout);
}

bool waitForPostedWork(std::chrono::milliseconds timeout) {
  return pollUntil([] { return engine::MainThreadQueue::getInstance().pending() > 0; }, timeout);
}

}  // namespace testsupport
