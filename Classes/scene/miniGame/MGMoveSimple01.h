#pragma once
// A crossing: from a random side, at a random height within that side's limit, one window width across
// in 2 s, then the end.
#include "scene/miniGame/MGMoveBase.h"

namespace MiniGame {

class MGMoveSimple01 : public MGMoveBase {
 public:
  static constexpr float kCrossSeconds = 2.0f;

  void start() override;
  void doUpdate(float) override {}
};

}  // namespace MiniGame
