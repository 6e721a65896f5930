#pragma once
// One row of servant_motion_user: a motion unlocked for a servant, the taps on the servant while it plays
// that motion, and whether the album has not shown it yet (column "new").
#include <string>

struct ServantMotionUser {
  std::string id;  // the servant id
  int motion_no = 0;
  int tap_count = 0;
  bool is_new = false;
};
