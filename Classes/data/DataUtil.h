#pragma once
// Reading of the reward objects that master documents carry: {"type", "id", "extra_id", "qty"}, with
// "type" and "qty" required, "id" defaulting to "0" and "extra_id" to 0. Failures throw the int -1
// (MasterJson).
#include <vector>

#include <rapidjson/document.h>

#include "util/ItemDefine.h"

class DataUtil {
 public:
  static ItemDefine::ItemInfo makeReward(const rapidjson::Value& object);
  // The same reading as makeReward, for the paying side of an exchange.
  static ItemDefine::ItemInfo makeItemInfo(const rapidjson::Value& object);
  // "type", "id" and "extra_id" only.
  static ItemDefine::ItemBasicInfo makeItemBasicInfo(const rapidjson::Value& object);
  // The rewards of the object's "reward" array in array order; none when the object has no "reward".
  static std::vector<ItemDefine::ItemInfo> makeRewardVlist(const rapidjson::Value& object);
};
