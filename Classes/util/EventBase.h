#pragma once
// The base of every event class sent over the event bus. The bus never looks inside an event; the
// virtual destructor lets a handler hold an event through a base pointer safely.
class EventBase {
 public:
  virtual ~EventBase() = default;

 protected:
  EventBase() = default;
  EventBase(const EventBase&) = default;
  EventBase& operator=(const EventBase&) = default;
};
