/*
 * Asks MasterRead for the item collection in disp_order and hands it makeItemVlist, which turns
 * the answer into records through makeItem.
 */
#include "data/ItemData.h"

#include "data/MasterJson.h"
#include "data/MasterRead.h"

void ItemData::selectItem(std::function<void(ItemVlist)> callback) {
  MasterRead::collection("item", "disp_order", makeItemVlist, std::move(callback));
}

ItemData::ItemVlist ItemData::makeItemVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Item>(answer, makeItem);
}

Item ItemData::makeItem(const rapidjson::Value& object) {
  Item item;
  item.id = MasterJson::getString(object, "id");
  item.type = MasterJson::getItemType(object, "type");
  item.effect = MasterJson::getString(object, "effect");
  item.disp_order = MasterJson::getInt(object, "disp_order");
  // The one key that may be missing; the other four throw -1 through MasterJson when absent.
  item.is_event_only = MasterJson::getFlag(object, "is_event_only", false);
  return item;
}
