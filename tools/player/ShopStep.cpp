/*
 * Both steps go through the game's own shop code and report their outcome from a callback, which
 * holds a plain pointer to the printer, so the printer has to outlive an open shop dialog or a
 * pending grant.
 */
#include "tools/player/ShopStep.h"

#include <string>

#include "data/UserManager.h"
#include "shop/ShopDialog.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopUtil.h"
#include "tools/player/GameLogPrinter.h"

namespace player {

void openShop(int tab, GameLogPrinter& printer) {
  GameLogPrinter* log = &printer;
  ShopUtil::showShopDialogTop(static_cast<ShopDialog::eSHOP_TYPE>(tab), [log](const ItemDefine::ItemInfo& item) {
    log->print("shop: bought type " + std::to_string(item.type) + " id \"" + item.id + "\" x" +
               std::to_string(item.qty));
  });
}

void grantItem(int type, long long qty, GameLogPrinter& printer) {
  const ItemDefine::ItemInfo item = ItemDefine::createItemReward(static_cast<ItemDefine::eITEM_TYPE>(type), qty);
  GameLogPrinter* log = &printer;
  // The first callback does the granting, the second logs the result. Both copy item, so neither
  // depends on this function's locals.
  ShopPurchase::grantOnly([item] { return ShopPurchase::grantItem(item); },
                          [log, item](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
                            // The count is read when the result arrives, so a failed grant logs
                            // what the player holds as well.
                            log->print(std::string("grant: ") + (result == ShopPurchase::DONE ? "done" : "failed") +
                                       ", now " +
                                       std::to_string(UserManager::getInstance()->getNowCount(item.type)));
                          });
}

}  // namespace player
