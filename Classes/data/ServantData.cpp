/*
 * Reads the visiting servants and indexes them by id. MasterRead hands the answer to
 * makeServantHouseMap, which has makeServantHouse build each record together with its tap reward
 * and motions. A value of the wrong type anywhere, even in one motion, throws and fails the whole
 * map.
 */
#include "data/ServantData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

namespace {

ServantHouseMotion makeMotion(const rapidjson::Value& object) {
  // Called for its check alone: makeList checks the servants, but nobody has checked the elements
  // of motion_list yet.
  MasterJson::asObject(object);
  ServantHouseMotion motion;
  motion.motion_no = MasterJson::getInt(object, "motion_no");
  motion.open_type = ServantDefine::convertServantMotionOpenType(MasterJson::getString(object, "open_type", ""));
  // From open_type on the keys are optional; absent ones take the given default, such as a
  // quantity of 0.
  motion.open_qty = MasterJson::getInt(object, "open_qty", 0);
  motion.open_id = MasterJson::getString(object, "open_id", "0");
  motion.is_flip_reverse = MasterJson::getFlag(object, "is_flip_reverse", false);
  motion.is_move_reverse = MasterJson::getFlag(object, "is_move_reverse", false);
  return motion;
}

// "coin" when at least 1, else "friendly" when at least 1, else the object "tap_reward".
ItemDefine::ItemInfo makeTapReward(const rapidjson::Value& object) {
  // Coin 5 with friendly 3 yields 5 COIN; coin 0 with friendly 3 yields 3 FRIENDLY. The object
  // tap_reward is required only when both are below 1.
  const int coin = MasterJson::getInt(object, "coin", 0);
  if (coin >= 1) return ItemDefine::createItemReward(ItemDefine::COIN, "0", coin);
  const int friendly = MasterJson::getInt(object, "friendly", 0);
  if (friendly >= 1) return ItemDefine::createItemReward(ItemDefine::FRIENDLY, "0", friendly);
  return DataUtil::makeReward(MasterJson::getObject(object, "tap_reward"));
}

}  // namespace

void ServantData::selectServantHouse(std::function<void(ServantHouseMap)> callback) {
  MasterRead::collection("servant_house", "", makeServantHouseMap, std::move(callback));
}

ServantData::ServantHouseMap ServantData::makeServantHouseMap(const rapidjson::Value& answer) {
  ServantHouseMap map;
  for (ServantHouse& servant : MasterRead::makeList<ServantHouse>(answer, makeServantHouse)) {
    // The key is copied before the record is moved, because the map's pair builds its first member
    // before its second.
    map.emplace(servant.id, std::move(servant));
  }
  return map;
}

ServantHouse ServantData::makeServantHouse(const rapidjson::Value& object) {
  ServantHouse servant;
  servant.id = MasterJson::getString(object, "id");
  servant.disp_order = MasterJson::getInt(object, "disp_order");
  servant.appear_odds = MasterJson::getInt(object, "appear_odds");
  servant.move_speed = MasterJson::getFloat(object, "move_speed");
  servant.level_up_effect_exponent = MasterJson::getFloat(object, "level_up_effect_exponent");
  servant.level_up_money_base = MasterJson::getInt(object, "level_up_money_base");
  servant.level_up_money_exponent = MasterJson::getFloat(object, "level_up_money_exponent");
  // The key must be present, but a kind that the table does not know becomes OTHER instead of
  // failing the read.
  servant.type = ServantDefine::convertServantType(MasterJson::getString(object, "type"));
  servant.tap_reward = makeTapReward(object);
  for (const rapidjson::Value& element : MasterJson::getArray(object, "motion_list").GetArray()) {
    servant.motion_list.push_back(makeMotion(element));
  }
  return servant;
}
