#pragma once
// Records of the start record and the master version: news and server-sent rewards.
#include <ctime>
#include <string>
#include <vector>

#include "util/ItemDefine.h"

struct LatestNewsInfo {
  std::tm date{};
  std::string text;
};

// A reward sent to every player; the settings key 1000 with its id as sub key marks it granted.
struct BroadcastReward {
  std::string id;
  std::string message;
  std::tm from{};
  std::tm to{};
  std::vector<ItemDefine::ItemInfo> reward_vlist;
};

struct RealGoodsPrReward {
  std::string id;
  std::string message;
  std::tm from{};
  std::tm to{};
  std::vector<ItemDefine::ItemInfo> reward_vlist;
  std::string text1;
  std::string text2;
};
