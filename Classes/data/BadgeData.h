#pragma once
// Reader of the master collection "badge", sorted by "disp_order".
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/Badge.h"

class BadgeData {
 public:
  using BadgeVlist = std::vector<Badge>;

  static void selectBadge(std::function<void(BadgeVlist)> callback);

  static BadgeVlist makeBadgeVlist(const rapidjson::Value& answer);
};
