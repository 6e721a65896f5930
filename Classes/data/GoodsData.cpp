/*
 * Turns the JSON of goods and of goods levels into records. The select functions give MasterRead a
 * collection, its sort key, a make function and the callback; makeGoods reads one goods with its
 * two servant lists and settles what placing it grants, so that put_reward is set either way.
 */
#include "data/GoodsData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

void GoodsData::selectGoods(std::function<void(GoodsVlist)> callback) {
  MasterRead::collection("goods", "order_id", makeGoodsVlist, std::move(callback));
}

void GoodsData::selectGoodsLevel(std::function<void(GoodsLevelVlist)> callback) {
  // The sort by level is what lets the list be indexed: levels 1, 2, 3 land at 0, 1, 2. A gap
  // breaks that, as levels 1 and 3 alone would put level 3 at index 1.
  MasterRead::collection("goods_level", "level", makeGoodsLevelVlist, std::move(callback));
}

GoodsData::GoodsVlist GoodsData::makeGoodsVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Goods>(answer, makeGoods);
}

Goods GoodsData::makeGoods(const rapidjson::Value& object) {
  Goods goods;
  goods.id = MasterJson::getString(object, "id");
  goods.price = MasterJson::getInt(object, "price");
  goods.price_type = MasterJson::getItemType(object, "price_type");
  goods.effect_sec = MasterJson::getInt(object, "effect_sec");
  goods.need_ticket_base_qty = MasterJson::getInt(object, "need_ticket_base_qty");
  for (const rapidjson::Value& element : MasterJson::getArray(object, "servant_up_list").GetArray()) {
    MasterJson::asObject(element);
    goods.servant_up_list.push_back(GoodsServantUp{
        ServantDefine::convertServantType(MasterJson::getString(element, "type")),
        MasterJson::getInt(element, "up_num")});
  }
  for (const rapidjson::Value& element : MasterJson::getArray(object, "servant_up_specific_list").GetArray()) {
    MasterJson::asObject(element);
    goods.servant_up_specific_list.push_back(
        GoodsServantUpSpecific{MasterJson::getString(element, "id"), MasterJson::getInt(element, "up_num")});
  }
  goods.house_motion_id = MasterJson::getString(object, "house_motion_id");
  goods.remove_medal_coefficient = MasterJson::getInt(object, "remove_medal_coefficient");
  // friendly_exp is read only when put_reward is absent, and then without a fallback. With
  // friendly_exp 30 and no put_reward, the goods get a FRIENDLY reward built with 30.
  if (const rapidjson::Value* reward = MasterJson::find(object, "put_reward")) {
    goods.put_reward = DataUtil::makeReward(*reward);
  } else {
    // Without a put reward the goods give friendly points.
    goods.put_reward = ItemDefine::createItemReward(ItemDefine::FRIENDLY, "", 0,
                                                    MasterJson::getInt(object, "friendly_exp"));
  }
  goods.is_event_only = MasterJson::getFlag(object, "is_event_only", false);
  return goods;
}

GoodsData::GoodsLevelVlist GoodsData::makeGoodsLevelVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<GoodsLevel>(answer, [](const rapidjson::Value& object) {
    GoodsLevel level;
    level.level = MasterJson::getInt(object, "level");
    level.servant_appear_rate = MasterJson::getFloat(object, "servant_appear_rate");
    level.friendly_up_rate = MasterJson::getFloat(object, "friendly_up_rate");
    // The one level factor with a fallback: an absent value counts as 0.
    level.need_ticket_qty_rate = MasterJson::getFloat(object, "need_ticket_qty_rate", 0.0f);
    return level;
  });
}
