/*
 * Fills the need dialog with a medal price and the medal total, then builds it through setupItem()
 * once every value is set.
 */
#include "scene/album/ui/AlbumOpenMedalDialog.h"

#include "data/UserManager.h"
#include "scene/album/AlbumCommon.h"

namespace album {

void AlbumOpenMedalDialog::setup(int price) {
  auto item = std::make_shared<NeedItem>();
  item->setItemType(ItemDefine::MEDAL);
  item->setItemScale(0.5f);
  setNeedItem(item);
  setNeed(price);
  setNow(UserManager::getInstance()->getMedalInfo().total);
  setTitle(common->getMsg("album_open_medal", price));
  setupItem();
}

}  // namespace album
