#pragma once
// A gacha pick-up campaign (collection "golden_pickup"). A default one stands for "no campaign".
#include <ctime>
#include <map>
#include <string>

struct GoldenPickup {
  std::string id;
  std::string banner_image_url;
  std::tm from{};
  std::tm to{};
  std::map<std::string, int> odds_map;  // golden id -> extra draw weight
};
