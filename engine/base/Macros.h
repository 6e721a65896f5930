#pragma once
// Two-phase construction helpers: create allocates, calls init, autoreleases, or frees and returns null.
#include <new>
#include <utility>

namespace engine {

// Allocates a T, calls init(args...) and autoreleases it; deletes it and returns null when init fails.
template <typename T, typename... Args>
T* createWithInit(Args&&... args) {
  T* object = new (std::nothrow) T();
  if (object && object->init(std::forward<Args>(args)...)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

}  // namespace engine

// Declares `static T* create()` for a class with a default constructor and `bool init()`.
// Expands inside the class, so protected constructors and init work.
#define ENGINE_CREATE_FUNC(T)                    \
  static T* create() {                           \
    T* object = new (std::nothrow) T();          \
    if (object && object->init()) {              \
      object->autorelease();                     \
      return object;                             \
    }                                            \
    delete object;                               \
    return nullptr;                              \
  }
