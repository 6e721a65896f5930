#include "scene/house/HouseFoodShelfItem.h"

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

HouseFoodShelfItem* HouseFoodShelfItem::create(HouseParam* param, const Data& data, const Events& events) {
  auto* item = new HouseFoodShelfItem();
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

bool HouseFoodShelfItem::initItem() {
  if (!engine::Node::init()) return false;
  const Food food = MasterCacheManager::getInstance()->getFoodMast(_data.foodId);
  const int number = StringUtil::toInt(_data.foodId);
  const MsgManager& msg = MsgManager::getInstance();

  if (engine::Sprite* panel = engine::Sprite::create(kPanelPath)) addChild(panel);
  if (engine::Sprite* picture =
          engine::Sprite::create(CheckedFormat::format("image/common/food/item_food_%02d.png", number).text)) {
    picture->setPosition(0, 105);
    addChild(picture);
  }
  if (engine::Sprite* times = engine::Sprite::create(kTimesPath)) {
    times->setPosition(30, 80);
    addChild(times);
  }
  NumNode::Option option;
  option.spacing = -5;
  option.alignment = NumNode::ALIGN_CENTER;
  _stockNum = NumNode::create(kNumPrefix, 0, option);
  _stockNum->setPosition(75, 80);
  addChild(_stockNum);

  engine::Label* name = UiLabel::create(msg.getMsg(CheckedFormat::format("food_name_%02d", number).text), 35);
  name->setPosition(0, 35);
  addChild(name);
  engine::Label* description = UiLabel::create(
      msg.getMsg(CheckedFormat::format("food_description_%02d", number).text), 22, engine::Color4B(71, 71, 71, 255));
  description->setPosition(0, 5);
  addChild(description);

  _feedButton = TouchSprite::create(kFeedPath);
  _feedButton->setPosition(0, -40);
  _feedButton->setClickEvent([this, food] {
    if (_events.onGive) _events.onGive(food);
  });
  addChild(_feedButton);

  BuyButton::Data price;
  price.price.type = ItemDefine::COIN;
  price.price.qty = food.price;
  _buyButton = BuyButton::create(price);
  _buyButton->setPosition(0, -40);
  _buyButton->setClickEvent([this, food] {
    if (_events.onBuy) _events.onBuy(food);
  });
  addChild(_buyButton);

  updateUi();
  return true;
}

void HouseFoodShelfItem::updateUi() {
  const bool owned = _param->isHaveFood(_data.foodId);
  _feedButton->setVisible(owned);
  _buyButton->setVisible(!owned);
  auto it = _param->foodUserMap.find(_data.foodId);
  _stockNum->updateNum(it == _param->foodUserMap.end() ? 0 : it->second.qty);
}

void HouseFoodShelfItem::setTouchTest(const std::function<bool(engine::Touch*)>& test) {
  _feedButton->setAdditionalTouchTest(test);
  if (_buyButton->getTouchLayer()) _buyButton->getTouchLayer()->setAdditionalTouchTest(test);
}

}  // namespace house
