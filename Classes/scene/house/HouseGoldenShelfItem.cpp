/*
 * Draws one shelf card and keeps it in step with HouseParam. initItem builds the picture, level
 * number and mark once; updateUi then sets their state from what is owned and placed, and can be
 * called again after each change. A click only reports the id through _events.
 */
#include "scene/house/HouseGoldenShelfItem.h"

#include "engine/2d/Sprite.h"
#include "scene/house/HouseParam.h"
#include "ui/NumNode.h"
#include "ui/TouchSprite.h"
#include "util/CheckedFormat.h"
#include "util/ItemDefine.h"
#include "util/StringUtil.h"

namespace house {

HouseGoldenShelfItem* HouseGoldenShelfItem::create(HouseParam* param, const Data& data, const Events& events) {
  auto* item = new HouseGoldenShelfItem();
  // Set before initCard because initItem needs the id for the picture.
  item->_data = data;
  item->_events = events;
  return initCard(item, param);
}

bool HouseGoldenShelfItem::initItem() {
  if (!engine::Node::init()) return false;
  const std::string normal = ItemDefine::getItemImageFileName(ItemDefine::GOLDEN, _data.goldenId, 0);
  if (_param->isHaveGolden(_data.goldenId)) {
    _picture = TouchSprite::create(normal);
  } else {
    // The second image is for the disabled state and is given only when the item is not owned at
    // creation; id 7 gives item_golden_disable_007.png.
    _picture = TouchSprite::create(
        normal, CheckedFormat::format(kDisabledPattern, StringUtil::toInt(_data.goldenId)).text);
  }
  if (!_picture) return false;
  _picture->setClickEvent([this] {
    if (_events.onClick) _events.onClick(_data.goldenId);
  });
  addChild(_picture);

  NumNode::Option option;
  option.spacing = -5;
  option.prefixes = {"image/common/num/num_timer_13.png", "image/common/num/num_timer_14.png"};
  option.alignment = NumNode::ALIGN_CENTER;
  _levelNum = NumNode::create("image/common/num/num_timer_0", 1, option);
  _levelNum->setPosition(0, -30);
  _levelNum->setScale(0.7f);
  _levelNum->setVisible(false);
  addChild(_levelNum);

  _placeMark = engine::Sprite::create(kPlaceMarkPath);
  _placeMark->setPosition(0, -65);
  addChild(_placeMark);

  // Needs the picture, number and mark to exist.
  updateUi();
  return true;
}

void HouseGoldenShelfItem::updateUi() {
  const bool owned = _param->isHaveGolden(_data.goldenId);
  setEnable(owned);
  setOnPlace(_param->isActiveGolden(_data.goldenId));
  _levelNum->setVisible(owned);
  // Only for owned items, since at() throws for an id missing from the map.
  if (owned) _levelNum->updateNum(_param->goldenUserMap.at(_data.goldenId).level);
}

void HouseGoldenShelfItem::setEnable(bool enable) { _picture->setEnable(enable); }

void HouseGoldenShelfItem::setOnPlace(bool onPlace) { _placeMark->setVisible(onPlace); }

}  // namespace house
