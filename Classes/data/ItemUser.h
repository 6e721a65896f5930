#pragma once
// One row of item_user: the count of a plain item type.
#include <cstdint>

#include "util/ItemDefine.h"

struct ItemUser {
  ItemDefine::eITEM_TYPE type = ItemDefine::NONE;  // NONE when no row was read
  std::int64_t qty = 0;
};
