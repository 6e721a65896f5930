#pragma once
// One row of house_active: a slot of the house (placed food, placed goods, friendly boost), active while
// its finish time lies in the future.
#include <ctime>
#include <string>

enum HouseActiveType : int {
  HOUSE_ACTIVE_FOOD = 0,
  HOUSE_ACTIVE_GOODS = 1,
  HOUSE_ACTIVE_FRIENDLY_BOOST = 2,
};

struct HouseActive {
  HouseActiveType type = HOUSE_ACTIVE_FOOD;
  std::string id;      // a food id for the food slot, a goods id for the goods slot
  std::tm finish_time{};  // every field 0 when no row was read
};
