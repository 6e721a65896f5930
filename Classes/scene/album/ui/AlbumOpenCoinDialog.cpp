/*
 * Fills the need dialog with a coin price and the player's coins, 0 when the user holds no coin
 * entry, and builds it last through setupItem().
 */
#include "scene/album/ui/AlbumOpenCoinDialog.h"

#include "data/UserManager.h"
#include "scene/album/AlbumCommon.h"

namespace album {

void AlbumOpenCoinDialog::setup(int price) {
  auto item = std::make_shared<NeedItem>();
  item->setItemType(ItemDefine::COIN);
  item->setItemScale(0.5f);
  setNeedItem(item);
  setNeed(price);
  UserManager* user = UserManager::getInstance();
  setNow(user->hasItem(ItemDefine::COIN) ? static_cast<int>(user->getNowCount(ItemDefine::COIN)) : 0);
  setTitle(common->getMsg("album_open_coin", price));
  setupItem();
}

}  // namespace album
