/*
 * Gives the shelf's lists their shared helpers: item records, the player's counts, a scrolling row
 * of cards and dialogs over the house. showDialog needs _param, which initCreated sets and
 * initHidden does not.
 */
#include "scene/house/HouseShelfListBase.h"

#include <algorithm>

#include "data/UserManager.h"
#include "platform/AudioManager.h"
#include "scene/Util.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseShelfBuyableItem.h"
#include "ui/Dialog.h"
#include "ui/DialogConductor.h"
#include "ui/ScrollLayer.h"

namespace house {

ItemDefine::ItemInfo HouseShelfListBase::makeItem(ItemDefine::eITEM_TYPE type, const std::string& id,
                                                  std::int64_t qty) {
  ItemDefine::ItemInfo info;
  info.type = type;
  info.id = id;
  info.qty = qty;
  return info;
}

std::int64_t HouseShelfListBase::countOf(ItemDefine::eITEM_TYPE type) {
  try {
    return UserManager::getInstance()->getNowCount(type);
  } catch (...) {
    return 0;
  }
}

ScrollLayer* HouseShelfListBase::createCardRow(engine::Node* row, float rowWidth, bool scrolls,
                                               const std::vector<HouseShelfBuyableItem*>& cards) {
  const engine::Size visible = Util::getDisplayVisibleSize();
  // The content is at least as wide as the view: on a 640 wide screen a 500 wide row gets 640, a
  // 900 wide one keeps 900. The view then sits at x = (750 - 640) / 2 = 55.
  const float width = std::max(visible.width, rowWidth);
  ScrollLayer::Option option;
  option.horizontal = scrolls;
  ScrollLayer* scroll = ScrollLayer::create(visible, row, engine::Size(width, visible.height), option);
  scroll->setPositionX((750 - visible.width) * 0.5f);
  for (HouseShelfBuyableItem* card : cards) {
    // The test holds a plain pointer to the view, so the cards must not receive touches after the
    // view is gone.
    card->setTouchTest([scroll](engine::Touch* touch) { return scroll->isTouchInLayer(touch); });
  }
  return scroll;
}

void HouseShelfListBase::showDialog(::Dialog* dialog) {
  if (!dialog) return;
  DialogConductor::getInstance().showWithBackKey(dialog, _param->rootNode, kDialogZOrder, AudioManager::SE_NONE);
}

}  // namespace house
