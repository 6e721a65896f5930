#include "data/FriendlyData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

void FriendlyData::selectFriendlyLevel(std::function<void(FriendlyLevelVlist)> callback) {
  MasterRead::collection("friendly_level", "level", [callback = std::move(callback)](const rapidjson::Value& answer) {
    FriendlyLevelVlist list = makeFriendlyLevelVlist(answer);
    if (callback) callback(std::move(list));
  });
}

void FriendlyData::selectFriendlyReward(std::function<void(FriendlyRewardVlist)> callback) {
  MasterRead::collection("friendly_reward", "level",
                         [callback = std::move(callback)](const rapidjson::Value& answer) {
                           FriendlyRewardVlist list = makeFriendlyRewardVlist(answer);
                           if (callback) callback(std::move(list));
                         });
}

FriendlyData::FriendlyLevelVlist FriendlyData::makeFriendlyLevelVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<FriendlyLevel>(answer, [](const rapidjson::Value& object) {
    FriendlyLevel level;
    level.level = MasterJson::getInt(object, "level");
    level.exp = MasterJson::getInt64(object, "exp");
    return level;
  });
}

FriendlyData::FriendlyRewardVlist FriendlyData::makeFriendlyRewardVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<FriendlyReward>(answer, [](const rapidjson::Value& object) {
    FriendlyReward reward;
    reward.level = MasterJson::getInt(object, "level");
    reward.reward_vlist = DataUtil::makeRewardVlist(object);
    return reward;
  });
}
