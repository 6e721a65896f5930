#pragma once
// Base of the event listeners: a kind, an id that events are matched on, an enabled flag, and either a
// node (scene-graph priority) or a fixed priority once registered with the dispatcher.
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Event;
class Node;

class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

  Type getType() const { return type_; }
  const std::string& getListenerID() const { return listenerID_; }

  // A disabled listener gets nothing.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  bool isRegistered() const { return registered_; }
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }

  // Whether the listener has what it needs to be registered (a touch listener needs onTouchBegan).
  virtual bool checkAvailable() const = 0;
  // A copy with the same callbacks and settings, not registered.
  virtual EventListener* clone() const = 0;

 protected:
  EventListener(Type type, const std::string& listenerID) : type_(type), listenerID_(listenerID) {}
  // Handles a keyboard or custom event (touches are dispatched by phase).
  virtual void onEvent(Event* event);

 private:
  friend class EventDispatcher;

  Type type_;
  std::string listenerID_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned long long order_ = 0;
};

}  // namespace engine
