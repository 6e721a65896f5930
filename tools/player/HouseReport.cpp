/*
 * Formats a room as one line of text. Both describeRoom overloads feed the same describe(), one
 * with rows read through HouseUserData and the other with those kept in a HouseParam. The layout
 * is therefore the same for both, and a difference between two lines comes from the data.
 */
#include "tools/player/HouseReport.h"

#include "data/HouseUserData.h"
#include "data/UserManager.h"
#include "scene/house/HouseParam.h"
#include "util/DateUtil.h"

namespace player {

namespace {

std::string describe(const HouseSnapshot& snapshot, const std::vector<HouseSnapshotPoo>& pooVlist,
                     const HouseUserData::HouseSnapshotGoldenMap& goldenMap,
                     const HouseUserData::HouseSnapshotServantMap& servantMap) {
  const std::time_t saved = DateUtil::getTime(snapshot.snapshot_time);
  std::string text = "snapshot " + DateUtil::convertTmToStr(saved, "%Y-%m-%d %H:%M:%S") + " counter " +
                     std::to_string(snapshot.servant_frame_count) + "; poo [";
  bool first = true;
  for (const HouseSnapshotPoo& poo : pooVlist) {
    text += (first ? "" : " ") + std::to_string(poo.seq) + "@" + std::to_string(poo.x) + "," + std::to_string(poo.y);
    first = false;
  }
  text += "]; golden [";
  first = true;
  for (const auto& entry : goldenMap) {
    text += (first ? "" : " ") + entry.first + "@" + std::to_string(entry.second.x) + "," +
            std::to_string(entry.second.y);
    first = false;
  }
  text += "]; servants [";
  first = true;
  for (const auto& servant : servantMap) {
    // The map is keyed by servant and then by motion, so a servant with two motion rows appears
    // twice. Both loops share first, since the space belongs between entries and not between
    // servants.
    for (const auto& motion : servant.second) {
      text += (first ? "" : " ") + servant.first + "/" + std::to_string(motion.first) + "@" +
              std::to_string(motion.second.location_type);
      first = false;
    }
  }
  // These counts come from UserManager for either overload. The line for a loaded HouseParam
  // therefore joins that house's rows to the player's counts at the moment of the call.
  UserManager* user = UserManager::getInstance();
  text += "]; coins " + std::to_string(user->getNowCount(ItemDefine::COIN)) + ", medals " +
          std::to_string(user->getMedalInfo().total) + ", level " + std::to_string(user->getFriendlyInfo().level);
  return text;
}

}  // namespace

std::string describeRoom() {
  return describe(HouseUserData::selectHouseSnapshot(), HouseUserData::selectHouseSnapshotPooVlist(),
                  HouseUserData::selectHouseSnapshotGoldenMap(), HouseUserData::selectHouseSnapshotServantMap());
}

std::string describeRoom(const house::HouseParam& param) {
  return describe(param.snapshot, param.snapshotPooVlist, param.snapshotGoldenMap, param.snapshotServantMap);
}

}  // namespace player
