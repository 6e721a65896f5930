#pragma once
// A countable item kind of the master collection "item", shown in the belongings dialog.
#include <string>

#include "util/ItemDefine.h"

struct Item {
  std::string id;
  ItemDefine::eITEM_TYPE type = ItemDefine::NONE;
  // A use parameter; for the friendly packs a food id and a number of hours joined by a colon.
  std::string effect;
  int disp_order = 0;
  bool is_event_only = false;
};
