/*
 * Fills a photo cell from its master record and, for a locked photo, looks up the reward level it
 * needs.
 */
#include "scene/album/DataPhoto.h"

#include "data/MasterCacheManager.h"
#include "scene/album/AlbumMasterInfo.h"
#include "scene/album/AlbumFormat.h"
#include "util/StringUtil.h"

namespace album {

void DataPhoto::setMaster(const Album& album, bool isNew, bool isLock) {
  _master = album;
  setIsLock(isLock);
  setID(album.id);
  _numId = StringUtil::toInt(album.id);
  // An open photo keeps the level it had, which is 0 on a fresh cell.
  if (isLock) {
    _needLevel = 0;
    const auto& info = MasterCacheManager::getInstance()->albumMasterInfo;
    if (info) {
      if (auto reward = info->getAlbumInfo()->getFriRwd(album.id)) _needLevel = reward->friendlyReward->level;
    }
  }
  setIsNew(isNew);
}

std::string DataPhoto::getImageName() const { return format("photo/album_image%03d.png", _numId); }

}  // namespace album
