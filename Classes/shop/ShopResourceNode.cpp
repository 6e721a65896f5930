/*
 * Builds two panels with a right-aligned number each and fills them from UserManager. create runs
 * init, which runs setup; the labels are made there before updateMoney, which writes to them
 * without a null check. Nothing here watches the counts, so whoever changes the coins or medals
 * has to call updateMoney afterwards.
 */
#include "shop/ShopResourceNode.h"

#include <algorithm>
#include <string>

#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "ui/SpriteUtil.h"
#include "ui/UiLabel.h"
#include "util/StringUtil.h"

namespace {

const engine::Vec2 kLabelPos(245, 27);

engine::Label* addPanel(engine::Node* parent, const char* path, float x) {
  engine::Sprite* panel = SpriteUtil::createOrEmpty(path);
  panel->setPositionX(x);
  parent->addChild(panel);
  engine::Label* label = UiLabel::create("", ShopResourceNode::kFontSize);
  label->setLineHeight(ShopResourceNode::kLineHeight);
  label->setAlignment(engine::TextHAlignment::RIGHT, engine::TextVAlignment::CENTER);
  label->setAnchorPoint(engine::Vec2(1, 0.5f));
  label->setPosition(kLabelPos);
  panel->addChild(label);
  return label;
}

// The scale goes back to 1 before measuring, because the bounding box includes the scale and a
// number shrunk earlier would measure too narrow. A width of 370 gives 185 / 370 = 0.5; a width of
// 100 gives 185 / 185 = 1, so short numbers are not enlarged.
void showFitted(engine::Label* label, std::int64_t count) {
  label->setString(StringUtil::makeCurrencyFormat(count));
  label->setScale(1);
  const int width = static_cast<int>(label->getBoundingBox().size.width);
  label->setScale(static_cast<float>(ShopResourceNode::kMaxWidth) /
                  static_cast<float>(std::max(width, ShopResourceNode::kMaxWidth)));
}

}  // namespace

ShopResourceNode* ShopResourceNode::create() {
  auto* node = new ShopResourceNode();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool ShopResourceNode::init() {
  if (!engine::Node::init()) return false;
  setup();
  return true;
}

void ShopResourceNode::setup() {
  _coinLabel = addPanel(this, kCoinPanelPath, -kPanelX);
  _medalLabel = addPanel(this, kMedalPanelPath, kPanelX);
  _coinNum = UserManager::getInstance()->getItem(ItemDefine::COIN).qty;
  updateMoney();
}

void ShopResourceNode::updateMoney() {
  const UserManager* users = UserManager::getInstance();
  const std::int64_t coins = users->getItem(ItemDefine::COIN).qty;
  showFitted(_coinLabel, coins);
  showFitted(_medalLabel, users->getMedalInfo().total);
  _coinNum = coins;
}
