#pragma once
// One row of food_user: a food in stock and how often it was given.
#include <string>

struct FoodUser {
  std::string id;
  int qty = 0;
  int give_count = 0;
};
