#pragma once
// Base of the events handed to listeners; a listener may stop its propagation.

namespace engine {

class Node;

class Event {
 public:
  enum class Type { TOUCH, KEYBOARD, CUSTOM };

  virtual ~Event() = default;

  Type getType() const { return type_; }
  // No listener after the current one gets this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }

 protected:
  explicit Event(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

}  // namespace engine
