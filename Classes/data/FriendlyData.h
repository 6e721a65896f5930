/*
 * Offers one request and one converter for each of the two affection lists, which arrive
 * independently of each other.
 */
#pragma once
// Readers of the collections "friendly_level" and "friendly_reward", both sorted by "level".
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/FriendlyLevel.h"
#include "data/FriendlyReward.h"

class FriendlyData {
 public:
  using FriendlyLevelVlist = std::vector<FriendlyLevel>;
  using FriendlyRewardVlist = std::vector<FriendlyReward>;

  // The list is delivered through the callback, not as a return value.
  static void selectFriendlyLevel(std::function<void(FriendlyLevelVlist)> callback);
  static void selectFriendlyReward(std::function<void(FriendlyRewardVlist)> callback);

  // Works on an already parsed answer and makes no request itself.
  static FriendlyLevelVlist makeFriendlyLevelVlist(const rapidjson::Value& answer);
  static FriendlyRewardVlist makeFriendlyRewardVlist(const rapidjson::Value& answer);
};
