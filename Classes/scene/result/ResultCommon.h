#pragma once
// The result screen's common services, one instance reached through Result::common: the window size,
// captured once when the instance is made, and the switch that shows and runs a subtree or hides and
// freezes it.
#include <memory>

#include "engine/math/Size.h"

namespace engine {
class Node;
}  // namespace engine

namespace Result {

class ResultCommon {
 public:
  // Destroys the previous instance, if any, and makes the new one current.
  static ResultCommon* create();
  // Frees the current instance.
  static void destroy();
  // Frees the instance only while it is still the current one (see MiniGame::MGCommon).
  static void destroy(const ResultCommon* instance);

  ~ResultCommon();

  engine::Size getWinSize() const;
  float getWinWidth() const;
  float getWinHeight() const;
  void setActive(engine::Node* node, bool active) const;

 private:
  class Impl;
  ResultCommon();
  std::unique_ptr<Impl> _impl;
};

// The current instance; null before the first result screen and after the last one went.
extern ResultCommon* common;

}  // namespace Result
