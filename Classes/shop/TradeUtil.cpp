/*
 * Answers which trade is open and what it still offers, from the master cache and the player's
 * stored rows, and opens the trade dialog. Nothing is kept between calls: openness is checked
 * against the clock each time, so two calls in a row may differ when a trade starts or ends.
 */
#include "shop/TradeUtil.h"

#include "data/MasterCacheManager.h"
#include "data/TradeUserData.h"
#include "shop/TradeDialog.h"
#include "ui/DialogConductor.h"
#include "util/DateUtil.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

bool isOpen(const Trade& trade) { return DateUtil::isBetweenFromNow(trade.from, trade.to, true); }

}  // namespace

bool TradeUtil::getOpeningTrade(Trade& trade) {
  for (const Trade& candidate : MasterCacheManager::getInstance()->tradeVlist) {
    if (isOpen(candidate)) {
      trade = candidate;
      return true;
    }
  }
  return false;
}

bool TradeUtil::isTradeOpening() {
  Trade trade;
  return getOpeningTrade(trade);
}

bool TradeUtil::isTradeOpening(const std::string& tradeId) {
  for (const Trade& trade : MasterCacheManager::getInstance()->tradeVlist) {
    // The first trade with this id decides, open or not.
    if (trade.id == tradeId) return isOpen(trade);
  }
  return false;
}

std::vector<TradeItem> TradeUtil::getOpeningTradeItemVlist(const std::string& tradeId) {
  std::vector<TradeItem> list;
  const auto& itemMap = MasterCacheManager::getInstance()->tradeItemMap;
  auto items = itemMap.find(tradeId);
  if (items == itemMap.end()) return list;
  // The outer loop runs over the player's rows, which gives the list its order; a row whose id
  // matches no loaded exchange is skipped without notice.
  for (const TradeItemUser& row : TradeUserData::selectTradeItemUserOpen(tradeId)) {
    for (const TradeItem& item : items->second) {
      if (item.id == row.trade_item_id) {
        list.push_back(item);
        break;
      }
    }
  }
  return list;
}

void TradeUtil::showDialog(const TradeCallback& callback) {
  TradeDialog* dialog = TradeDialog::create(callback);
  if (!dialog) {
    Singleton<Log>::getInstance()->error("Classes/shop/TradeUtil", __LINE__, "the trade dialog could not be built");
    return;
  }
  DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_NONE);
}
