/*
 * Arranges master data for the album's three tabs: display lists sorted by disp_order, and lookups
 * from an item id to the friendly reward that grants it. Lists and rewards keep pointers into the
 * containers passed in, so those have to outlive this object and must not be reallocated. Each
 * setter clears its earlier result first and can be called again.
 */
#include "scene/album/AlbumMasterInfo.h"

#include <algorithm>

namespace album {

std::shared_ptr<AlbumMasterInfo::FriRwd> AlbumMasterInfo::Info::getFriRwd(const std::string& itemId) const {
  auto it = _friRwdMap.find(itemId);
  // Null means that no friendly reward grants this entry.
  return it == _friRwdMap.end() ? nullptr : it->second;
}

AlbumMasterInfo::AlbumMasterInfo()
    : _albumInfo(std::make_shared<AlbumInfo>()),
      _studioInfo(std::make_shared<StudioInfo>()),
      _movieInfo(std::make_shared<MovieInfo>()) {}

void AlbumMasterInfo::setAlbum(const std::vector<Album>& albums) {
  std::vector<const Album*>& list = _albumInfo->albumVlist;
  list.clear();
  for (const Album& album : albums) list.push_back(&album);
  // The stable sort keeps the incoming order for equal values: orders 2, 1, 1 become the two 1s as
  // they came, then the 2.
  std::stable_sort(list.begin(), list.end(),
                   [](const Album* a, const Album* b) { return a->disp_order < b->disp_order; });
}

void AlbumMasterInfo::setFriendlyReward(const std::vector<FriendlyReward>& rewards) {
  _albumInfo->_friRwdMap.clear();
  _studioInfo->_friRwdMap.clear();
  _movieInfo->_friRwdMap.clear();
  // List order decides which reward wins, so the rewards have to come in ascending level. An entry
  // granted at levels 3 and 7 keeps level 3.
  for (const FriendlyReward& reward : rewards) {
    for (const ItemDefine::ItemInfo& item : reward.reward_vlist) {
      Info* info = nullptr;
      switch (item.type) {
        case ItemDefine::ALBUM: info = _albumInfo.get(); break;
        case ItemDefine::SERVANT: info = _studioInfo.get(); break;
        case ItemDefine::SPECIAL_MOTION: info = _movieInfo.get(); break;
        default: break;
      }
      // The earliest level that grants an entry keeps it.
      if (info) info->_friRwdMap.emplace(item.id, std::make_shared<FriRwd>(FriRwd{&reward, &item}));
    }
  }
}

void AlbumMasterInfo::setServantHouse(const std::map<std::string, ServantHouse>& servantMap) {
  auto& list = _studioInfo->servantVlist;
  list.clear();
  // The map is walked by ascending id, so servants with equal disp_order end up sorted by id.
  for (const auto& entry : servantMap) {
    list.push_back(std::make_shared<StudioInfo::Servant>(StudioInfo::Servant{&entry.second}));
  }
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a->servantHouse->disp_order < b->servantHouse->disp_order;
  });
}

void AlbumMasterInfo::setGoods(const std::vector<Goods>& goodsList) {
  auto& map = _studioInfo->goodsMap;
  map.clear();
  for (const Goods& goods : goodsList) {
    for (const GoodsServantUpSpecific& up : goods.servant_up_specific_list) map.emplace(up.id, goods);
  }
}

void AlbumMasterInfo::setHouseMotion(const std::vector<HouseMotion>& motions) {
  auto& list = _movieInfo->movieVlist;
  list.clear();
  for (const HouseMotion& motion : motions) {
    // The order is copied into the entry, and the sort below compares that copy.
    list.push_back(std::make_shared<MovieInfo::Movie>(MovieInfo::Movie{&motion, motion.disp_order}));
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->disp_order < b->disp_order; });
}

}  // namespace album
