#pragma once
// The goods_user table (id, level, give_count).
#include <map>
#include <string>

#include "data/GoodsUser.h"

class GoodsUserData {
 public:
  using GoodsUserMap = std::map<std::string, GoodsUser>;

  static GoodsUserMap selectGoodsUserMap();
  // The default record (empty id) when the goods has no row.
  static GoodsUser selectGoodsUser(const std::string& id);
  static void insertGoodsUser(const std::string& id, int level, int give_count);
  static void updateGoodsUserForLevel(const std::string& id, int level);
  static void updateGoodsUserForGive(const std::string& id, int give_count);
};
