#pragma once
// One row of goods_user: a goods owned, its level (first level 1) and how often it was placed.
#include <string>

struct GoodsUser {
  std::string id;
  int level = 0;
  int give_count = 0;
};
