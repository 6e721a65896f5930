#pragma once
// Time is up: the finish notice shows, and the end follows 2 s later while the squares keep moving.
#include "scene/miniGame/MGProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace MiniGame {

class PTimeLimit : public MGProcessBase, public ProcessTypeDef<4> {
 public:
  static constexpr float kNoticeSeconds = 2.0f;

  void init() override;
};

}  // namespace MiniGame
