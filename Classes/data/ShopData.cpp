/*
 * Loads the two shop collections, each already sorted by disp_order, and maps every element to a
 * Shop or a ShopStore. Each selector pairs a collection name with its maker, and MasterRead runs
 * the maker before the callback. An element that does not fit throws, so the caller gets a full
 * list or none.
 */
#include "data/ShopData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

void ShopData::selectShop(std::function<void(ShopVlist)> callback) {
  MasterRead::collection("shop", "disp_order", makeShopVlist, std::move(callback));
}

void ShopData::selectShopStore(std::function<void(ShopStoreVlist)> callback) {
  MasterRead::collection("shop_store", "disp_order", makeShopStoreVlist, std::move(callback));
}

ShopData::ShopVlist ShopData::makeShopVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Shop>(answer, [](const rapidjson::Value& object) {
    Shop shop;
    // Optional here, with the same default as the struct; several items may therefore share the id
    // "-1".
    shop.id = MasterJson::getString(object, "id", "-1");
    // An unknown item type is no fallback case: it throws and fails the whole list.
    shop.pay_type = MasterJson::getItemType(object, "pay_type");
    shop.pay_qty = MasterJson::getInt(object, "pay_qty");
    shop.disp_order = MasterJson::getInt(object, "disp_order");
    shop.reward_vlist = DataUtil::makeRewardVlist(object);
    shop.is_event_only = MasterJson::getFlag(object, "is_event_only", false);
    return shop;
  });
}

ShopData::ShopStoreVlist ShopData::makeShopStoreVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<ShopStore>(answer, [](const rapidjson::Value& object) {
    ShopStore store;
    // Required, unlike the id of a Shop.
    store.id = MasterJson::getString(object, "id");
    // Both medal counts may be absent and then count as 0, which suits a product that carries only
    // rewards.
    store.medal_qty = MasterJson::getInt(object, "medal_qty", 0);
    store.medal_service = MasterJson::getInt(object, "medal_service", 0);
    store.disp_order = MasterJson::getInt(object, "disp_order");
    store.is_limit_pack = MasterJson::getFlag(object, "is_limit_pack", false);
    store.reward_vlist = DataUtil::makeRewardVlist(object);
    return store;
  });
}
