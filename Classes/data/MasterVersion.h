#pragma once
// The master version document ("master" of collection "version").
#include <map>
#include <string>
#include <vector>

#include "data/StartRecords.h"

struct MasterVersion {
  int ver = 0;
  std::string min_ios_ver;
  std::string min_android_ver;
  std::string maintenance_prepare_ver;
  std::string status;
  LatestNewsInfo latest_news;
  std::vector<BroadcastReward> broadcast_reward_vlist;  // not in the document: stays empty
  std::map<std::string, int> value_map;                 // not in the document: stays empty
};
