#include "scene/house/HouseGoodsShelfItem.h"

#include "data/MasterCacheManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "scene/house/HouseParam.h"
#include "ui/BuyButton.h"
#include "ui/NumNode.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "ui/UiLabel.h"
#include "util/CheckedFormat.h"
#include "util/StringUtil.h"

namespace house {

HouseGoodsShelfItem* HouseGoodsShelfItem::create(HouseParam* param, const Data& data, const Events& events) {
  auto* item = new HouseGoodsShelfItem();
  item->_param = param;
  item->_data = data;
  item->_events = events;
  if (!item->initItem()) {
    delete item;
    return nullptr;
  }
  item->autorelease();
  return item;
}

bool HouseGoodsShelfItem::initItem() {
  if (!engine::Node::init()) return false;
  const Goods goods = MasterCacheManager::getInstance()->getGoodsMast(_data.goodsId);
  const int number = StringUtil::toInt(_data.goodsId);
  const MsgManager& msg = MsgManager::getInstance();

  if (engine::Sprite* panel = engine::Sprite::create(kPanelPath)) addChild(panel);
  if (engine::Sprite* picture =
          engine::Sprite::create(CheckedFormat::format("image/common/goods/item_goods_%02d.png", number).text)) {
    picture->setPosition(0, 105);
    addChild(picture);
  }
  engine::Label* name = UiLabel::create(msg.getMsg(CheckedFormat::format("goods_name_%02d", number).text), 35);
  name->setPosition(0, 35);
  addChild(name);
  engine::Label* description = UiLabel::create(
      msg.getMsg(CheckedFormat::format("goods_description_%02d", number).text), 22, engine::Color4B(71, 71, 71, 255));
  description->setPosition(0, 5);
  addChild(description);

  _feedButton = TouchSprite::create(kFeedPath);
  _feedButton->setPosition(0, -40);
  _feedButton->setClickEvent([this, goods] {
    if (_events.onGive) _events.onGive(goods);
  });
  addChild(_feedButton);

  BuyButton::Data price;
  price.price.type = goods.price_type;
  price.price.qty = goods.price;
  _buyButton = BuyButton::create(price);
  _buyButton->setPosition(0, -40);
  _buyButton->setClickEvent([this, goods] {
    if (_events.onBuy) _events.onBuy(goods);
  });
  addChild(_buyButton);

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

  updateUi();
  return true;
}

void HouseGoodsShelfItem::updateUi() {
  auto row = _param->goodsUserMap.find(_data.goodsId);
  const bool owned = row != _param->goodsUserMap.end();
  _feedButton->setVisible(owned);
  _levelNum->setVisible(owned);
  _buyButton->setVisible(!owned);
  if (owned) _levelNum->updateNum(row->second.level);
}

void HouseGoodsShelfItem::setTouchTest(const std::function<bool(engine::Touch*)>& test) {
  _feedButton->setAdditionalTouchTest(test);
  _detailButton->setAdditionalTouchTest(test);
  if (_buyButton->getTouchLayer()) _buyButton->getTouchLayer()->setAdditionalTouchTest(test);
}

}  // namespace house
