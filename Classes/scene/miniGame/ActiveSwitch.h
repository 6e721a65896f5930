#pragma once
// Showing and running a subtree, or hiding and freezing it: shared by the mini game and its result screen.
namespace engine {
class Node;
}  // namespace engine

namespace MiniGame {

// Active: the node is made visible and resumed, then every descendant is resumed, depth first.
// Inactive: the node is hidden and paused, then every descendant is paused likewise.
void setNodeTreeActive(engine::Node* node, bool active);

}  // namespace MiniGame
