#pragma once
// Readers of the house tuning document ("base" of "house") and of the collection "house_motion" (sorted by
// "disp_order").
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/House.h"
#include "data/HouseMotion.h"

class HouseData {
 public:
  using HouseMotionVlist = std::vector<HouseMotion>;

  static void selectHouse(std::function<void(House)> callback);
  static void selectHouseMotionVlist(std::function<void(HouseMotionVlist)> callback);

  static House makeHouse(const rapidjson::Value& answer);
  static HouseMotionVlist makeHouseMotionVlist(const rapidjson::Value& answer);
  static HouseMotion makeHouseMotion(const rapidjson::Value& object);
};
