#pragma once
// Base of the mini game's UI layers (see ScreenUIBase).
#include "scene/miniGame/ScreenUIBase.h"

namespace MiniGame {

class MGUIBase : public ScreenUIBase {
 protected:
  MGUIBase() = default;
};

}  // namespace MiniGame
