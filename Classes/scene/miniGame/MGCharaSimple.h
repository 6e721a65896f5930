#pragma once
// The mini game's one kind of figure: a white 100 x 100 square.
#include "scene/miniGame/MGCharaBase.h"

namespace MiniGame {

class MGCharaSimple : public MGCharaBase {
 public:
  static constexpr float kSide = 100;

  ENGINE_CREATE_FUNC(MGCharaSimple)
  void doSetup() override;

 protected:
  MGCharaSimple() = default;
};

}  // namespace MiniGame
