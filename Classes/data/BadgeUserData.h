#pragma once
// The badge_user table (id, qty): one row per badge id, made by the build scripts; the game only changes
// the quantities.
#include <cstdint>
#include <map>
#include <string>

#include "data/BadgeUser.h"

class BadgeUserData {
 public:
  using BadgeUserMap = std::map<std::string, BadgeUser>;

  // The default record (empty id) when the badge has no row.
  static BadgeUser selectBadgeUser(std::string id);
  static BadgeUserMap selectBadgeUserMap();
  static void updateGetBadge(std::string id, std::int64_t n);
  // A new row; a badge that has one already keeps it unchanged.
  static void insertBadgeUser(const std::string& id, std::int64_t qty);
  // Leaves the row unchanged when n exceeds the stored quantity.
  static void updateUseBadge(std::string id, std::int64_t n);
};
