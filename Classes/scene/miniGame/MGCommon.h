#pragma once
// The mini game's common services, one instance reached through MiniGame::common: the window size,
// captured once when the instance is made, and the switch that shows and runs a subtree or hides and
// freezes it (see ScreenCommon).
#include "scene/miniGame/ScreenCommon.h"

namespace MiniGame {

class MGCommon;

// The current instance; null before the first scene and after the last one went.
extern MGCommon* common;

class MGCommon : public ScreenCommon<MGCommon> {
 public:
  class Impl;
  static MGCommon*& current() { return common; }

 private:
  friend class ScreenCommon<MGCommon>;
  MGCommon();
};

}  // namespace MiniGame
