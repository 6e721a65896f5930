#pragma once
// Static helpers around the shop: the not-enough alert, the confirmation that offers the shop when
// something is missing, opening the shop, and applying a completed store purchase of medals or of a
// one-time pack. No state.
#include <functional>
#include <string>
#include <vector>

#include "shop/ShopDialog.h"
#include "util/ItemDefine.h"

namespace engine {
class Node;
}  // namespace engine

class ShopUtil {
 public:
  using ItemCallback = std::function<void(const ItemDefine::ItemInfo&)>;
  using ItemListCallback = std::function<void(const std::vector<ItemDefine::ItemInfo>&)>;

  static void showNotEnoughAlert(ItemDefine::eITEM_TYPE type, const std::string& id = "");
  static std::string makeMsgAlert(ItemDefine::eITEM_TYPE type, const std::string& id);
  static std::string makeMsg(ItemDefine::eITEM_TYPE type, const std::string& id, ShopDialog::eSHOP_TYPE shopType);

  // Medals missing ask for shop type 0 (the dialog opens it on its item tab); anything else for type 1. The
  // shop opens once the confirmation has hidden.
  static void startConfirmToGo(engine::Node* parent, int zOrder, ItemDefine::eITEM_TYPE type, const std::string& id,
                               const ItemCallback& onBought);
  static void startConfirmToGo(ItemDefine::eITEM_TYPE type, const std::string& id, const ItemCallback& onBought);
  static void startConfirmToGo(engine::Node* parent, int zOrder, ItemDefine::eITEM_TYPE type,
                               const ItemCallback& onBought);
  static void startConfirmToGo(ItemDefine::eITEM_TYPE type, const ItemCallback& onBought);

  static void showShopDialog(engine::Node* parent, int zOrder, ShopDialog::eSHOP_TYPE type, const ItemCallback& onBought);
  static void showShopDialogTop(ShopDialog::eSHOP_TYPE type, const ItemCallback& onBought);

  // A completed store purchase. The user record is read again; paid medals the record does not show yet are
  // credited as free medals, together with the bonus (or the pack's rewards) in one transaction. The
  // callback runs when the "shop_success" alert closes, with what was credited; after a failed grant it runs
  // when the "shop_error" alert closes, with nothing (a medal entry of 0, or an empty list).
  static void boughtMedal(int paidQty, int bonusQty, const ItemCallback& done);
  static void boughtLimitPack(const std::string& productId, const ItemListCallback& done);
};
