#pragma once
// Node helpers of the house: stepping a node toward a target, and the exclamation mark.
#include "engine/math/Vec2.h"

namespace engine {
class Node;
}  // namespace engine

namespace house {

class HouseNodeUtil {
 public:
  static constexpr const char* kExclamationImage = "image/common/util/exclamation_mark.png";

  // Moves the node `step` pixels toward the target; true once it stands on the target.
  static bool moveGradually(engine::Node* node, const engine::Vec2& target, float step);
  // A plain node holding the mark; when animated, the mark bounces forever.
  static engine::Node* getExclamationMark(bool animated);
};

}  // namespace house
