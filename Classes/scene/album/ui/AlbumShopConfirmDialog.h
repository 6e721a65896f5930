#pragma once
// The offer to visit the shop when the player lacks what an album entry or a level-up needs. Yes opens the
// shop on its item tab once the offer has hidden; every item gained there calls onBuy.
#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace album {

class AlbumShopConfirmDialog {
 public:
  static void Show(const std::string& itemName, engine::Node* parent, const std::function<void()>& onBuy);
};

}  // namespace album
