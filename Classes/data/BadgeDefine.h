#pragma once
// Every servant kind has one badge.
#include <string>

#include "data/ServantDefine.h"

class BadgeDefine {
 public:
  // The badge id ("1".."9") of a servant kind; "0" for a value outside the kinds.
  static std::string convertBadgeId(ServantDefine::eSERVANT_TYPE type);
};
