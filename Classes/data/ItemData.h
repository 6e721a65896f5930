#pragma once
// Reader of the master collection "item", sorted by "disp_order".
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/Item.h"

class ItemData {
 public:
  using ItemVlist = std::vector<Item>;

  static void selectItem(std::function<void(ItemVlist)> callback);

  static ItemVlist makeItemVlist(const rapidjson::Value& answer);
  static Item makeItem(const rapidjson::Value& object);
};
