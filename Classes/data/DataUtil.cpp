/*
 * Converts reward and item objects of master documents into ItemDefine records, with makeReward as
 * the shared reader for single rewards, exchange costs and reward lists.
 */
#include "data/DataUtil.h"

#include "data/MasterJson.h"

ItemDefine::ItemInfo DataUtil::makeReward(const rapidjson::Value& object) {
  // Called for its check alone: a value that is not an object fails here, before any field is
  // read.
  MasterJson::asObject(object);
  ItemDefine::ItemInfo info;
  info.type = MasterJson::getItemType(object, "type");
  info.id = MasterJson::getString(object, "id", "0");
  info.extraId = MasterJson::getInt(object, "extra_id", 0);
  // A 32-bit number, widened.
  info.qty = MasterJson::getInt(object, "qty");
  return info;
}

ItemDefine::ItemInfo DataUtil::makeItemInfo(const rapidjson::Value& object) { return makeReward(object); }

ItemDefine::ItemBasicInfo DataUtil::makeItemBasicInfo(const rapidjson::Value& object) {
  MasterJson::asObject(object);
  ItemDefine::ItemBasicInfo info;
  info.type = MasterJson::getItemType(object, "type");
  info.id = MasterJson::getString(object, "id", "0");
  info.extraId = MasterJson::getInt(object, "extra_id", 0);
  return info;
}

std::vector<ItemDefine::ItemInfo> DataUtil::makeRewardVlist(const rapidjson::Value& object) {
  std::vector<ItemDefine::ItemInfo> list;
  // A missing "reward" is a normal case and is settled before getArray, which is reached only when
  // the key exists.
  if (!MasterJson::has(object, "reward")) return list;
  for (const rapidjson::Value& element : MasterJson::getArray(object, "reward").GetArray()) {
    // A failing element throws out of the loop, so no partial list is returned.
    list.push_back(makeReward(element));
  }
  return list;
}
