#pragma once
// Hands over to the result screen through black.
#include "scene/miniGame/MGProcessBase.h"
#include "util/ProcessTypeDef.h"

namespace MiniGame {

class PEnd : public MGProcessBase, public ProcessTypeDef<5> {
 public:
  void init() override;
};

}  // namespace MiniGame
