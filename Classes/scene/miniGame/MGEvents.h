#pragma once
// The mini game's bus events.
#include "util/EventBase.h"

namespace MiniGame {

// The pause button was released on.
class EventPause : public EventBase {};
// The pause menu has faded out.
class EventPauseResume : public EventBase {};
// "[タイトルに戻る]" in the pause menu.
class EventBackTitle : public EventBase {};
// "[やりなおす]" in the pause menu; handled without effect.
class EventRestart : public EventBase {};
// The count-down reached 0.
class EventTimeLimit : public EventBase {};

// Asks the score record for a change; nothing in the game raises it.
class EventScoreChanged : public EventBase {
 public:
  EventScoreChanged(int value, bool isAdd) : value(value), isAdd(isAdd) {}
  int value;
  bool isAdd;
};

// The score record's report of its new score to the label; one instance is reused for every report.
class EventUIScoreChanged : public EventBase {
 public:
  int value = 0;
};

}  // namespace MiniGame
