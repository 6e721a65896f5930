#pragma once
// One row of house_motion_user: a special motion unlocked, whether the album has not shown it yet (column
// "new") and how often it was played by tap and on its own.
#include <string>

struct HouseMotionUser {
  std::string id;
  bool is_new = false;
  int motion_tap_count = 0;
  int motion_auto_count = 0;
};
