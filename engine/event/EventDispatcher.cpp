/*
 * Keeps registered listeners in one list per kind, with a separate list for each custom event
 * name, and calls them in a sorted order. Registering takes a reference that unregistering gives
 * back, and both mark the list for sorting again. A dispatch sorts if needed, copies the order
 * into a retained snapshot for its nesting level, checks each listener again just before calling
 * it, and finally releases the snapshot. Handlers can therefore add, remove or dispatch while a
 * dispatch runs. Nothing here locks, so registration and dispatch have to stay on one thread.
 */
#include "engine/event/EventDispatcher.h"

#include <algorithm>

#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/event/Event.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/EventTouch.h"
#include "engine/event/Touch.h"

namespace engine {

struct EventDispatcher::ListenerList {
  std::vector<EventListener*> listeners;  // registration order
  // May hold pointers to listeners already removed; dirty is set on each removal, so sortList
  // refills it before it is read.
  std::vector<EventListener*> sorted;     // dispatch order
  bool dirty = true;
  uint64_t sortedForVersion = UINT64_MAX;
  // Number of listeners tied to a node; at zero, sortList does not look at the draw order at all.
  size_t sceneGraphCount = 0;
};

EventDispatcher::EventDispatcher()
    : touchListeners_(std::make_unique<ListenerList>()), keyboardListeners_(std::make_unique<ListenerList>()) {}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

// Touch and keyboard ignore the id. Null comes back only for a custom name that has no list while
// create is false.
EventDispatcher::ListenerList* EventDispatcher::listFor(EventListener::Type type, const std::string& id, bool create) {
  switch (type) {
    case EventListener::Type::TOUCH_ONE_BY_ONE:
      return touchListeners_.get();
    case EventListener::Type::KEYBOARD:
      return keyboardListeners_.get();
    case EventListener::Type::CUSTOM:
      break;
  }
  auto it = customListeners_.find(id);
  if (it != customListeners_.end()) return it->second.get();
  if (!create) return nullptr;
  auto& slot = customListeners_[id];
  slot = std::make_unique<ListenerList>();
  return slot.get();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) return;
  addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (!listener) return;
  if (fixedPriority == 0) {
    log("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners");
    return;
  }
  addListener(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
  addEventListenerWithFixedPriority(listener, 1);
  // addListener can refuse the listener, and the registered flag is the only sign of it, so a
  // refusal is passed on as null.
  return listener->isRegistered() ? listener : nullptr;
}

void EventDispatcher::addListener(EventListener* listener, Node* node, int fixedPriority) {
  if (listener->registered_) {
    log("EventDispatcher: the listener is already registered");
    return;
  }
  if (!listener->checkAvailable()) {
    log("EventDispatcher: the listener has no callback to call");
    return;
  }
  listener->node_ = node;
  listener->fixedPriority_ = fixedPriority;
  // This is the dispatcher's own reference, given back by the last line of unregister.
  listener->retain();
  listener->registered_ = true;
  listener->order_ = nextOrder_++;
  ListenerList* list = listFor(listener->type_, listener->listenerID_, true);
  list->listeners.push_back(listener);
  list->dirty = true;
  if (listener->node_) {
    ++list->sceneGraphCount;
    // Second index by node: it finds a node's listeners for removal and tells rebuildDrawOrder
    // which nodes need a number.
    listenersByNode_[listener->node_].push_back(listener);
  }
}

void EventDispatcher::unregister(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  // Cleared first, so a dispatch in progress skips this listener through isLive, and a repeated
  // unregister returns at once.
  listener->registered_ = false;
  if (listener->type_ == EventListener::Type::TOUCH_ONE_BY_ONE) {
    static_cast<EventListenerTouchOneByOne*>(listener)->unclaimAll();
  }
  ListenerList* list = listFor(listener->type_, listener->listenerID_, false);
  if (list) {
    auto it = std::find(list->listeners.begin(), list->listeners.end(), listener);
    if (it != list->listeners.end()) list->listeners.erase(it);
    list->dirty = true;
    if (listener->node_ && list->sceneGraphCount > 0) --list->sceneGraphCount;
  }
  if (listener->node_) {
    auto byNode = listenersByNode_.find(listener->node_);
    if (byNode != listenersByNode_.end()) {
      auto& mine = byNode->second;
      mine.erase(std::remove(mine.begin(), mine.end(), listener), mine.end());
      // Entries without listeners are erased because rebuildDrawOrder takes the presence of a key
      // to mean that the node has listeners.
      if (mine.empty()) listenersByNode_.erase(byNode);
    }
  }
  // A dispatch in progress holds its own reference, so the listener outlives its running callback.
  listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) { unregister(listener); }

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  auto it = listenersByNode_.find(node);
  if (it != listenersByNode_.end()) {
    // Works on a copy, since unregister shrinks the vector in the map and erases the entry with
    // its last listener.
    std::vector<EventListener*> mine = it->second;
    for (EventListener* listener : mine) unregister(listener);
  }
  if (recursive) {
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
  }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
  // Collected up front because unregister erases from the very lists being read.
  std::vector<EventListener*> doomed;
  if (type == EventListener::Type::CUSTOM) {
    for (auto& entry : customListeners_) doomed.insert(doomed.end(), entry.second->listeners.begin(), entry.second->listeners.end());
  } else {
    ListenerList* list = listFor(type, "", false);
    doomed = list->listeners;
  }
  for (EventListener* listener : doomed) unregister(listener);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  ListenerList* list = listFor(EventListener::Type::CUSTOM, eventName, false);
  if (!list) return;
  std::vector<EventListener*> doomed = list->listeners;
  for (EventListener* listener : doomed) unregister(listener);
}

void EventDispatcher::removeAllEventListeners() {
  removeEventListenersForType(EventListener::Type::TOUCH_ONE_BY_ONE);
  removeEventListenersForType(EventListener::Type::KEYBOARD);
  removeEventListenersForType(EventListener::Type::CUSTOM);
  // Inside a dispatch the emptied lists stay in the map, as dispatchToList further up the stack
  // still holds a reference to one.
  if (depth_ == 0) customListeners_.clear();
}

// Asked right before each call and not when the snapshot is taken, so a listener that an earlier
// handler removed, disabled or paused is skipped within the same dispatch. Fixed-priority
// listeners have no node and need only be registered and enabled.
bool EventDispatcher::isLive(const EventListener* listener) const {
  if (!listener->registered_ || !listener->enabled_) return false;
  const Node* node = listener->node_;
  return node == nullptr || (node->isRunning() && !node->isPaused());
}

void EventDispatcher::rebuildDrawOrder() {
  drawOrder_.clear();
  const Node* root = Director::getInstance()->getRunningScene();
  drawOrderRoot_ = root;
  drawOrderVersion_ = Node::getGraphVersion();
  if (!root || listenersByNode_.empty()) return;
  uint32_t next = 0;
  // Drawing order: negative-z children, the node, then the other children.
  struct Walker {
    EventDispatcher* self;
    uint32_t* next;
    void visit(const Node* node) {
      const std::vector<Node*>& children = node->getChildren();
      size_t i = 0;
      // Stops at the first child whose z is not negative, so it counts on getChildren() being
      // sorted by z. With listeners on a parent and its children at z -1, 0 and 2, the numbers are
      // 0 for the -1 child, 1 for the parent, then 2 and 3.
      for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
      if (self->listenersByNode_.count(node)) self->drawOrder_[node] = (*next)++;
      for (; i < children.size(); ++i) visit(children[i]);
    }
  };
  Walker{this, &next}.visit(root);
}

void EventDispatcher::sortList(ListenerList& list) {
  const bool needsGraph = list.sceneGraphCount > 0;
  if (needsGraph && (drawOrderVersion_ != Node::getGraphVersion() ||
                     drawOrderRoot_ != Director::getInstance()->getRunningScene())) {
    rebuildDrawOrder();
  }
  if (!list.dirty && (!needsGraph || list.sortedForVersion == drawOrderVersion_)) return;
  list.sorted = list.listeners;
  // Group 0 is negative priorities, 1 scene-graph listeners, 2 positive priorities. Fixed
  // priorities 5 and -2 with nodes numbered 3 and 7 sort as -2, node 7, node 3, 5.
  auto group = [](const EventListener* l) { return l->node_ ? 1 : (l->fixedPriority_ < 0 ? 0 : 2); };
  auto depth = [this](const EventListener* l) -> int64_t {
    auto it = drawOrder_.find(l->node_);
    return it == drawOrder_.end() ? -1 : static_cast<int64_t>(it->second);
  };
  std::sort(list.sorted.begin(), list.sorted.end(), [&](const EventListener* a, const EventListener* b) {
    const int ga = group(a);
    const int gb = group(b);
    if (ga != gb) return ga < gb;
    if (ga == 1) {
      const int64_t da = depth(a);
      const int64_t db = depth(b);
      if (da != db) return da > db;  // front-most (drawn last) first
    } else if (a->fixedPriority_ != b->fixedPriority_) {
      return a->fixedPriority_ < b->fixedPriority_;
    }
    // std::sort is not stable; the unique registration number settles ties the same way on each
    // sort.
    return a->order_ < b->order_;
  });
  list.dirty = false;
  list.sortedForVersion = drawOrderVersion_;
}

std::vector<EventListener*>& EventDispatcher::takeSnapshot(ListenerList& list) {
  sortList(list);
  // Buffers sit behind unique_ptr, so a nested dispatch that grows snapshots_ does not move the
  // one an outer dispatch is iterating.
  if (snapshots_.size() <= depth_) snapshots_.push_back(std::make_unique<std::vector<EventListener*>>());
  std::vector<EventListener*>& snapshot = *snapshots_[depth_++];
  snapshot.assign(list.sorted.begin(), list.sorted.end());
  // Keeps listeners that are removed during the dispatch alive until releaseSnapshot, which must
  // follow each call of this method.
  for (EventListener* listener : snapshot) listener->retain();
  return snapshot;
}

void EventDispatcher::releaseSnapshot() {
  // The level stays taken while releasing: a destructor may dispatch again, one level deeper.
  std::vector<EventListener*>& snapshot = *snapshots_[depth_ - 1];
  // For a listener unregistered during the dispatch this may be the last reference, so its
  // destructor can run here.
  for (size_t i = 0; i < snapshot.size(); ++i) snapshot[i]->release();
  snapshot.clear();  // the buffer is kept for the next dispatch
  --depth_;
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!enabled_ || !event) return;
  switch (event->getType()) {
    case Event::Type::TOUCH:
      // The cast relies on the type tag alone, so an event tagged TOUCH must be an EventTouch.
      // Disabling input holds back touches and keys but lets custom events through.
      if (inputEnabled_) dispatchTouchEvent(static_cast<EventTouch*>(event));
      return;
    case Event::Type::KEYBOARD:
      if (inputEnabled_) dispatchToList(*keyboardListeners_, event);
      return;
    case Event::Type::CUSTOM: {
      ListenerList* list =
          listFor(EventListener::Type::CUSTOM, static_cast<EventCustom*>(event)->getEventName(), false);
      // A name without listeners has no list, and dispatching it does not create one.
      if (list) dispatchToList(*list, event);
      return;
    }
  }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  // The event lives on the stack, so handlers must not keep the pointer after they return.
  EventCustom event(eventName);
  event.setUserData(userData);
  dispatchEvent(&event);
}

void EventDispatcher::dispatchToList(ListenerList& list, Event* event) {
  if (list.listeners.empty()) return;
  std::vector<EventListener*>& snapshot = takeSnapshot(list);
  for (size_t i = 0; i < snapshot.size() && !event->isStopped(); ++i) {
    EventListener* listener = snapshot[i];
    if (!isLive(listener)) continue;
    // Held in a local because a handler may register the listener again on another node, which
    // changes node_; retain and release must hit the same node.
    Node* node = listener->node_;
    event->currentTarget_ = node;
    if (node) node->retain();  // a handler may remove its own node
    listener->onEvent(event);
    if (node) node->release();
  }
  // The node may be gone once it has been released, so the event does not keep pointing at it.
  event->currentTarget_ = nullptr;
  releaseSnapshot();
}

// A touch is offered to listeners when it begins, and those that accept it claim it. Later moves,
// ends and cancels go only to the claimants. Stopping the event also skips the touches still to
// come in it, because the flag belongs to the event and not to one touch.
void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  ListenerList& list = *touchListeners_;
  if (list.listeners.empty()) return;
  std::vector<EventListener*>& snapshot = takeSnapshot(list);
  const EventTouch::EventCode code = event->getEventCode();
  for (Touch* touch : event->getTouches()) {
    for (size_t i = 0; i < snapshot.size() && !event->isStopped(); ++i) {
      auto* listener = static_cast<EventListenerTouchOneByOne*>(snapshot[i]);
      if (code == EventTouch::EventCode::BEGAN) {
        if (!isLive(listener) || !listener->onTouchBegan) continue;
        Node* node = listener->node_;
        event->currentTarget_ = node;
        if (node) node->retain();
        const bool taken = listener->onTouchBegan(touch, event);
        if (node) node->release();
        // If the handler unregistered its own listener, unclaimAll has already run, and a claim
        // made now would be left behind.
        if (!taken || !listener->registered_) continue;
        listener->claim(touch);
        // Leaves only the listener loop: when the first of two touches is swallowed, the second is
        // still offered from the front of the snapshot.
        if (listener->swallowTouches_) break;
        continue;
      }
      if (!listener->hasClaimed(touch)) continue;
      const auto* handler = code == EventTouch::EventCode::MOVED   ? &listener->onTouchMoved
                            : code == EventTouch::EventCode::ENDED ? &listener->onTouchEnded
                                                                   : &listener->onTouchCancelled;
      if (isLive(listener) && *handler) {
        Node* node = listener->node_;
        event->currentTarget_ = node;
        if (node) node->retain();
        (*handler)(touch, event);
        if (node) node->release();
      }
      // Runs even when the listener is paused or has no handler, so a finished touch does not stay
      // claimed.
      if (code != EventTouch::EventCode::MOVED) listener->unclaim(touch);
    }
  }
  event->currentTarget_ = nullptr;
  releaseSnapshot();
}

// Stopping propagation on an ended touch keeps later listeners from reaching unclaim in
// dispatchTouchEvent; this sweep over the registered listeners drops such claims.
void EventDispatcher::forgetTouch(Touch* touch) {
  for (EventListener* listener : touchListeners_->listeners) {
    static_cast<EventListenerTouchOneByOne*>(listener)->unclaim(touch);
  }
}

bool EventDispatcher::hasEventListener(EventListener::Type type, const std::string& eventName) const {
  switch (type) {
    case EventListener::Type::TOUCH_ONE_BY_ONE:
      return !touchListeners_->listeners.empty();
    case EventListener::Type::KEYBOARD:
      return !keyboardListeners_->listeners.empty();
    case EventListener::Type::CUSTOM: {
      auto it = customListeners_.find(eventName);
      // Removing listeners one by one leaves an empty list in the map, so finding the name is not
      // enough.
      return it != customListeners_.end() && !it->second->listeners.empty();
    }
  }
  return false;
}

// Counts registrations, including listeners that are disabled or whose node is paused.
size_t EventDispatcher::getListenerCount() const {
  size_t count = touchListeners_->listeners.size() + keyboardListeners_->listeners.size();
  for (const auto& entry : customListeners_) count += entry.second->listeners.size();
  return count;
}

}  // namespace engine
