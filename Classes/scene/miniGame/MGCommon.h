#pragma once
// The mini game's common services, one instance reached through MiniGame::common: the window size,
// captured once when the instance is made, and the switch that shows and runs a subtree or hides and
// freezes it.
#include <memory>

#include "engine/math/Size.h"

namespace engine {
class Node;
}  // namespace engine

namespace MiniGame {

class MGCommon {
 public:
  // Destroys the previous instance, if any, and makes the new one current.
  static MGCommon* create();
  // Frees the current instance.
  static void destroy();
  // Frees the instance only while it is still the current one: a scene made while another still plays
  // its exit has replaced it by then, and keeps its own.
  static void destroy(const MGCommon* instance);

  ~MGCommon();

  engine::Size getWinSize() const;
  float getWinWidth() const;
  float getWinHeight() const;
  void setActive(engine::Node* node, bool active) const;

 private:
  class Impl;
  MGCommon();
  std::unique_ptr<Impl> _impl;
};

// The current instance; null before the first scene and after the last one went.
extern MGCommon* common;

}  // namespace MiniGame
