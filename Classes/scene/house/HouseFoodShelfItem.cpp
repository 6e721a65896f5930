/*
 * Builds one food card from the master record and from text and picture names derived from the
 * food's id. Button taps go no further than the two events, so checks, dialogs and spending are
 * left to the receiver. The stock comes from HouseParam, and nothing here watches it: after a
 * change, updateUi has to be called.
 */
#include "scene/house/HouseFoodShelfItem.h"

#include "data/MasterCacheManager.h"
#include "engine/2d/Sprite.h"
#include "scene/house/HouseParam.h"
#include "ui/BuyButton.h"
#include "ui/NumNode.h"
#include "ui/TouchSprite.h"
#include "util/CheckedFormat.h"
#include "util/StringUtil.h"

namespace house {

HouseFoodShelfItem* HouseFoodShelfItem::create(HouseParam* param, const Data& data, const Events& events) {
  auto* item = new HouseFoodShelfItem();
  // Set before initCard, since initItem needs the id to look up the food.
  item->_data = data;
  item->_events = events;
  return initCard(item, param);
}

bool HouseFoodShelfItem::initItem() {
  if (!engine::Node::init()) return false;
  const Food food = MasterCacheManager::getInstance()->getFoodMast(_data.foodId);
  const int number = StringUtil::toInt(_data.foodId);

  addPicture(CheckedFormat::format("image/common/food/item_food_%02d.png", number).text);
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

  addNameAndDescription(CheckedFormat::format("food_name_%02d", number).text,
                        CheckedFormat::format("food_description_%02d", number).text);
  addGiveAndBuyButtons(
      ItemDefine::COIN, food.price,
      [this, food] {
        if (_events.onGive) _events.onGive(food);
      },
      [this, food] {
        if (_events.onBuy) _events.onBuy(food);
      });

  // Comes last, because it uses both buttons and the stock number.
  updateUi();
  return true;
}

void HouseFoodShelfItem::updateUi() {
  const bool owned = _param->isHaveFood(_data.foodId);
  _feedButton->setVisible(owned);
  _buyButton->setVisible(!owned);
  // find leaves the map unchanged, where operator[] would insert a record; a food without one
  // shows 0.
  auto it = _param->foodUserMap.find(_data.foodId);
  _stockNum->updateNum(it == _param->foodUserMap.end() ? 0 : it->second.qty);
}

}  // namespace house
