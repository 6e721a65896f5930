/*
 * Applies score events and direct calls alike; add, sub and set each end in report, and clear goes
 * through set.
 */
#include "scene/miniGame/data/MGDataScore.h"

#include "scene/miniGame/MGEvents.h"
#include "util/EventManager.h"

namespace MiniGame {

MGDataScore::MGDataScore() : _event(std::make_shared<EventUIScoreChanged>()) {
  EventManager::safeAdd<EventScoreChanged>(this, [this](std::shared_ptr<EventScoreChanged> event) {
    if (event->isAdd) {
      add(event->value);
    } else {
      set(event->value);
    }
  });
}

// The handler captured this object, so it must not outlive it.
MGDataScore::~MGDataScore() { EventManager::safeAllRemove(this); }

void MGDataScore::clear() { set(0); }

int MGDataScore::add(int n) {
  _score += n;
  report();
  return _score;
}

int MGDataScore::sub(int n) {
  _score -= n;
  report();
  return _score;
}

void MGDataScore::set(int n) {
  _score = n;
  report();
}

void MGDataScore::report() {
  // The event object is shared by all reports: a handler that keeps the pointer will see later
  // scores in it.
  _event->value = _score;
  EventManager::safeTrigger(_event);
}

}  // namespace MiniGame
