/*
 * Ties an object's reference count to the pointer's lifetime. Construction from a raw pointer adds
 * a reference, so the caller still owns the one it had. Assignments build a temporary and swap,
 * and the temporary's destructor drops the old object.
 */
#pragma once
// Owning smart pointer for Ref objects: holds one reference while it points at an object.
#include <cstddef>
#include <utility>

namespace engine {

template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  ~RefPtr() { reset(); }

  RefPtr& operator=(const RefPtr& other) {
    // The new reference is taken before the old one goes, so self-assignment never reaches zero.
    RefPtr(other).swap(*this);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    RefPtr(std::move(other)).swap(*this);
    return *this;
  }
  RefPtr& operator=(T* object) {
    RefPtr(object).swap(*this);
    return *this;
  }

  void reset() {
    T* old = object_;
    // Cleared before release, so a destructor that comes back to this pointer sees null.
    object_ = nullptr;
    if (old) old->release();
  }
  void swap(RefPtr& other) noexcept { std::swap(object_, other.object_); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
