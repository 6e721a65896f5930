#pragma once
// One row of golden_user: a golden item owned and its level.
#include <string>

struct GoldenUser {
  std::string id;
  int level = 0;
};
