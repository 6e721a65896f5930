#pragma once
// A food of the master collection "food", given to the characters for a while.
#include <string>

struct Food {
  std::string id;
  int price = 0;                     // coins per food
  int effect_sec = 0;                // seconds it stays active once given
  int servant_appear_frame = 0;      // frames between servant appearances while it is active
  int friendly_exp = 0;              // friendly points when it is given
  int remove_price_coefficient = 0;  // coin factor for replacing it while still active
  std::string house_motion_id;       // the special motion played when it is given
};
