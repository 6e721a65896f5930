#pragma once
// Base of the result screen's UI layers (see MiniGame::ScreenUIBase).
#include "scene/miniGame/ScreenUIBase.h"

namespace Result {

class ResultUIBase : public MiniGame::ScreenUIBase {
 protected:
  ResultUIBase() = default;
};

}  // namespace Result
