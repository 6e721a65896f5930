/*
 * Turns the event collection into GameEvent records. selectGameEvent requests it,
 * makeGameEventVlist applies makeGameEvent to each object, and readActiveList fills the maps of
 * event-only content. The lambdas passed to it read one entry each and return it with its id as
 * the key.
 */
#include "data/GameEventData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

namespace {

// Fills the map from the optional array `key`, one entry per object, keyed by make's id; the first of an
// id stays.
template <class Entry, class Make>
void readActiveList(const rapidjson::Value& object, const char* key, std::map<std::string, Entry>& map, Make make) {
  if (!MasterJson::has(object, key)) return;
  for (const rapidjson::Value& element : MasterJson::getArray(object, key).GetArray()) {
    // An element that is not an object fails in asObject, before make reads its fields.
    std::pair<std::string, Entry> entry = make(MasterJson::asObject(element));
    // emplace does not overwrite: if servant "5" is listed with up_odds 10 and again with 20, the
    // 10 stays.
    map.emplace(std::move(entry.first), std::move(entry.second));
  }
}

}  // namespace

void GameEventData::selectGameEvent(std::function<void(GameEventVlist)> callback) {
  MasterRead::collection("event", "", makeGameEventVlist, std::move(callback));
}

GameEventData::GameEventVlist GameEventData::makeGameEventVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<GameEvent>(answer, makeGameEvent);
}

// The id, both dates and init_info have no fallback and are required; event_url and the content
// lists may be absent. The event is built in a local, so a failed read hands no half-filled event
// to the caller.
GameEvent GameEventData::makeGameEvent(const rapidjson::Value& object) {
  using V = rapidjson::Value;
  GameEvent event;
  event.id = MasterJson::getString(object, "id");
  event.from = MasterJson::getDate(object, "from");
  event.to = MasterJson::getDate(object, "to");
  event.event_url = MasterJson::getString(object, "event_url", "");
  const V& init = MasterJson::getObject(object, "init_info");
  event.init.is_msg = MasterJson::getFlag(init, "is_msg");
  // init_info itself must exist, but it may lack "reward", which gives an event without start
  // rewards.
  event.init.reward_vlist = DataUtil::makeRewardVlist(init);

  readActiveList(object, "servant_active_list", event.servant_map, [](const V& o) {
    GameEventServant servant{MasterJson::getString(o, "servant_id"), MasterJson::getInt(o, "up_odds")};
    // The id is both the map key and a field of the entry, so an entry taken out of the map still
    // knows which servant it belongs to.
    return std::make_pair(servant.servant_id, servant);
  });
  readActiveList(object, "golden_active_list", event.golden_map, [](const V& o) {
    GameEventGolden golden{MasterJson::getString(o, "golden_id"), MasterJson::getFloat(o, "effect_rate")};
    return std::make_pair(golden.golden_id, golden);
  });
  readActiveList(object, "goods_active_list", event.goods_map, [](const V& o) {
    GameEventGoods goods{MasterJson::getString(o, "goods_id"),
                         DataUtil::makeItemBasicInfo(MasterJson::getObject(o, "need_levelup"))};
    return std::make_pair(goods.goods_id, goods);
  });
  readActiveList(object, "house_motion_active_list", event.house_motion_map, [](const V& o) {
    GameEventHouseMotion motion{MasterJson::getString(o, "motion_id")};
    return std::make_pair(motion.motion_id, motion);
  });
  readActiveList(object, "item_active_list", event.item_map, [](const V& o) {
    GameEventItem item{MasterJson::getString(o, "item_id")};
    return std::make_pair(item.item_id, item);
  });
  readActiveList(object, "badge_active_list", event.badge_map, [](const V& o) {
    GameEventBadge badge{MasterJson::getString(o, "badge_id")};
    return std::make_pair(badge.badge_id, badge);
  });
  // This list holds plain id strings rather than objects, so it bypasses readActiveList. The set
  // stores a repeated id once.
  if (MasterJson::has(object, "shop_active_list")) {
    for (std::string& id : MasterJson::getStringList(object, "shop_active_list")) event.shop_set.insert(std::move(id));
  }
  return event;
}
