/*
 * Builds the studio tab's cells, counting motions rather than servants. The first loop collects
 * the servants and the total, the user rows are then fetched for all ids together, and the second
 * loop makes the cells. A servant is open once it has at least one motion row; a servant row alone
 * leaves it locked.
 */
#include "scene/album/ModelStudio.h"

#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "scene/album/AlbumMasterInfo.h"
#include "scene/house/GameEventUtil.h"
#include "shop/TradeUtil.h"

namespace album {

namespace {

// Whether a servant's motions count in the total: those tied by their first motion to a trade or an event
// count only while it runs.
bool isCounted(const ServantHouse& servant) {
  // Calling front() on an empty list is undefined, so this comes first; such a servant adds 0 to
  // the total anyway.
  if (servant.motion_list.empty()) return true;
  const ServantHouseMotion& first = servant.motion_list.front();
  switch (first.open_type) {
    case ServantDefine::OPEN_TRADE: return TradeUtil::isTradeOpening(first.open_id);
    case ServantDefine::OPEN_EVENT: return GameEventUtil::isOpeningGameEvent(first.open_id);
    default: return true;
  }
}

}  // namespace

void ModelStudio::setup() {
  _cells.clear();
  _total = 0;
  _open = 0;
  const auto& info = MasterCacheManager::getInstance()->albumMasterInfo;
  if (!info) return;

  std::vector<const ServantHouse*> servants;
  std::vector<std::string> ids;
  for (const auto& entry : info->getStudioInfo()->servantVlist) {
    if (!entry || !entry->servantHouse) continue;
    const ServantHouse& servant = *entry->servantHouse;
    servants.push_back(&servant);
    ids.push_back(servant.id);
    if (isCounted(servant)) _total += static_cast<int>(servant.motion_list.size());
  }
  const ServantUserData::ServantUserMap users = ServantUserData::selectServantUserMap(ids);
  const ServantUserData::ServantMotionUserMap motions = ServantUserData::selectServantMotionUserMap(ids);

  for (const ServantHouse* servant : servants) {
    auto cell = std::make_shared<DataStudio>();
    auto rows = motions.find(servant->id);
    if (rows != motions.end() && !rows->second.empty()) {
      // Counts user rows, not master motions: 3 rows add 3 even when isCounted kept the servant
      // out of the total.
      _open += static_cast<int>(rows->second.size());
      bool isNew = false;
      // One new motion is enough to mark the whole servant as new.
      for (const ServantMotionUser& row : rows->second) isNew = isNew || row.is_new;
      auto user = users.find(servant->id);
      // Motion rows without a servant row are accepted, and the cell then holds a default user
      // record.
      cell->setMaster(*servant, isNew, false, user != users.end() ? user->second : ServantUser(), rows->second);
    } else {
      cell->setMaster(*servant, false, true, ServantUser(), {});
    }
    _cells.push_back(cell);
  }
}

}  // namespace album
