#pragma once
// Small questions about nodes in the scene graph.

namespace engine {
class Node;
}  // namespace engine

class NodeUtil {
 public:
  // False when the node or any of its ancestors is invisible; a null node is not on display.
  static bool isVisibleOnDisplay(const engine::Node* node);
};
