/*
 * Lets threads hand functions to whichever thread calls drain. post appends under the mutex; drain
 * swaps the queue out and runs the batch unlocked, so a running function may itself call post.
 */
#include "engine/base/MainThreadQueue.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance() {
  static MainThreadQueue instance;
  return instance;
}

void MainThreadQueue::post(std::function<void()> fn) {
  // An empty std::function would throw std::bad_function_call when called in drain.
  if (!fn) return;
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.push_back(std::move(fn));
}

size_t MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(queue_);
  }
  // One failing function must not drop the rest of the frame's posted work.
  for (auto& fn : batch) {
    try {
      fn();
    } catch (const std::exception& e) {
      log("posted function threw: %s", e.what());
    } catch (int code) {
      log("posted function threw %d", code);
    } catch (...) {
      log("posted function threw an unknown exception");
    }
  }
  // Functions that threw are counted too.
  return batch.size();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size();
}

void MainThreadQueue::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.clear();
}

}  // namespace engine
