#pragma once
// The food_user table (id, qty, give_count).
#include <map>
#include <string>

#include "data/FoodUser.h"

class FoodUserData {
 public:
  using FoodUserMap = std::map<std::string, FoodUser>;

  static FoodUserMap selectFoodUserMap();
  // The default record (empty id) when the food has no row.
  static FoodUser selectFoodUser(const std::string& id);
  static void insertFoodUser(const std::string& id, int qty, int give_count);
  static void updateFoodUser(const std::string& id, int qty);
  static void updateFoodUser(const std::string& id, int qty, int give_count);
};
