#pragma once
// Touch handling shared by the developer menu's nodes.
#include <functional>

namespace engine {
class Node;
}

namespace Config {

// Gives the node a swallowing touch listener: a touch that begins inside the node's content rectangle is
// answered by `onTouch` (true takes and swallows it); a touch outside is left to the nodes behind.
void listenTouchInside(engine::Node* node, std::function<bool()> onTouch);

}  // namespace Config
