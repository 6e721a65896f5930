#pragma once
// The golden_user table (id, level).
#include <map>
#include <string>

#include "data/GoldenUser.h"

class GoldenUserData {
 public:
  using GoldenUserMap = std::map<std::string, GoldenUser>;

  static GoldenUserMap selectGoldenUserMap();
  // The default record (empty id) when the golden item has no row.
  static GoldenUser selectGoldenUser(const std::string& id);
  static void insertGoldenUser(const std::string& id, int level);
  static void updateGoldenUserForLevel(const std::string& id, int level);
};
