#pragma once
// Readers of the master collections "shop" and "shop_store", both sorted by "disp_order".
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/Shop.h"

class ShopData {
 public:
  using ShopVlist = std::vector<Shop>;
  using ShopStoreVlist = std::vector<ShopStore>;

  static void selectShop(std::function<void(ShopVlist)> callback);
  static void selectShopStore(std::function<void(ShopStoreVlist)> callback);

  static ShopVlist makeShopVlist(const rapidjson::Value& answer);
  static ShopStoreVlist makeShopStoreVlist(const rapidjson::Value& answer);
};
