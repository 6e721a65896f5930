/*
 * Fills the need dialog with a servant's badge, the amount owned and the amount needed, then calls
 * setupItem() last, since that builds from these values.
 */
#include "scene/album/ui/AlbumOpenBadge.h"

#include "data/BadgeUserData.h"
#include "scene/album/AlbumCommon.h"

namespace album {

void AlbumOpenBadge::setup(int servantType, int need) {
  auto item = std::make_shared<NeedItem>();
  item->setItemType(ItemDefine::BADGE);
  item->setItemId(common->getBadgeId(servantType));
  item->setItemScale(0.5f);
  setNeedItem(item);
  setNow(BadgeUserData::selectBadgeUser(item->getItemId()).qty);
  setNeed(need);
  setTitle(common->getMsgBadge(servantType));
  setupItem();
}

}  // namespace album
