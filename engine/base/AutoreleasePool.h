#pragma once
// The pool of references handed over by autorelease(); the director drains it at the end of every frame.
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool& getInstance();

  // Takes over one reference of the object (an object autoreleased twice is released twice).
  void addObject(Ref* object);

  // Releases every reference held, including those handed over while draining.
  void clear();

  bool contains(const Ref* object) const;
  size_t size() const;

 private:
  AutoreleasePool() = default;

  // Guarded so that an object built on another thread (a first scene started from a platform callback)
  // can be autoreleased safely; draining happens on the main thread.
  mutable std::mutex mutex_;
  std::vector<Ref*> objects_;
};

}  // namespace engine
