#pragma once
// An album photo (collection "album").
#include <string>

struct Album {
  std::string id;
  int disp_order = 0;
  std::string open_type = "friendly";  // "trade" marks a photo of a trade
  std::string open_id = "0";
};
