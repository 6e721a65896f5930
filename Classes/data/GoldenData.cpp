/*
 * Turns the JSON of golden items and of their pick-up campaigns into records. Each select function
 * hands MasterRead a collection name, a sort key, a make function and the caller's callback; the
 * make functions then build the list object by object. Nothing is kept here between calls.
 */
#include "data/GoldenData.h"

#include "data/MasterJson.h"
#include "data/MasterRead.h"

namespace {

// Used for both cost_base and cost_special. type and cost are read without a fallback, while the
// other fields fall back to the values GoldenCost starts with.
GoldenCost makeCost(const rapidjson::Value& object) {
  MasterJson::asObject(object);
  GoldenCost cost;
  cost.type = MasterJson::getItemType(object, "type");
  cost.id = MasterJson::getString(object, "id", "0");
  cost.extra_id = MasterJson::getInt(object, "extra_id", 0);
  cost.cost = MasterJson::getInt(object, "cost");
  cost.cost_up = MasterJson::getInt(object, "cost_up", 0);
  cost.cost_special_up = MasterJson::getInt(object, "cost_special_up", 0);
  return cost;
}

// An unknown type text makes convertEffectType throw, which also ends makeGolden for the whole
// item, so a new kind needs its enum value and text before master data uses it.
GoldenEffect makeEffect(const rapidjson::Value& object) {
  MasterJson::asObject(object);
  GoldenEffect effect;
  effect.type = GoldenDefine::convertEffectType(MasterJson::getString(object, "type"));
  // The key is looked up before it is converted, because an effect without a product has no text
  // to convert and gets NONE.
  effect.item_type = MasterJson::has(object, "item_type") ? MasterJson::getItemType(object, "item_type")
                                                          : ItemDefine::NONE;
  effect.item_id = MasterJson::getString(object, "item_id", "0");
  effect.item_extra_id = MasterJson::getInt(object, "item_extra_id", 0);
  effect.qty = MasterJson::getInt(object, "qty", 0);
  effect.sec = MasterJson::getInt(object, "sec", 0);
  effect.level_up_qty = MasterJson::getInt(object, "level_up_qty", 0);
  effect.level_up_qty_special = MasterJson::getInt(object, "level_up_qty_special", 0);
  return effect;
}

}  // namespace

void GoldenData::selectGolden(std::function<void(GoldenVlist)> callback) {
  MasterRead::collection("golden", "disp_order", makeGoldenVlist, std::move(callback));
}

void GoldenData::selectGoldenPickup(std::function<void(GoldenPickupVlist)> callback) {
  MasterRead::collection("golden_pickup", "", makeGoldenPickupVlist, std::move(callback));
}

GoldenData::GoldenVlist GoldenData::makeGoldenVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Golden>(answer, makeGolden);
}

Golden GoldenData::makeGolden(const rapidjson::Value& object) {
  Golden golden;
  golden.id = MasterJson::getString(object, "id");
  golden.disp_order = MasterJson::getInt(object, "disp_order");
  golden.odds = MasterJson::getInt(object, "odds");
  golden.cost_base = makeCost(MasterJson::getObject(object, "cost_base"));
  golden.cost_special = makeCost(MasterJson::getObject(object, "cost_special"));
  // Effects keep the order of the JSON array.
  for (const rapidjson::Value& element : MasterJson::getArray(object, "effect").GetArray()) {
    golden.effect_vlist.push_back(makeEffect(element));
  }
  golden.servant_id = MasterJson::getString(object, "servant_id", "");
  golden.is_event_only = MasterJson::getFlag(object, "is_event_only", false);
  return golden;
}

GoldenData::GoldenPickupVlist GoldenData::makeGoldenPickupVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<GoldenPickup>(answer, [](const rapidjson::Value& object) {
    GoldenPickup pickup;
    pickup.id = MasterJson::getString(object, "id");
    pickup.banner_image_url = MasterJson::getString(object, "banner_image_url");
    pickup.from = MasterJson::getDate(object, "from");
    pickup.to = MasterJson::getDate(object, "to");
    for (const auto& member : MasterJson::getObject(object, "odds_map").GetObject()) {
      // The length is passed so that the id is taken whole and not cut at an embedded null
      // character.
      std::string goldenId(member.name.GetString(), member.name.GetStringLength());
      // emplace keeps the first weight if a golden id is repeated: an id listed with 5 and then
      // with 9 stays at 5.
      pickup.odds_map.emplace(goldenId, MasterJson::toInt(member.value, "odds_map"));
    }
    return pickup;
  });
}
