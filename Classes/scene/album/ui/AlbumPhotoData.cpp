/*
 * Turns photo cells into thumbnails and opens the tapped one in a one-shot dialog. An open photo
 * shows its picture, a locked one the condition for its way of opening. The texts go into the
 * dialog before its set-up call, which builds from them.
 */
#include "scene/album/ui/AlbumPhotoData.h"

#include "platform/AudioManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumOneShotDialog.h"
#include "scene/album/ui/ThumPhotoSprite.h"
#include "shop/TradeUtil.h"
#include "ui/DialogConductor.h"
#include "util/EventManager.h"

namespace album {

void AlbumPhotoData::setData(const CellList& cells) {
  _cells = cells;
  // Photos do not change with a purchase.
  EventManager::safeAdd<EventShopBuy>(this, [](std::shared_ptr<EventShopBuy>) {});
}

// Returns null for an index without a cell. The picture path is passed for locked photos too,
// along with the lock and new flags.
ThumSpriteBase* AlbumPhotoData::getThumNode(int index) {
  std::shared_ptr<DataPhoto> cell = getPhotoData(index);
  if (!cell) return nullptr;
  ThumPhotoSprite* thum = ThumPhotoSprite::create();
  thum->setup(common->getImagePath(cell->getImageName()), getBaseSize(), getDataSize(), cell->getIsLock(),
              cell->getIsNew());
  return thum;
}

void AlbumPhotoData::openDialog(int index) {
  std::shared_ptr<DataPhoto> cell = getPhotoData(index);
  if (!cell) return;
  const AlbumOneShotDialog::FileInfo info =
      AlbumOneShotDialog::SpriteFileInfo::create(common->getImagePath(cell->getImageName()));
  // Set only after the cell was found, so a tap on an empty place keeps the earlier selection.
  _selectIndex = index;
  AlbumOneShotDialog* dialog = AlbumOneShotDialog::create();
  _dialog = dialog;
  // Clears the pointer when the dialog hides, so it does not point to a dialog that is gone.
  dialog->addHideCallback([this] { _dialog = nullptr; }, true);
  dialog->setTitle(common->getMsg(format("album_%d", cell->getNumId())));
  if (!cell->getIsLock()) {
    dialog->setup(info);
  } else {
    const Album& master = cell->getMaster();
    if (master.open_type != "trade") {
      // Only this condition has a current amount; a trade entry instead gets a text that depends
      // on whether its trade is running.
      dialog->setOpenItemNow(common->getOpenNowText(2));
      dialog->setCond(common->getMsg("album_open_friendly_up", cell->getNeedLevel()));
    } else {
      dialog->setCond(common->getMsg(TradeUtil::isTradeOpening(master.open_id) ? "album_trade_condition"
                                                                               : "album_trade_condition_out"));
    }
    dialog->setupLock(info);
  }
  DialogConductor::getInstance().showWithBackKey(dialog, common->getView(), 100, AudioManager::SE_NONE);
}

void AlbumPhotoData::updateDialog() {
  if (!_dialog || !_dialog->getParent()) return;
  _dialog->setOpenItemNow(common->getOpenNowText(2));
  _dialog->updateLock(true);
}

}  // namespace album
