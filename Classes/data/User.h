#pragma once
// The player's record on the cloud side: paid medals and the rewards the server hands out.
#include <string>
#include <vector>

#include "util/ItemDefine.h"

struct UserReward {
  std::string id;
  ItemDefine::ItemInfo item;
};

struct User {
  int paidMedal = 0;
  int receivedRewardIndex = -1;  // the last reward received; -1 for none
  std::vector<UserReward> rewardVlist;
};
