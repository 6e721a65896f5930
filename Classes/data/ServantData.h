#pragma once
// Reader of the master collection "servant_house" (unsorted), answered as a map by servant id in which
// the first document of an id wins.
#include <functional>
#include <map>
#include <string>

#include <rapidjson/document.h>

#include "data/ServantHouse.h"

class ServantData {
 public:
  using ServantHouseMap = std::map<std::string, ServantHouse>;

  static void selectServantHouse(std::function<void(ServantHouseMap)> callback);

  static ServantHouseMap makeServantHouseMap(const rapidjson::Value& answer);
  static ServantHouse makeServantHouse(const rapidjson::Value& object);
};
