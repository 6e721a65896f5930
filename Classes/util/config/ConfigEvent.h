#pragma once
// The engine custom events of the developer menu, dispatched through the director's event dispatcher. Each
// also carries its payload as the event's user data, so a listener may read it from a plain EventCustom.
#include <string>

#include "engine/event/EventCustom.h"

namespace Config {

class Menu;

// Go to the carried menu.
class EventChangeMenu : public engine::EventCustom {
 public:
  static constexpr const char* NAME = "EventChangeMenu";
  explicit EventChangeMenu(Menu* menu) : engine::EventCustom(NAME), _menu(menu) { setUserData(menu); }
  Menu* getMenu() const { return _menu; }

 private:
  Menu* _menu;
};

// Go back to the menu shown before.
class EventChangePrevMenu : public engine::EventCustom {
 public:
  static constexpr const char* NAME = "EventChangePrevMenu";
  EventChangePrevMenu() : engine::EventCustom(NAME) {}
};

// An item's value changed; named by the item's event name. The user data points at the new value.
template <class T>
class EventChangeValue : public engine::EventCustom {
 public:
  EventChangeValue(const std::string& name, T value) : engine::EventCustom(name), _value(value) {
    setUserData(&_value);
  }
  EventChangeValue(const EventChangeValue&) = delete;
  EventChangeValue& operator=(const EventChangeValue&) = delete;
  T getValue() const { return _value; }

 private:
  T _value;
};

}  // namespace Config
