/*
 * Fetches trades and trade items through MasterRead and turns the JSON answers into lists of Trade
 * and TradeItem. Each select hands over a collection name, the make function that fits its records
 * and the caller's callback. The make functions hold the whole mapping from JSON field names to
 * members, so a renamed field is changed there.
 */
#include "data/TradeData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

void TradeData::selectTrade(std::function<void(TradeVlist)> callback) {
  MasterRead::collection("trade", "", makeTradeVlist, std::move(callback));
}

void TradeData::selectTradeItem(const std::string& collection, std::function<void(TradeItemVlist)> callback) {
  // The caller names the collection here, while the trades themselves come from the fixed one,
  // "trade".
  MasterRead::collection(collection, "disp_order", makeTradeItemVlist, std::move(callback));
}

TradeData::TradeVlist TradeData::makeTradeVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Trade>(answer, [](const rapidjson::Value& object) {
    Trade trade;
    trade.id = MasterJson::getString(object, "id");
    trade.collection_name = MasterJson::getString(object, "collection_name");
    trade.banner_image_url = MasterJson::getString(object, "banner_image_url");
    trade.first_trade_item_id_list = MasterJson::getStringList(object, "first_trade_item_id_list");
    trade.from = MasterJson::getDate(object, "from");
    trade.to = MasterJson::getDate(object, "to");
    // Held by reference because a rapidjson value has no plain copy; need and reward are both read
    // out of this nested object.
    const rapidjson::Value& forever = MasterJson::getObject(object, "forever_trade_item");
    trade.forever_trade_item.need = DataUtil::makeItemInfo(MasterJson::getObject(forever, "need"));
    // The reward goes through makeReward and the price through makeItemInfo, the same pairing as
    // in makeTradeItemVlist.
    trade.forever_trade_item.reward = DataUtil::makeReward(MasterJson::getObject(forever, "reward"));
    trade.video_reward_base_qty = MasterJson::getInt(object, "video_reward_base_qty");
    trade.video_reward_up_rate = MasterJson::getFloat(object, "video_reward_up_rate");
    return trade;
  });
}

TradeData::TradeItemVlist TradeData::makeTradeItemVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<TradeItem>(answer, [](const rapidjson::Value& object) {
    TradeItem item;
    item.id = MasterJson::getString(object, "id");
    item.disp_order = MasterJson::getInt(object, "disp_order");
    item.open_id_list = MasterJson::getStringList(object, "open_id_list");
    item.need = DataUtil::makeItemInfo(MasterJson::getObject(object, "need"));
    item.reward = DataUtil::makeReward(MasterJson::getObject(object, "reward"));
    // This field and the next pass their own default, unlike the other reads here.
    item.reward_item_name = MasterJson::getString(object, "reward_item_name", "");
    item.reward_item_icon_special = MasterJson::getFlag(object, "reward_item_icon_special", false);
    return item;
  });
}
