#pragma once
// A badge (collection "badge"): one per servant kind, ids "1".."9".
#include <string>

#include "data/ServantDefine.h"

struct Badge {
  std::string id;
  ServantDefine::eSERVANT_TYPE type = ServantDefine::OTHER;
  int disp_order = 0;
  bool is_event_only = false;
};
