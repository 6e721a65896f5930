#pragma once
// The typed event bus: one table of handlers per event class, at most one handler per listener in a table.
//
//   EventManager::safeAdd<EventScoreChanged>(this, [this](std::shared_ptr<EventScoreChanged> e) { ... });
//   EventManager::safeTrigger(std::make_shared<EventScoreChanged>(score));
//   EventManager::safeAllRemove(this);  // in the listener's destructor
//
// Every handler of one raise gets the sender's instance (never a copy). Delivery runs over a snapshot of
// the table, and a handler that was removed or replaced meanwhile is skipped, so a handler may register,
// remove or destroy listeners (closing a dialog) while its event class is being delivered; handlers added
// during a delivery first run on the next raise. The handler order within one raise is unspecified.
//
// Reached through Singleton<EventManager>; the safe* forms do nothing when the bus does not exist yet.
// Main thread only.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "util/EventBase.h"
#include "util/IEventListener.h"
#include "util/Singleton.h"

class EventManager {
 public:
  class ComponentBase {
   public:
    virtual ~ComponentBase() = default;
    virtual void remove(IEventListener* listener) = 0;
    virtual void allRemove(IEventListener* listener) = 0;
  };

  // The handlers of one event class T, by listener.
  template <class T>
  class Component : public ComponentBase {
   public:
    using Handler = std::function<void(std::shared_ptr<T>)>;

    void remove(IEventListener* listener) override { allRemove(listener); }
    void allRemove(IEventListener* listener) override { _handlers.erase(listener); }

    // True when at least one handler ran.
    virtual bool trigger(std::shared_ptr<T> event) {
      // The snapshot also keeps each handler alive while it runs, should it remove its own entry.
      const std::vector<std::pair<IEventListener*, std::shared_ptr<Handler>>> snapshot(_handlers.begin(),
                                                                                        _handlers.end());
      bool ran = false;
      for (const auto& entry : snapshot) {
        auto live = _handlers.find(entry.first);
        if (live == _handlers.end() || live->second != entry.second) continue;
        ran = true;
        (*entry.second)(event);
      }
      return ran;
    }

    // Replaces the listener's earlier handler, if any.
    void add(IEventListener* listener, Handler handler) {
      _handlers[listener] = std::make_shared<Handler>(std::move(handler));
    }

    size_t size() const { return _handlers.size(); }

   private:
    std::unordered_map<IEventListener*, std::shared_ptr<Handler>> _handlers;
  };

  template <class T>
  using HandlerOf = typename Component<T>::Handler;

  template <class T>
  void add(IEventListener* listener, HandlerOf<T> handler) {
    static_assert(std::is_base_of<EventBase, T>::value, "event classes derive from EventBase");
    const std::type_index key(typeid(T));
    auto found = _components.find(key);
    if (found != _components.end()) {
      std::static_pointer_cast<Component<T>>(found->second)->add(listener, std::move(handler));
      return;
    }
    auto component = std::make_shared<Component<T>>();
    component->add(listener, std::move(handler));
    _components.emplace(key, std::move(component));
  }

  // False when no handler of T ran (none was ever registered, or the table is empty).
  template <class T>
  bool trigger(std::shared_ptr<T> event) {
    static_assert(std::is_base_of<EventBase, T>::value, "event classes derive from EventBase");
    auto found = _components.find(std::type_index(typeid(T)));
    if (found == _components.end()) return false;
    // Held here so the table outlives a delivery whatever the handlers do.
    const std::shared_ptr<Component<T>> component = std::static_pointer_cast<Component<T>>(found->second);
    return component->trigger(std::move(event));
  }

  // Drops every handler of the listener, of every event class; the tables stay.
  void allRemove(IEventListener* listener);

  // Whether a table for T exists (it does from the first registration of T on).
  template <class T>
  bool hasComponent() const {
    return _components.count(std::type_index(typeid(T))) != 0;
  }
  size_t componentCount() const { return _components.size(); }

  template <class T>
  static void safeAdd(IEventListener* listener, HandlerOf<T> handler) {
    if (Singleton<EventManager>::exists()) Singleton<EventManager>::getInstance()->add<T>(listener, std::move(handler));
  }
  template <class T>
  static bool safeTrigger(std::shared_ptr<T> event) {
    if (!Singleton<EventManager>::exists()) return false;
    return Singleton<EventManager>::getInstance()->trigger(std::move(event));
  }
  static void safeAllRemove(IEventListener* listener);

 private:
  friend class Singleton<EventManager>;
  EventManager();

  std::unordered_map<std::type_index, std::shared_ptr<ComponentBase>> _components;
};
