#pragma once
// A dock-panel layer for the mini game's screens; nothing lays one out yet.
#include "engine/base/Macros.h"
#include "ui/DockPanelNode.h"

namespace MiniGame {

class DLayer : public DockPanelNode {
 public:
  ENGINE_CREATE_FUNC(DLayer)
  bool init() override { return true; }

 protected:
  DLayer() = default;
};

}  // namespace MiniGame
