#pragma once
// Waiting in tests for work that a worker thread posts to the main thread.
#include <chrono>
#include <functional>

namespace testsupport {

// Drains the main-thread queue on the calling thread until `done` holds or the timeout passes; returns
// whether `done` held.
bool drainMainThreadUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Waits, without draining, until something is posted to the main-thread queue.
bool waitForPostedWork(std::chrono::milliseconds timeout = std::chrono::seconds(20));

}  // namespace testsupport
