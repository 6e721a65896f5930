#pragma once
// Reader of the master collection "food", sorted by "id".
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/Food.h"

class FoodData {
 public:
  using FoodVlist = std::vector<Food>;

  static void selectFood(std::function<void(FoodVlist)> callback);

  static FoodVlist makeFoodVlist(const rapidjson::Value& answer);
};
