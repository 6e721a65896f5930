#include "shop/ShopResourceNode.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "data/UserManager.h"
#include "engine/2d/Sprite.h"
#include "shop/ShopLabel.h"
#include "util/StringUtil.h"

namespace {

engine::Label* addPanel(engine::Node* parent, const char* path, float x) {
  engine::Sprite* panel = engine::Sprite::create(path);
  if (!panel) return nullptr;
  panel->setPositionX(x);
  parent->addChild(panel);
  ShopLabel::Style style;
  style.fontSize = 36;
  style.lineHeight = 38;
  style.hAlign = engine::TextHAlignment::RIGHT;
  style.anchor = engine::Vec2(1, 0.5f);
  engine::Label* label = ShopLabel::create("", style);
  label->setPosition(245, 27);
  panel->addChild(label);
  return label;
}

void fit(engine::Label* label, std::int64_t value) {
  if (!label) return;
  label->setString(StringUtil::makeCurrencyFormat(value));
  label->setScale(1);
  const float width = std::trunc(label->getBoundingBox().size.width);
  label->setScale(ShopResourceNode::kMaxLabelWidth / std::max(width, ShopResourceNode::kMaxLabelWidth));
}

std::int64_t coinCount() {
  try {
    return UserManager::getInstance()->getItem(ItemDefine::COIN).qty;
  } catch (...) {
    return 0;
  }
}

}  // namespace

ShopResourceNode* ShopResourceNode::create() {
  auto* node = new (std::nothrow) ShopResourceNode();
  if (node && node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool ShopResourceNode::init() {
  if (!engine::Node::init()) return false;
  setup();
  return true;
}

void ShopResourceNode::setup() {
  _coinLabel = addPanel(this, "image/common/money/panel_money.png", -145);
  _medalLabel = addPanel(this, "image/common/money/panel_medal.png", 145);
  _coin = coinCount();
  updateMoney();
}

void ShopResourceNode::updateMoney() {
  _coin = coinCount();
  fit(_coinLabel, _coin);
  std::int64_t medals = 0;
  try {
    medals = UserManager::getInstance()->getMedalInfo().total;
  } catch (...) {
  }
  fit(_medalLabel, medals);
}
