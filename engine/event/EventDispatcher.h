#pragma once
// Delivers touch, keyboard and custom events to registered listeners.
//
// Order: fixed priorities below 0 (lowest first), then scene-graph listeners front-most first (the
// reverse of drawing order over the running tree: children with negative z draw before their parent, the
// others after it, by z then arrival), then fixed priorities above 0. Ties go by registration order.
// Only listeners that are enabled and whose node is running and not paused take part. Listeners added
// during a dispatch join from the next one; listeners removed during a dispatch get nothing more.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/event/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // Keeps a reference on the listener until it is removed or its node is destroyed.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for scene-graph listeners and refused.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  // A custom listener at fixed priority 1.
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);

  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeEventListenersForType(EventListener::Type type);
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();

  // Synchronous, on the calling thread.
  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

  // Nothing is dispatched while disabled.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // Touches and keys are held back while false (the director clears it during transitions).
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  bool isInputEnabled() const { return inputEnabled_; }

  // Drops every listener's claim on a touch that has ended.
  void forgetTouch(Touch* touch);

  bool hasEventListener(EventListener::Type type, const std::string& eventName = "") const;
  size_t getListenerCount() const;

 private:
  struct ListenerList;

  ListenerList* listFor(EventListener::Type type, const std::string& id, bool create);
  // Registers the listener with its node (priority 0) or a fixed priority; refuses one already registered
  // or without a callback.
  void addListener(EventListener* listener, Node* node, int fixedPriority);
  void unregister(EventListener* listener);
  void sortList(ListenerList& list);
  void rebuildDrawOrder();
  bool isLive(const EventListener* listener) const;
  std::vector<EventListener*>& takeSnapshot(ListenerList& list);
  void releaseSnapshot();
  void dispatchToList(ListenerList& list, Event* event);
  void dispatchTouchEvent(EventTouch* event);

  std::unique_ptr<ListenerList> touchListeners_;
  std::unique_ptr<ListenerList> keyboardListeners_;
  std::unordered_map<std::string, std::unique_ptr<ListenerList>> customListeners_;
  std::unordered_map<const Node*, std::vector<EventListener*>> listenersByNode_;

  std::unordered_map<const Node*, uint32_t> drawOrder_;
  uint64_t drawOrderVersion_ = UINT64_MAX;
  const Node* drawOrderRoot_ = nullptr;

  // One snapshot buffer per nesting depth, reused from dispatch to dispatch.
  std::vector<std::unique_ptr<std::vector<EventListener*>>> snapshots_;
  size_t depth_ = 0;
  unsigned long long nextOrder_ = 1;
  bool enabled_ = true;
  bool inputEnabled_ = true;
};

}  // namespace engine
