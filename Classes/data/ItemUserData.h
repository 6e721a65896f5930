#pragma once
// The item_user table (type, qty): one row per countable item type, made by the build scripts; the game
// only changes the quantities.
#include <cstdint>
#include <map>

#include "data/ItemUser.h"
#include "util/ItemDefine.h"

class ItemUserData {
 public:
  using ItemUserMap = std::map<ItemDefine::eITEM_TYPE, ItemUser>;

  // The default record when the type has no row.
  static ItemUser selectItemUser(ItemDefine::eITEM_TYPE type);
  static ItemUserMap selectItemUserMap();
  // A type without a row stays without one.
  static void updateGetItem(ItemDefine::eITEM_TYPE type, std::int64_t n);
  // A new row; a type that has one already keeps it unchanged.
  static void insertItemUser(ItemDefine::eITEM_TYPE type, std::int64_t qty);
  // Leaves the row unchanged when n exceeds the stored quantity.
  static void updateUseItem(ItemDefine::eITEM_TYPE type, std::int64_t n);
};
