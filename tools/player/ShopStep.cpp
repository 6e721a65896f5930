#include "tools/player/ShopStep.h"

#include <string>

#include "shop/ShopDialog.h"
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

}  // namespace player
