#pragma once
// Small questions about nodes in the scene graph, and the touch blocking that rests on them.

namespace engine {
class Node;
}  // namespace engine

class NodeUtil {
 public:
  // False when the node or any of its ancestors is invisible; a null node is not on display.
  static bool isVisibleOnDisplay(const engine::Node* node);
  // Gives the node a listener, at its scene-graph priority, that swallows every touch beginning while the
  // node is visible on display.
  static void swallowTouchesWhileVisible(engine::Node* node);
};
