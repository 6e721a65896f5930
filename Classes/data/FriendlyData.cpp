/*
 * Loads the affection levels and their rewards through two separate requests. Each has its own
 * converter, and both lists come sorted by level, so the entries of one level can be matched by
 * index.
 */
#include "data/FriendlyData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

void FriendlyData::selectFriendlyLevel(std::function<void(FriendlyLevelVlist)> callback) {
  MasterRead::collection("friendly_level", "level", makeFriendlyLevelVlist, std::move(callback));
}

void FriendlyData::selectFriendlyReward(std::function<void(FriendlyRewardVlist)> callback) {
  MasterRead::collection("friendly_reward", "level", makeFriendlyRewardVlist, std::move(callback));
}

FriendlyData::FriendlyLevelVlist FriendlyData::makeFriendlyLevelVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<FriendlyLevel>(answer, [](const rapidjson::Value& object) {
    FriendlyLevel level;
    level.level = MasterJson::getInt(object, "level");
    // Read as 64 bits, so a total above 2147483647 still fits.
    level.exp = MasterJson::getInt64(object, "exp");
    return level;
  });
}

FriendlyData::FriendlyRewardVlist FriendlyData::makeFriendlyRewardVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<FriendlyReward>(answer, [](const rapidjson::Value& object) {
    FriendlyReward reward;
    reward.level = MasterJson::getInt(object, "level");
    // An object without "reward" still yields an entry with an empty list. Dropping it would shift
    // the later levels away from index L - 1.
    reward.reward_vlist = DataUtil::makeRewardVlist(object);
    return reward;
  });
}
