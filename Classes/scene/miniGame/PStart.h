#pragma once
// The first phase, entered during setup: the count-down is set to 30 s and reports to the timer label.
#include "scene/miniGame/MGProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace MiniGame {

class PStart : public MGProcessBase, public ProcessTypeDef<0> {
 public:
  static constexpr float kGameSeconds = 30.0f;

  void init() override;
};

}  // namespace MiniGame
