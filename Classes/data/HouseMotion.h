#pragma once
// A special motion of the two characters (collection "house_motion"), played in the room and shown as a
// movie in the album.
#include <string>

#include "data/HouseDefine.h"

struct HouseMotion {
  std::string id;
  HouseDefine::eHOUSE_MOTION_TYPE motion_type = HouseDefine::MOTION_FOOD;
  HouseDefine::eHOUSE_MOTION_OPEN_TYPE open_type = HouseDefine::OPEN_FOOD;
  int friendly = 0;             // friendly points the motion gives when played
  int open_qty = 0;             // price or count needed to unlock
  std::string open_id = "0";    // the food, goods or trade that unlocks it
  int disp_order = 0;
  bool is_event_only = false;
};
