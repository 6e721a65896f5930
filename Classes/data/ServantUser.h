#pragma once
// One row of servant_user: a servant owned, its level (from 1) and the album's favourite mark.
#include <string>

struct ServantUser {
  std::string id;
  int level = 0;
  bool is_favorite = false;
};
