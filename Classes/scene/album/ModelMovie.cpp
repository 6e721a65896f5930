/*
 * Builds the movie tab's cells from the master list and the player's motion rows. A motion with a
 * row is open and counts in both figures; one without is locked and counts in the total only while
 * its trade or goods condition holds. Each valid entry gets a cell either way, so there can be
 * more cells than the total.
 */
#include "scene/album/ModelMovie.h"

#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "scene/album/AlbumMasterInfo.h"
#include "scene/house/GameEventUtil.h"
#include "shop/TradeUtil.h"

namespace album {

namespace {

// Whether a locked movie counts in the total: trade movies while their trade runs; goods movies when some
// goods names them, and event-only goods only while an open event lists that goods.
bool isCountedLocked(const HouseMotion& motion) {
  switch (motion.open_type) {
    case HouseDefine::OPEN_TRADE: return TradeUtil::isTradeOpening(motion.open_id);
    case HouseDefine::OPEN_GOODS: {
      for (const Goods& goods : MasterCacheManager::getInstance()->goodsVlist) {
        if (goods.house_motion_id != motion.id) continue;
        if (!goods.is_event_only) return true;
        for (const GameEvent& event : GameEventUtil::getOpeningGameEvent()) {
          if (event.goods_map.count(goods.id)) return true;
        }
        // The first goods naming the motion decides; later goods with the same motion are not
        // looked at.
        return false;
      }
      return false;
    }
    default: return true;
  }
}

}  // namespace

void ModelMovie::setup() {
  _cells.clear();
  _total = 0;
  _open = 0;
  const auto& info = MasterCacheManager::getInstance()->albumMasterInfo;
  if (!info) return;

  std::vector<const HouseMotion*> motions;
  std::vector<std::string> ids;
  for (const auto& entry : info->getMovieInfo()->movieVlist) {
    if (!entry || !entry->houseMotion) continue;
    motions.push_back(entry->houseMotion);
    ids.push_back(entry->houseMotion->id);
  }
  // The rows are fetched in one call, which is why the ids are collected first.
  const HouseUserData::HouseMotionUserMap rows = HouseUserData::selectHouseMotionUserMap(ids);

  for (const HouseMotion* motion : motions) {
    auto cell = std::make_shared<DataMovie>();
    auto row = rows.find(motion->id);
    if (row != rows.end()) {
      ++_total;
      ++_open;
      cell->setMaster(motion, row->second.is_new, false);
    } else {
      // With 10 motions, 4 open and 1 locked one not counted, the total is 9 and the tab stands at
      // 44 per cent.
      if (isCountedLocked(*motion)) ++_total;
      cell->setMaster(motion, false, true);
    }
    _cells.push_back(cell);
  }
}

}  // namespace album
