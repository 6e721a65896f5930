#pragma once
// The window-filling, faintly white layer that crossing figures are added to.
#include "engine/2d/LayerColor.h"

namespace MiniGame {

class MGCharaBase;

class MGCharaView : public engine::LayerColor {
 public:
  ENGINE_CREATE_FUNC(MGCharaView)
  bool init() override;

  // Adds the figure and starts it.
  void addChara(MGCharaBase* chara);

 protected:
  MGCharaView() = default;
};

}  // namespace MiniGame
