/*
 * Shows the shop's alerts and dialogs and settles store purchases. The longest startConfirmToGo
 * asks first and then passes its parent, order and callback to showShopDialog; the shorter
 * overloads fill in the running scene, the top order or an empty id. boughtMedal and
 * boughtLimitPack share one path: reloadPaid measures what the user record still lacks,
 * ShopPurchase::grantOnly grants that with the extras, and an alert reports the result before the
 * caller's callback runs. The steps finish later than the call, so the lambdas carry copies of
 * what they need.
 */
#include "shop/ShopUtil.h"

#include <algorithm>
#include <memory>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "shop/ShopPurchase.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/MaskManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/ShopUtil";

const MsgManager& msg() { return MsgManager::getInstance(); }

// Reads the user record again and hands over the paid medals it does not show yet, out of `paid`.
void reloadPaid(int paid, const std::function<void(int shortfall)>& then) {
  UserManager* users = UserManager::getInstance();
  // Taken before the reload, because updateUserData refreshes the very record this number is
  // compared with.
  const int before = users->user.paidMedal;
  MaskManager::getInstance().showSkeltonMask();
  users->updateUserData([users, before, paid, then] {
    MaskManager::getInstance().hideSkeltonMask();
    // With paid 100 and a record that goes from 50 to 120, 70 are credited and the callback gets a
    // shortfall of 30. A record that rose by more than paid gives 0, not a negative amount.
    const int credited = users->user.paidMedal - before;
    then(std::max(0, paid - credited));
  });
}

}  // namespace

void ShopUtil::showNotEnoughAlert(ItemDefine::eITEM_TYPE type, const std::string& id) {
  DialogConductor::getInstance().showSimpleAlert(makeMsgAlert(type, id));
}

std::string ShopUtil::makeMsgAlert(ItemDefine::eITEM_TYPE type, const std::string& id) {
  return msg().getMsg("not_enough", msg().getMsg(ItemDefine::getItemNameMsgId(type, id, 0)).c_str());
}

// Any shop type other than MEDAL gets the item shop's sentence.
std::string ShopUtil::makeMsg(ItemDefine::eITEM_TYPE type, const std::string& id, ShopDialog::eSHOP_TYPE shopType) {
  return makeMsgAlert(type, id) + "\n\n" +
         msg().getMsg(shopType == ShopDialog::MEDAL ? "go_to_medal_shop" : "go_to_item_shop");
}

void ShopUtil::startConfirmToGo(engine::Node* parent, int zOrder, ItemDefine::eITEM_TYPE type, const std::string& id,
                                const ItemCallback& onBought) {
  const ShopDialog::eSHOP_TYPE shopType =
      type == ItemDefine::MEDAL ? ShopDialog::MEDAL : ShopDialog::ITEM;
  // The confirmation is the parent's child: the parent is there when it has hidden.
  ConfirmDialog* confirm = ConfirmDialog::create(makeMsg(type, id, shopType), [parent, zOrder, shopType,
                                                                               onBought](ConfirmDialog* dialog) {
    // The shop is opened from the hide callback, so the callback has to be registered before hide
    // is called.
    dialog->addHideCallback([parent, zOrder, shopType, onBought] { showShopDialog(parent, zOrder, shopType, onBought); },
                            false);
    dialog->hide();
  });
  if (!confirm) return;
  DialogConductor::getInstance().showWithBackKey(confirm, parent, zOrder, AudioManager::SE_NONE);
}

void ShopUtil::startConfirmToGo(ItemDefine::eITEM_TYPE type, const std::string& id, const ItemCallback& onBought) {
  startConfirmToGo(SceneUtil::getRunningBaseScene(), DialogConductor::kTopZOrder, type, id, onBought);
}

void ShopUtil::startConfirmToGo(engine::Node* parent, int zOrder, ItemDefine::eITEM_TYPE type,
                                const ItemCallback& onBought) {
  startConfirmToGo(parent, zOrder, type, "", onBought);
}

void ShopUtil::startConfirmToGo(ItemDefine::eITEM_TYPE type, const ItemCallback& onBought) {
  startConfirmToGo(type, "", onBought);
}

void ShopUtil::showShopDialog(engine::Node* parent, int zOrder, ShopDialog::eSHOP_TYPE type,
                              const ItemCallback& onBought) {
  if (!parent) return;
  // The wrapper lets onBought be empty: calling an empty std::function would throw, so it is
  // tested here.
  ShopDialog* dialog = ShopDialog::create(type, [onBought](const ItemDefine::ItemInfo& item) {
    if (onBought) onBought(item);
  });
  if (!dialog) return;
  DialogConductor::getInstance().showWithBackKey(dialog, parent, zOrder, AudioManager::SE_NONE);
}

void ShopUtil::showShopDialogTop(ShopDialog::eSHOP_TYPE type, const ItemCallback& onBought) {
  showShopDialog(SceneUtil::getRunningBaseScene(), DialogConductor::kTopZOrder, type, onBought);
}

// For paidQty 100 and bonusQty 20 with 70 of the paid medals already in the record, the shortfall
// is 30 and 50 medals are granted here. The callback still hears 120, the whole purchase, since
// the other 70 came in through the record.
void ShopUtil::boughtMedal(int paidQty, int bonusQty, const ItemCallback& done) {
  reloadPaid(paidQty, [paidQty, bonusQty, done](int shortfall) {
    // Widened to 64 bits before the addition, so that two large int values do not overflow.
    const std::int64_t free = static_cast<std::int64_t>(bonusQty) + shortfall;
    ShopPurchase::grantOnly(
        [free] {
          // With nothing left to grant, an empty list still goes through grantOnly, so the alert
          // and the callback come by the same path.
          return free > 0 ? ShopPurchase::grantItem(ItemDefine::createItemReward(ItemDefine::MEDAL, free))
                          : ShopPurchase::Items();
        },
        [paidQty, bonusQty, done](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
          const bool ok = result == ShopPurchase::DONE;
          const ItemDefine::ItemInfo credited =
              ItemDefine::createItemReward(ItemDefine::MEDAL, "", ok ? paidQty + bonusQty : 0);
          DialogConductor::getInstance().showSimpleAlert(msg().getMsg(ok ? "shop_success" : "shop_error"),
                                                         [done, credited] {
                                                           if (done) done(credited);
                                                         });
        });
  });
}

void ShopUtil::boughtLimitPack(const std::string& productId, const ItemListCallback& done) {
  ShopStore store;
  // An unknown product arrives as a thrown int. Nothing has been granted at that point, so the
  // callback gets an empty list once the error alert closes.
  try {
    store = MasterCacheManager::getInstance()->getShopStore(productId);
  } catch (int) {
    Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "no store product %s", productId.c_str());
    DialogConductor::getInstance().showSimpleAlert(msg().getMsg("shop_error"), [done] {
      if (done) done({});
    });
    return;
  }
  reloadPaid(store.medal_qty, [store, done](int shortfall) {
    ShopPurchase::grantOnly(
        [store, shortfall] {
          // The shortfall is added to a copy of the rewards. The pack's own list stays as it is,
          // because the result callback reports that list with the full medal_qty, which already
          // covers the shortfall.
          ShopPurchase::Items items = store.reward_vlist;
          if (shortfall > 0) items.push_back(ItemDefine::createItemReward(ItemDefine::MEDAL, shortfall));
          return ShopPurchase::grantItems(items);
        },
        [store, done](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
          const bool ok = result == ShopPurchase::DONE;
          std::vector<ItemDefine::ItemInfo> credited;
          if (ok) {
            // Set only once the grant is DONE, so a failed grant does not mark the pack as bought.
            UserDefaultManager::getInstance().setBool(UserDefaultManager::MEDAL_PACK_BOUGHT, store.id, true);
            // The medal entry comes first, also when the pack holds none.
            credited.push_back(ItemDefine::createItemReward(ItemDefine::MEDAL, "", store.medal_qty));
            credited.insert(credited.end(), store.reward_vlist.begin(), store.reward_vlist.end());
          }
          DialogConductor::getInstance().showSimpleAlert(msg().getMsg(ok ? "shop_success" : "shop_error"),
                                                         [done, credited] {
                                                           if (done) done(credited);
                                                         });
        });
  });
}
