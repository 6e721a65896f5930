/*
 * Turns house master data into records: the single tuning document into a House, the motion
 * collection into a list. selectHouse converts inside its own lambda, whereas
 * selectHouseMotionVlist hands both the make function and the callback to MasterRead. The motion
 * texts pass through HouseDefine, which throws on an unknown one.
 */
#include "data/HouseData.h"

#include "data/MasterJson.h"
#include "data/MasterRead.h"

void HouseData::selectHouse(std::function<void(House)> callback) {
  // The callback is moved into the lambda, so it lives as long as the lambda does, even after
  // selectHouse has returned.
  MasterRead::document("house", "base", [callback = std::move(callback)](const rapidjson::Value& answer) {
    // Converted before the callback is tested, so the document is read in full even when no
    // callback was given.
    House house = makeHouse(answer);
    if (callback) callback(house);
  });
}

void HouseData::selectHouseMotionVlist(std::function<void(HouseMotionVlist)> callback) {
  MasterRead::collection("house_motion", "disp_order", makeHouseMotionVlist, std::move(callback));
}

House HouseData::makeHouse(const rapidjson::Value& answer) {
  const rapidjson::Value& o = MasterJson::asObject(answer);
  House h;
  // No field here has a fallback, unlike some in makeHouseMotion, so a value added to House must
  // also be in the master document before this code reads it.
  h.servant_appear_frame = MasterJson::getInt(o, "servant_appear_frame");
  h.friendly_boost_lottery_rate = MasterJson::getInt(o, "friendly_boost_lottery_rate");
  h.friendly_boost_rate = MasterJson::getFloat(o, "friendly_boost_rate");
  h.friendly_boost_video_sec = MasterJson::getInt(o, "friendly_boost_video_sec");
  h.flyer_appear_first_sec = MasterJson::getInt(o, "flyer_appear_first_sec");
  h.flyer_appear_sec = MasterJson::getInt(o, "flyer_appear_sec");
  h.flyer_coin_min = MasterJson::getInt(o, "flyer_coin_min");
  h.flyer_coin_max = MasterJson::getInt(o, "flyer_coin_max");
  h.tv_appear_first_sec = MasterJson::getInt(o, "tv_appear_first_sec");
  h.tv_appear_sec = MasterJson::getInt(o, "tv_appear_sec");
  h.poo_friendly_factor = MasterJson::getInt(o, "poo_friendly_factor");
  h.drop_rate = MasterJson::getFloat(o, "drop_rate");
  h.drop_odds_medal = MasterJson::getInt(o, "drop_odds_medal");
  h.drop_odds_badge = MasterJson::getInt(o, "drop_odds_badge");
  h.drop_odds_goods_ticket = MasterJson::getInt(o, "drop_odds_goods_ticket");
  h.servant_max_level = MasterJson::getInt(o, "servant_max_level");
  h.banner_hide_lottery_rate = MasterJson::getInt(o, "banner_hide_lottery_rate");
  h.banner_hide_video_sec = MasterJson::getInt(o, "banner_hide_video_sec");
  h.favorite_change_count_video = MasterJson::getInt(o, "favorite_change_count_video");
  h.favorite_change_sec_video = MasterJson::getInt(o, "favorite_change_sec_video");
  h.pr_medal_rate = MasterJson::getInt(o, "pr_medal_rate");
  h.pr_medal_count = MasterJson::getInt(o, "pr_medal_count");
  h.pr_medal_ad_count = MasterJson::getInt(o, "pr_medal_ad_count");
  h.day_medal_qty = MasterJson::getInt(o, "day_medal_qty");
  h.tv_medal_qty = MasterJson::getInt(o, "tv_medal_qty");
  h.kembo_pr_medal_rate = MasterJson::getInt(o, "kembo_pr_medal_rate");
  h.golden_offline_max_sec = MasterJson::getInt(o, "golden_offline_max_sec");
  return h;
}

HouseData::HouseMotionVlist HouseData::makeHouseMotionVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<HouseMotion>(answer, makeHouseMotion);
}

HouseMotion HouseData::makeHouseMotion(const rapidjson::Value& object) {
  HouseMotion motion;
  motion.id = MasterJson::getString(object, "id");
  // The int -1 thrown for an unknown motion or open text leaves makeHouseMotion, so no half-filled
  // motion is returned.
  motion.motion_type = HouseDefine::convertHouseMotionType(MasterJson::getString(object, "motion_type"));
  motion.open_type = HouseDefine::convertHouseMotionOpenType(MasterJson::getString(object, "open_type"));
  // friendly, open_qty and open_id can be left out of the master data; their fallbacks equal the
  // defaults in HouseMotion.
  motion.friendly = MasterJson::getInt(object, "friendly", 0);
  motion.open_qty = MasterJson::getInt(object, "open_qty", 0);
  motion.open_id = MasterJson::getString(object, "open_id", "0");
  motion.disp_order = MasterJson::getInt(object, "disp_order");
  motion.is_event_only = MasterJson::getFlag(object, "is_event_only", false);
  return motion;
}
