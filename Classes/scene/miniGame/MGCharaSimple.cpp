/*
 * Builds the look from one opaque colour layer and gives the figure the same content size.
 */
#include "scene/miniGame/MGCharaSimple.h"

#include "engine/2d/LayerColor.h"

namespace MiniGame {

void MGCharaSimple::doSetup() {
  auto* square = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kSide, kSide);
  setContentSize(engine::Size(kSide, kSide));
  addChild(square);
}

}  // namespace MiniGame
