#pragma once
// Reference-counted base of every engine object: starts at one reference, freed when the last one goes.

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  // Adds one reference.
  void retain();
  // Drops one reference; the object is deleted at once when none is left.
  void release();
  // Hands one reference to the autorelease pool, which drops it at the end of the frame. Returns this.
  Ref* autorelease();

  unsigned int getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  unsigned int referenceCount_ = 1;
};

}  // namespace engine
