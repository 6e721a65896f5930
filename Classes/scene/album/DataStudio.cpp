/*
 * Joins a servant's master record with the player's rows to fill a studio cell. Each master motion
 * becomes one entry, unlocked when a user row carries its number. A locked servant also gets the
 * goods or the level it needs, and names are looked up as messages by number.
 */
#include "scene/album/DataStudio.h"

#include "data/MasterCacheManager.h"
#include "platform/MsgManager.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/AlbumMasterInfo.h"
#include "util/StringUtil.h"

namespace album {

void DataStudio::setMaster(const ServantHouse& servant, bool isNew, bool isLock, const ServantUser& user,
                           const std::vector<ServantMotionUser>& motionRows) {
  _master = servant;
  _user = user;
  _badgeType = static_cast<int>(servant.type);
  _badgeId = std::to_string(_badgeType);
  setID(servant.id);
  _numId = StringUtil::toInt(servant.id);

  _motions.clear();
  for (const ServantHouseMotion& motion : servant.motion_list) {
    auto data = std::make_shared<MotionData>();
    data->setMaster(motion);
    data->setId(servant.id);
    // Stays locked unless a row has the same motion number; the first match wins and later
    // duplicates are ignored.
    data->setIsLock(true);
    for (const ServantMotionUser& row : motionRows) {
      if (row.motion_no != motion.motion_no) continue;
      data->setIsLock(false);
      data->setUser(row);
      data->setIsNew(row.is_new);
      break;
    }
    _motions.push_back(data);
  }

  if (isLock) {
    // Stays -1 when a goods attracts the servant, since goods take priority over the reward, and
    // when neither is found.
    _needLevel = -1;
    _needGoodsId.clear();
    const auto& info = MasterCacheManager::getInstance()->albumMasterInfo;
    if (info) {
      const auto& studio = *info->getStudioInfo();
      auto goods = studio.goodsMap.find(servant.id);
      if (goods != studio.goodsMap.end()) {
        _needGoodsId = goods->second.id;
      } else if (auto reward = studio.getFriRwd(servant.id)) {
        _needLevel = reward->friendlyReward->level;
      }
    }
  }
  setIsLock(isLock);
  setIsNew(isNew);
}

std::string DataStudio::getName() const { return MsgManager::getInstance().getMsg(format("servant_name_%03d", _numId)); }

std::string DataStudio::getMotionName(int motionNo) const {
  // Servant 5 with motion 2 reads the message servant_motion_005_02.
  return MsgManager::getInstance().getMsg(format("servant_motion_%03d_%02d", _numId, motionNo));
}

}  // namespace album
