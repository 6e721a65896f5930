#pragma once
// The pause menu is open: the count-down and every character stand still.
#include "scene/miniGame/MGProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace MiniGame {

class PPause : public MGProcessBase, public ProcessTypeDef<3> {
 public:
  void init() override;
};

}  // namespace MiniGame
