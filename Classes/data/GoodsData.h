#pragma once
// Readers of the master collections "goods" (sorted by "order_id") and "goods_level" (sorted by "level").
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/Goods.h"

class GoodsData {
 public:
  using GoodsVlist = std::vector<Goods>;
  using GoodsLevelVlist = std::vector<GoodsLevel>;

  static void selectGoods(std::function<void(GoodsVlist)> callback);
  static void selectGoodsLevel(std::function<void(GoodsLevelVlist)> callback);

  static GoodsVlist makeGoodsVlist(const rapidjson::Value& answer);
  static Goods makeGoods(const rapidjson::Value& object);
  static GoodsLevelVlist makeGoodsLevelVlist(const rapidjson::Value& answer);
};
