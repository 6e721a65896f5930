#pragma once
// Entered when the scene's entry transition ends; moves on to play on the next frame.
#include "scene/miniGame/MGProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace MiniGame {

class PReady : public MGProcessBase, public ProcessTypeDef<1> {
 public:
  void proc() override;
};

}  // namespace MiniGame
