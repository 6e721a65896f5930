/*
 * Shows how many of one item the player has, next to that item's icon. updateItem chooses the item
 * and then refreshes the number through updateCount, which reads the current count from
 * UserManager. Nothing here listens for changes, so the owner calls updateCount again whenever the
 * count may have moved.
 */
#include "shop/TradeResourceNode.h"

#include <algorithm>
#include <new>

#include "data/UserManager.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "shop/ShopLabel.h"
#include "util/StringUtil.h"

TradeResourceNode* TradeResourceNode::create() {
  auto* node = new (std::nothrow) TradeResourceNode();
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool TradeResourceNode::init() {
  if (!engine::Node::init()) return false;
  if (engine::Sprite* panel = engine::Sprite::create(kPanelPath)) addChild(panel);
  _icon = engine::Sprite::create();
  _icon->setPosition(-100, 0);
  _icon->setVisible(false);
  addChild(_icon);
  ShopLabel::Style style;
  style.fontSize = 36;
  style.lineHeight = 38;
  style.hAlign = engine::TextHAlignment::RIGHT;
  style.anchor = engine::Vec2(1, 0.5f);
  _countLabel = ShopLabel::create("", style);
  _countLabel->setPosition(110, 0);
  addChild(_countLabel);
  return true;
}

void TradeResourceNode::updateItem(const ItemDefine::ItemBasicInfo& info) {
  _item = info;
  // Hidden first, so an item without an icon path does not keep showing the previous item's icon.
  _icon->setVisible(false);
  const std::string path = ItemDefine::getItemIconImageFileName(info.type, info.id);
  if (!path.empty()) {
    _icon->setTexture(path);
    _icon->setTextureRect(engine::Rect(engine::Vec2::ZERO, _icon->getTexture() ? _icon->getTexture()->getContentSize()
                                                                                : engine::Size::ZERO));
    _icon->setVisible(true);
  }
  updateCount();
}

void TradeResourceNode::updateCount() {
  std::int64_t count = 0;
  try {
    count = UserManager::getInstance()->getNowCount(_item);
  } catch (int) {
    count = 0;  // a type without a count
  }
  _countLabel->setString(StringUtil::makeCurrencyFormat(count));
  // The bounding box includes the scale, so the scale left by the last number is reset before
  // measuring.
  _countLabel->setScale(1);
  const int width = static_cast<int>(_countLabel->getBoundingBox().size.width);
  // Only ever shrinks: a width of 370 gives 185 / 370 = 0.5, while 100 gives 185 / 185 = 1.
  _countLabel->setScale(static_cast<float>(kMaxWidth) / std::max(width, kMaxWidth));
}
