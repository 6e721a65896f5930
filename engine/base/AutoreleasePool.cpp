/*
 * Collects references given up by their owners and drops them in batches. addObject appends under
 * the mutex, while clear swaps the whole vector out, releases its objects unlocked, and repeats
 * until it finds nothing new.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
  static AutoreleasePool* pool = new AutoreleasePool();  // never destroyed: objects may outlive static teardown
  return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
  std::lock_guard<std::mutex> lock(mutex_);
  objects_.push_back(object);
}

void AutoreleasePool::clear() {
  std::vector<Ref*> batch;
  for (;;) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (objects_.empty()) return;
      batch.swap(objects_);
    }
    // Released outside the lock: destructors may autorelease again.
    for (Ref* object : batch) object->release();
    batch.clear();
  }
}

// Objects already swapped into a running clear's batch are no longer found here.
bool AutoreleasePool::contains(const Ref* object) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

size_t AutoreleasePool::size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return objects_.size();
}

}  // namespace engine
