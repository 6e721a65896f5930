#pragma once
// What the common services of the mini game and of its result screen share: the window size, captured
// once when they are made, and the switch that shows and runs a subtree or hides and freezes it.
#include "engine/math/Size.h"

namespace engine {
class Node;
}  // namespace engine

namespace MiniGame {

class ScreenServices {
 public:
  ScreenServices();
  virtual ~ScreenServices() = default;

  const engine::Size& getWinSize() const { return _winSize; }

  // Active: the node is made visible and resumed, then every descendant is resumed, depth first.
  // Inactive: the node is hidden and paused, then every descendant is paused likewise.
  static void setNodeTreeActive(engine::Node* node, bool active);

 private:
  const engine::Size _winSize;
};

}  // namespace MiniGame
