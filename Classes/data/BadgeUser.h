#pragma once
// One row of badge_user: the count of one badge.
#include <string>

struct BadgeUser {
  std::string id;
  int qty = 0;
};
