/*
 * Draws one goods card and switches it between its owned and not owned look. initItem creates the
 * parts for both states once, and updateUi then picks the visible ones from _param's goods map, so
 * it has to be called after each change to that map. Taps are handed to the list through the
 * events, with no purchase logic here.
 */
#include "scene/house/HouseGoodsShelfItem.h"

#include "data/MasterCacheManager.h"
#include "scene/house/HouseParam.h"
#include "ui/BuyButton.h"
#include "ui/NumNode.h"
#include "ui/TouchSprite.h"
#include "util/CheckedFormat.h"
#include "util/StringUtil.h"

namespace house {

HouseGoodsShelfItem* HouseGoodsShelfItem::create(HouseParam* param, const Data& data, const Events& events) {
  auto* item = new HouseGoodsShelfItem();
  item->_data = data;
  item->_events = events;
  return initCard(item, param);
}

bool HouseGoodsShelfItem::initItem() {
  if (!engine::Node::init()) return false;
  const Goods goods = MasterCacheManager::getInstance()->getGoodsMast(_data.goodsId);
  const int number = StringUtil::toInt(_data.goodsId);

  addPicture(CheckedFormat::format("image/common/goods/item_goods_%02d.png", number).text);
  addNameAndDescription(CheckedFormat::format("goods_name_%02d", number).text,
                        CheckedFormat::format("goods_description_%02d", number).text);
  addGiveAndBuyButtons(
      goods.price_type, goods.price,
      [this, goods] {
        if (_events.onGive) _events.onGive(goods);
      },
      [this, goods] {
        if (_events.onBuy) _events.onBuy(goods);
      });

  _detailButton = TouchSprite::create(kDetailPath);
  _detailButton->setPosition(-70, 140);
  _detailButton->setClickEvent([this] {
    if (_events.onDetail) _events.onDetail(_data.goodsId);
  });
  addChild(_detailButton);

  NumNode::Option option;
  option.spacing = -5;
  option.prefixes = {"image/common/num/num_small_10.png", "image/common/num/num_small_11.png"};
  option.alignment = NumNode::ALIGN_CENTER;
  _levelNum = NumNode::create("image/common/num/num_small_0", 1, option);
  _levelNum->setPosition(-63, 115);
  addChild(_levelNum);

  // Comes last because it touches the buttons and the level number, which must exist by then.
  updateUi();
  return true;
}

// Give button and level go together, and the buy button is their opposite. The level is read only
// when a row was found, since the iterator is otherwise the end.
void HouseGoodsShelfItem::updateUi() {
  auto row = _param->goodsUserMap.find(_data.goodsId);
  const bool owned = row != _param->goodsUserMap.end();
  _feedButton->setVisible(owned);
  _levelNum->setVisible(owned);
  _buyButton->setVisible(!owned);
  if (owned) _levelNum->updateNum(row->second.level);
}

void HouseGoodsShelfItem::setTouchTest(const std::function<bool(engine::Touch*)>& test) {
  // The base class gets the test too; the detail button was created here, so it needs the test set
  // separately.
  HouseShelfBuyableItem::setTouchTest(test);
  _detailButton->setAdditionalTouchTest(test);
}

}  // namespace house
